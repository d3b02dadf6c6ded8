// The bar-graph pane's numbers without a window: which index, title, kind and series a bar id has; the ticks a
// bar reads now and fifteen minutes earlier; each kind's values over a real key's tick series; the shares of a
// bar in 64 bits and their rounding; the segments' places; and the tip's text.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteFields.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "market/bar/BarStats.h"
#include "platform/core/CodePage.h"

namespace {

using Five = std::array<int, CBarStats::kValueCount>;

TEST(BarStatsTest, ABarIdNamesItsIndexTitleKindAndSeries) {
  const struct {
    int id;
    int source;
    UINT title;
    int kind, series;
  } rows[] = {
      {1, 0, 43001, 1, 4},     {3, 0, 43003, 3, 2},     {13, 0, 43013, 13, 1},  {14, 0, 43014, 0, -1},
      {100, 0, 43100, 0, -1},  {101, 1, 43021, 1, 4},   {104, 1, 43024, 4, 2},  {200, 1, 43120, 0, -1},
      {201, 2, 43041, 1, 4},   {203, 2, 43043, 5, 8},   {207, 2, 43047, 9, 20}, {211, 2, 43051, 13, 1},
      {214, 2, 43054, 0, -1},  {301, 3, 43061, 1, 4},   {307, 3, 43067, 11, 6}, {309, 3, 43069, 13, 1},
      {310, 3, 43070, 0, -1},  {401, 4, 43081, 1, 4},   {408, 4, 43088, 12, 7}, {600, 4, 43280, 0, -1},
      {601, 5, 43121, 3, 2},   {602, 5, 43122, 4, 2},   {605, 5, 43125, 13, 1}, {606, 5, 43126, 0, -1},
      {9999, 5, 52519, 0, -1}, {0, 0, 0, 0, -1},        {-7, 0, static_cast<UINT>(-7), 0, -1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    EXPECT_EQ(CBarStats::GetSourceIndex(row.id), row.source);
    EXPECT_EQ(CBarStats::GetBarLabelID(row.id), row.title);
    EXPECT_EQ(CBarStats::GetBarKind(row.id), row.kind);
    EXPECT_EQ(CBarStats::GetBarTickSeries(row.id), row.series);
  }
  const char* symbols[] = {"TSE.TW", "OTC.TW", "TSE23.TW", "TSE28.TW", "TW50.TW", "WNEI.TE"};
  for (int s = 0; s < CBarStats::kSourceCount; ++s) EXPECT_STREQ(CBarStats::GetSourceSymbol(s), symbols[s]);
}

// Shares in hundredths of a per cent: a two-value bar's second share is the rest; a five-value bar rounds each
// part and the main part whose dropped digit is nearest 5 takes the difference. 64-bit products: five parts of
// 30,000 used to overflow.
TEST(BarStatsTest, SharesRoundToTheWholeAndNeverOverflow) {
  const struct {
    Five values;
    int type;
    Five shares;
  } rows[] = {
      {{1, 3, 0, 0, 0}, CBarStats::kTypeTwo, {2500, 7500, 0, 0, 0}},
      {{1, 2, 0, 0, 0}, CBarStats::kTypeTwo, {3333, 6667, 0, 0, 0}},
      {{0, 0, 0, 0, 0}, CBarStats::kTypeTwo, {0, 0, 0, 0, 0}},
      {{2000000000, 2000000000, 0, 0, 0}, CBarStats::kTypeTwo, {5000, 5000, 0, 0, 0}},
      {{0, 1, 1, 1, 0}, CBarStats::kTypeFive, {0, 3334, 3333, 3333, 0}},  // three equal main parts
      {{30000, 30000, 30000, 30000, 30000}, CBarStats::kTypeFive, {2000, 4000, 2000, 4000, 2000}},
      {{1000000, 1000000, 1000000, 1000000, 1000000}, CBarStats::kTypeFive, {2000, 4000, 2000, 4000, 2000}},
      {{1, 1, 1, 0, 0}, CBarStats::kTypeFive, {3333, 6667, 3333, 0, 0}},
      {{0, 0, 0, 0, 0}, CBarStats::kTypeFive, {0, 0, 0, 0, 0}},
      {{0, 0, 7, 0, 0}, CBarStats::kTypeFive, {0, 0, 10000, 0, 0}},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << row.values[0] << "," << row.values[1] << "," << row.values[2] << " type "
                                    << row.type);
    EXPECT_EQ(CBarStats::Shares(row.values, row.type), row.shares);
  }
}

// Segments side by side, each starting a pixel right of the last one drawn; a zero share draws nothing.
TEST(BarStatsTest, SegmentsLieSideBySideAndAZeroShareIsEmpty) {
  const CRect row(10, 0, 1010, 8);
  const std::vector<CRect> two = CBarStats::Segments(row, {2500, 7500, 0, 0, 0}, CBarStats::kTypeTwo);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two[0], CRect(10, 0, 260, 8));
  EXPECT_EQ(two[1], CRect(261, 0, 1010, 8));
  const std::vector<CRect> left = CBarStats::Segments(row, {0, 10000, 0, 0, 0}, CBarStats::kTypeTwo);
  EXPECT_TRUE(left[0].IsRectEmpty());
  EXPECT_EQ(left[1], CRect(10, 0, 1010, 8)) << "the first drawn segment starts at the left edge";
  // Five pieces e0 to e4 of shares (e0, e0 + e1, e2, e3 + e4, e4).
  const std::vector<CRect> five = CBarStats::Segments(row, {2000, 4000, 2000, 4000, 2000}, CBarStats::kTypeFive);
  ASSERT_EQ(five.size(), 5u);
  const int rights[] = {210, 410, 610, 810, 1010};
  int start = 10;
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(five[static_cast<size_t>(k)], CRect(start, 0, rights[k], 8));
    start = rights[k] + 1;
  }
}

class BarKeyTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override { kvRCFileFini(); }
  // A tick at hh:mm with fields.
  void Tick(int series, int hh, int mm, const std::vector<std::pair<int, int>>& fields) {
    QuoteFields tick;
    if (hh >= 0) tick[kTickFieldTime].number = (hh * 60 + mm) * 60;
    for (const auto& [field, value] : fields) tick[field].number = value;
    key.AddTick(series, tick);
  }
  CStockKey key{CStockAttr("TSE.TW", 1, 2)};
};

TEST_F(BarKeyTest, TheNowAndEarlierTicksLieFifteenMinutesApart) {
  // Series 4: 09:00 to 09:40 every 5 minutes, one tick without a time at 5.
  for (int i = 0; i <= 8; ++i) Tick(4, i == 5 ? -1 : 9, i * 5, {{54, 100 + i}, {55, 200 + 2 * i}});
  const int newest = key.GetTickCurrentIndex(4) - 1;
  ASSERT_EQ(newest, 8);
  EXPECT_EQ(CBarStats::FindTickMinutesBefore(key, newest, 4, 0), 8);
  EXPECT_EQ(CBarStats::FindTickMinutesBefore(key, 8, 4, 15), 5 - 1) << "09:25 has no time: 09:20 is the next back";
  EXPECT_EQ(CBarStats::FindTickMinutesBefore(key, 3, 4, 15), 0) << "09:15 has nothing 15 minutes before after 1";
  EXPECT_EQ(CBarStats::FindTickMinutesBefore(key, 0, 4, 0), 0);
  EXPECT_EQ(CBarStats::GetTickValueAt(key, 4, 54, 5), 104) << "the tick without a time gives the one before";
  EXPECT_EQ(CBarStats::GetTickIncrement(key, 4, 55, 8, 4), 216 - 208);
  EXPECT_EQ(CBarStats::GetTickIncrement(key, 4, 55, 0, 4), 200) << "from the first tick the value itself";
  EXPECT_EQ(CBarStats::GetTickIncrement(key, 4, 54, 4, 8), 0) << "never negative";
  EXPECT_EQ(CBarStats::FindFirstTickWithData(key, 8, 4, {55, 54}), 0);
  EXPECT_EQ(CBarStats::FindFirstTickWithData(key, 8, 4, {99}), 9);
  // Kind 1 (bar 1): a snapshot then and now, with its times.
  const CBarStats::Values bar = CBarStats::Compute(&key, 1);
  EXPECT_EQ(bar.now, Five({108, 216, 0, 0, 0}));
  EXPECT_EQ(bar.second, Five({104, 208, 0, 0, 0}));
  EXPECT_FALSE(bar.increments);
  EXPECT_EQ(bar.nowTime, "09:40:00");
  EXPECT_EQ(bar.earlierTime, "09:20:00");
  EXPECT_EQ(bar.leftLabel, IDS_BAR_LABEL_SELL_ORDERS);
  EXPECT_EQ(bar.rightLabel, IDS_BAR_LABEL_BUY_ORDERS);
}

TEST_F(BarKeyTest, EachKindReadsItsFieldsAndFormsItsValues) {
  // Series 2 for kinds 3 and 4: order volumes 40 / 42, counts 41 / 43, averages 117 / 118.
  Tick(2, 9, 0, {{40, 1000}, {41, 10}, {42, 600}, {43, 6}, {117, 10000}, {118, 10000}});
  Tick(2, 9, 20, {{40, 4000}, {41, 25}, {42, 600}, {43, 6}, {117, 16000}, {118, 10000}});
  const CBarStats::Values bids = CBarStats::Compute(&key, 3);
  EXPECT_TRUE(bids.increments);
  EXPECT_EQ(bids.now, Five({600, 4000, 0, 0, 0}));
  EXPECT_EQ(bids.second, Five({0, 3000, 0, 0, 0}));
  const CBarStats::Values averages = CBarStats::Compute(&key, 4);
  EXPECT_EQ(averages.now, Five({10000, 16000, 0, 0, 0}));
  // (4000 - 1000) x 100 / (25 - 10) = 20000; the ask side's count did not move: its average at now.
  EXPECT_EQ(averages.second, Five({10000, 20000, 0, 0, 0}));
  // Series 6 for kind 11 (bar 11): [A, B - A, C, D - E, E] of fields 60, 57, 58, 56, 59.
  Tick(6, 9, 0, {{60, 1}, {57, 3}, {58, 5}, {56, 9}, {59, 2}});
  Tick(6, 9, 30, {{60, 10}, {57, 30}, {58, 50}, {56, 90}, {59, 20}});
  const CBarStats::Values five = CBarStats::Compute(&key, 11);
  EXPECT_EQ(five.type, CBarStats::kTypeFive);
  EXPECT_EQ(five.now, Five({10, 20, 50, 70, 20}));
  EXPECT_EQ(five.second, Five({1, 2, 5, 7, 2}));
  // Series 1 for kind 13 (bar 13): volumes of ticks above and below the one before.
  Tick(1, 9, 0, {{48, 100}, {51, 5}});
  Tick(1, 9, 1, {{48, 101}, {51, 7}});
  Tick(1, 9, 2, {{48, 101}, {51, 9}});
  Tick(1, 9, 20, {{48, 99}, {51, 4}});
  Tick(1, 9, 21, {{48, 100}, {51, 3}});
  const CBarStats::Values trades = CBarStats::Compute(&key, 13);
  EXPECT_EQ(trades.now, Five({4, 10, 0, 0, 0})) << "down 4; up 7 and 3; the equal price counts nowhere";
  EXPECT_EQ(trades.second, Five({4, 3, 0, 0, 0})) << "from 09:02 on";
  // A key without ticks of the series: nothing, no times.
  const CBarStats::Values none = CBarStats::Compute(&key, 5);
  EXPECT_EQ(none.now, Five({0, 0, 0, 0, 0}));
  EXPECT_TRUE(none.nowTime.empty());
  EXPECT_TRUE(none.earlierTime.empty());
  EXPECT_EQ(CBarStats::Compute(nullptr, 1).now, Five({0, 0, 0, 0, 0}));
}

TEST_F(BarKeyTest, TheTipNamesItsBarAndItsFiguresAndIsCutAtAWholeCharacter) {
  Tick(4, 9, 0, {{54, 100}, {55, 300}});
  Tick(4, 9, 30, {{54, 150}, {55, 450}});
  const CBarStats::Values bar = CBarStats::Compute(&key, 1);
  const std::string tip = CBarStats::TipText(LoadString(CBarStats::GetBarLabelID(1)), bar);
  EXPECT_EQ(tip.rfind(LoadString(43001), 0), 0u) << tip;
  for (const char* part : {"09:30:00", "150", "450", "25.00", "75.00", "100", "300"})
    EXPECT_NE(tip.find(part), std::string::npos) << part << " in " << tip;
  // A long title: the tip stops at 519 bytes, on a character's end.
  std::string title;
  while (title.size() < 600) title += "\xe5\x9c\x8b";
  const std::string cut = CBarStats::TipText(title, bar);
  EXPECT_LE(cut.size(), CBarStats::kTipMaxBytes);
  EXPECT_GE(cut.size(), CBarStats::kTipMaxBytes - 2);
  EXPECT_EQ(SplitUtf8Characters(cut).size() * 3, cut.size()) << "whole characters only";
}

}  // namespace
