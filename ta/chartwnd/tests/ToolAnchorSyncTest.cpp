// The walk that keeps a pane's stored figures on their bars, over a pane's real tool data: after a load only
// the points not yet placed are placed; after the history shifted every point of the chart's frequency is placed
// or moved by the history's bars within the chart's bars and limit.
#include <gtest/gtest.h>

#include "data/SSSymbolFile.h"
#include "data/ToolData.h"
#include "pages/model/PaneData.h"
#include "ta/chartwnd/ToolAnchorSync.h"

namespace {

ToolData Figure(int freq, std::array<int, kToolPointCount> indexes) {
  ToolData figure;
  figure.nType = 1;
  figure.strAreaKey = "5";
  figure.nFreq = freq;
  for (size_t i = 0; i < figure.points.size(); ++i) {
    figure.points[i].nDate = 20260101 + static_cast<int>(i);
    figure.points[i].dPrice = 100 + static_cast<double>(i);
    figure.points[i].nBarIndex = indexes[i];
  }
  return figure;
}

std::array<int, kToolPointCount> Indexes(const CPaneData& pane, int position) {
  ToolData figure;
  EXPECT_TRUE(pane.GetToolRecord(position, figure));
  std::array<int, kToolPointCount> out{};
  for (size_t i = 0; i < out.size(); ++i) out[i] = figure.points[i].nBarIndex;
  return out;
}

TEST(ToolAnchorSync, ALoadPlacesTheUnplacedPointsAndAShiftMovesTheOthersByTheHistory) {
  CPaneData pane;
  pane.SetToolKey("2330.TW");
  pane.AddToolRecord(Figure(8, {-1, 7, 15}));
  pane.AddToolRecord(Figure(9, {-1, -1, -1}));  // another frequency
  pane.AddToolRecord(Figure(8, {3, 4, 99}));
  ToolAnchorRules rules;
  rules.freq = 8;
  rules.bars = 100;
  rules.historyBars = 90;
  rules.limit = 95;
  // The chart finds the bar of the first point's date only.
  rules.place = [](ToolPoint& point) {
    if (point.nDate != 20260101) return false;
    point.nBarIndex = 42;
    return true;
  };
  int settled = 0;
  rules.settle = [&](ToolPoint&) { ++settled; };

  SyncStoredToolAnchors(&pane, FALSE, rules);
  EXPECT_EQ(Indexes(pane, 0), (std::array<int, kToolPointCount>{42, 7, 15})) << "only the unplaced point";
  EXPECT_EQ(Indexes(pane, 1), (std::array<int, kToolPointCount>{-1, -1, -1})) << "another frequency stays";
  EXPECT_EQ(Indexes(pane, 2), (std::array<int, kToolPointCount>{3, 4, 99}));
  EXPECT_EQ(settled, static_cast<int>(kToolPointCount)) << "the placed figure's points are settled";

  SyncStoredToolAnchors(&pane, TRUE, rules);
  // Found again, moved by the history's bars up to the limit, or left where a move would pass the bars.
  EXPECT_EQ(Indexes(pane, 0), (std::array<int, kToolPointCount>{42, 95, 15}));
  EXPECT_EQ(Indexes(pane, 1), (std::array<int, kToolPointCount>{-1, -1, -1}));
  EXPECT_EQ(Indexes(pane, 2), (std::array<int, kToolPointCount>{42, 94, 99}));
  // The pane's tool command carries the moved figures.
  std::vector<ToolData> reread;
  CSSSymbolFile::ParseToolSection("2330.TW", pane.GetToolDataCommand(), reread);
  ASSERT_EQ(reread.size(), 3u);
  EXPECT_EQ(reread[0].points[1].nBarIndex, 95);
}

}  // namespace
