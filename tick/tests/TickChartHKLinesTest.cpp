// The Hong Kong chart's lines under the cursor without a window: the symbol's price line is hit at a tick, on the
// segment into it and in the span of a column's ticks; benchmark lines scaled onto the symbol's reference are hit
// where they are drawn, at most ten of them; the mask names the lines in the tip.
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/SpreadTable.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/hkchart/TickChartHKLines.h"
#include "tick/hkchart/TickChartHKTips.h"
#include "tick/tests/TickChartCalcFixture.h"

namespace {

using chartcalc::kTypeStock;

class TickChartHKLinesTest : public TickChartCalcTest {
 protected:
  // One session of 450 seconds on 451 columns (a tick's column is its second), 100.00 in the middle of 90.00 to
  // 110.00 on 101 rows.
  const int open_ = CalcSeconds(10, 0);
  const CRect panel_{0, 0, 451, 101};
  HKPriceMapping mapping_{CRect(0, 0, 451, 51), CRect(0, 50, 451, 101), 10000, 11000, 9000, false};
  CTickChartMap map_;
  void SetUp() override {
    TickChartCalcTest::SetUp();
    map_.SetSessions3(open_, 0, 0, open_ + 450, 0, 0);
  }
  // A key with the reference and ticks (second, price).
  std::unique_ptr<CStockKey> Line(int reference, const std::vector<std::pair<int, int>>& ticks) {
    auto key = MakeKey(kTypeStock, kSpreadTableNone, {{kFieldReference, reference}});
    std::vector<std::tuple<int, int, int>> rows;
    for (const auto& [second, price] : ticks) rows.emplace_back(open_ + second, price, 1);
    AddTicks(*key, rows);
    return key;
  }
  const std::vector<std::pair<int, int>> day_ = {{10, 10000}, {20, 10500}, {20, 10200}, {40, 9500}};
};

TEST_F(TickChartHKLinesTest, TheSymbolsLineIsHitAtATickOnASegmentAndInAColumn) {
  auto symbol = Line(10000, day_);
  const CTickChartHKLines lines(map_, panel_, mapping_);
  struct Case {
    CPoint cursor;
    bool hit;
    const char* why;
  } cases[] = {
      {{10, 50}, true, "at the first tick"},
      {{15, 38}, true, "on the segment into the second tick"},
      {{20, 32}, true, "in the span of the two ticks of column 20"},
      {{30, 90}, false, "far below the segment"},
      {{45, 75}, false, "right of the last tick"},
      {{10, 60}, false, "below the first tick"},
  };
  for (const Case& c : cases) EXPECT_EQ(lines.IsLineHit(*symbol, 1.0, c.cursor), c.hit) << c.why;
}

TEST_F(TickChartHKLinesTest, ElevenLinesUnderTheCursorGiveElevenTipLines) {
  auto symbol = Line(10000, day_);
  // Benchmarks at half the symbol's prices from half its reference: scaled onto it they lie on its line.
  std::vector<std::pair<int, int>> half;
  for (const auto& [second, price] : day_) half.emplace_back(second, price / 2);
  std::vector<std::unique_ptr<CStockKey>> owned;
  std::vector<const CStockKey*> benchmarks;
  std::vector<std::string> names = {"0700.HK"};
  for (int i = 0; i < 11; ++i) {
    owned.push_back(Line(5000, half));
    benchmarks.push_back(owned.back().get());
    names.push_back("B" + std::to_string(i + 1));
  }
  auto noReference = Line(0, half);
  const CTickChartHKLines lines(map_, panel_, mapping_);
  EXPECT_DOUBLE_EQ(CTickChartHKLines::BenchmarkScale(*symbol, *benchmarks[0]), 2.0);
  EXPECT_EQ(CTickChartHKLines::BenchmarkScale(*symbol, *noReference), 0.0);

  const unsigned mask = lines.LineMask(*symbol, benchmarks, true, CPoint(10, 50));
  EXPECT_EQ(mask, 0x7FFU) << "the symbol and the first ten benchmarks";
  EXPECT_EQ(lines.LineMask(*symbol, benchmarks, false, CPoint(10, 50)), 1U) << "benchmark lines hidden";
  EXPECT_EQ(lines.LineMask(*symbol, {noReference.get()}, true, CPoint(10, 50)), 1U);
  EXPECT_EQ(lines.LineMask(*symbol, benchmarks, true, CPoint(30, 90)), 0U);

  const std::string tip = hktips::TipText(hktips::ToolId(10, 50, 2, mask), names);
  int count = 1;
  for (size_t at = tip.find("\r\n"); at != std::string::npos; at = tip.find("\r\n", at + 2)) ++count;
  EXPECT_EQ(count, 11);
  EXPECT_EQ(tip.substr(0, 7), "0700.HK");
  EXPECT_EQ(tip.substr(tip.size() - 3), "B10");
}

}  // namespace
