// The intraday chart's map without a window: times over the sessions to columns and back, prices and volumes to
// rows and back, the tick searches (checked against a plain scan of every tick), and the benchmark's repaint strip.
#include <cstdlib>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/SpreadTable.h"
#include "tick/chartcalc/TickChartBenchmark.h"
#include "tick/chartcalc/TickChartCalcRect.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/tests/TickChartCalcFixture.h"

namespace {

using namespace chartcalc;

TEST(TickChartMapTest, TimesMapAcrossTheSessions) {
  const CRect rect(0, 0, 451, 100);
  CTickChartMap unset;
  EXPECT_EQ(unset.TimeToX(rect, CalcSeconds(10, 0)), 0) << "unset sessions answer the left edge";

  CTickChartMap hk;  // 09:30-12:00 and 13:00-16:10: 9000 and 11400 seconds
  hk.SetSessions3(CalcSeconds(9, 30), CalcSeconds(13, 0), 0, CalcSeconds(12, 0), CalcSeconds(16, 10), 0);
  CTickChartMap one;  // 08:45-13:52
  one.SetSessions3(CalcSeconds(8, 45), 0, 0, CalcSeconds(13, 52), 0, 0);
  CTickChartMap night;  // 15:00 to midnight, then 00:00-05:00
  night.SetSessions3(CalcSeconds(15, 0), 0, 0, 86400, CalcSeconds(5, 0), 0);
  CTickChartMap three;  // 09:00-10:00, 11:00-12:00, 13:00-14:00
  three.SetSessions3(CalcSeconds(9, 0), CalcSeconds(11, 0), CalcSeconds(13, 0), CalcSeconds(10, 0),
                     CalcSeconds(12, 0), CalcSeconds(14, 0));
  struct Case {
    const CTickChartMap* map;
    int time, x;
  } cases[] = {
      {&hk, CalcSeconds(12, 0), 198},  {&hk, CalcSeconds(12, 30), 198}, {&hk, CalcSeconds(13, 0), 198},
      {&hk, CalcSeconds(16, 10), 450}, {&hk, CalcSeconds(9, 0), 0},     {&hk, CalcSeconds(9, 30), 0},
      {&hk, CalcSeconds(17, 0), 198},  // after the close: pinned to the end of session 1, as the rule says
      {&one, CalcSeconds(14, 0), 450}, {&one, CalcSeconds(8, 0), 0},
      {&night, CalcSeconds(10, 0), 0}, {&night, CalcSeconds(2, 0), 450 * (32400 + 7200) / 50400},
      {&night, CalcSeconds(16, 0), 450 * 3600 / 50400},
      {&three, CalcSeconds(13, 30), 450 * 9000 / 10800}, {&three, CalcSeconds(10, 30), 150},
  };
  for (const Case& c : cases) EXPECT_EQ(c.map->TimeToX(rect, c.time), c.x) << c.time;

  // Back from a column: the edges give the first start and the last end, and a column comes back to itself or the
  // one before it (both ways truncate).
  EXPECT_EQ(hk.XToTime(0, rect), CalcSeconds(9, 30));
  EXPECT_EQ(hk.XToTime(450, rect), CalcSeconds(16, 10));
  EXPECT_EQ(one.XToTime(450, rect), CalcSeconds(13, 52));
  for (int x = 1; x < 450; x += 7) {
    const int back = hk.TimeToX(rect, hk.XToTime(x, rect));
    EXPECT_TRUE(back == x || back == x - 1) << x << " " << back;
  }
}

TEST(TickChartMapTest, PricesAndVolumesMapToRowsAndBack) {
  // Reference 100 in a range of 95 to 110 on 101 rows: the reference row lies two thirds down.
  const CRect upper(0, 0, 100, 67), lower(0, 66, 100, 101);
  struct Case {
    int value, y;
  } cases[] = {{100, 66}, {110, 0}, {120, 0}, {95, 100}, {90, 100}, {105, 33}, {99, 73}};
  for (const Case& c : cases) {
    EXPECT_EQ(CTickChartMap::ValueToY(c.value, upper, lower, 100, 110, 95, false), c.y) << c.value;
    EXPECT_NEAR(CTickChartMap::ValueToYF(c.value, upper, lower, 100, 110, 95, false), c.y, 1.0) << c.value;
  }
  for (int y : {0, 20, 66, 80, 100}) {
    const double v = CTickChartMap::YToValueF(y, upper, lower, 100, 110, 95, false);
    EXPECT_NEAR(CTickChartMap::ValueToYF(v, upper, lower, 100, 110, 95, false), y, 1e-9) << y;
  }
  const CRect panel(0, 0, 100, 101);
  EXPECT_EQ(CTickChartMap::ValueToY(50, panel, CRect(), 0, 60, 40, true), 50);
  EXPECT_EQ(CTickChartMap::ValueToY(50, panel, CRect(), 0, 60, 60, true), 0) << "a flat range: the top row";
  EXPECT_DOUBLE_EQ(CTickChartMap::YToValueF(25, panel, CRect(), 0, 60, 40, true), 55.0);

  EXPECT_EQ(CTickChartMap::VolumeToY(500, panel, 1000), 50);
  EXPECT_EQ(CTickChartMap::VolumeToY(5000, panel, 1000), 0);
  EXPECT_EQ(CTickChartMap::VolumeToY(500, panel, 0), 100) << "no maximum: the bottom row";
  EXPECT_EQ(CTickChartMap::VolumeToY(1e9, panel, 1e-3), 0) << "far above a tiny maximum: the top row";
  EXPECT_EQ(CTickChartMap::VolumeToY(1000, panel, -1e-3), 100) << "no sensible maximum: the bottom row";
  EXPECT_EQ(CTickChartMap::VolumeToY(-1e9, panel, 1e-3), 100) << "a negative volume: the bottom row";
  EXPECT_DOUBLE_EQ(CTickChartMap::YToVolume(50, panel, 1000), 500.0);
  EXPECT_DOUBLE_EQ(CTickChartMap::YToVolume(100, CRect(0, 100, 10, 101), 1000), 0.0);
}

class TickChartSearchTest : public TickChartCalcTest {
 protected:
  // One session of 450 seconds on 451 columns: a tick's column is its second of the session.
  const CRect rect_{0, 0, 451, 100};
  const int open_ = CalcSeconds(10, 0);
  CTickChartMap map_;
  void SetUp() override {
    TickChartCalcTest::SetUp();
    map_.SetSessions3(open_, 0, 0, open_ + 450, 0, 0);
  }
  std::unique_ptr<CStockKey> KeyWithColumns(const std::vector<int>& columns) {
    auto key = MakeKey(kTypeStock, kSpreadTableNone, {{kFieldReference, 5000}});
    std::vector<std::tuple<int, int, int>> ticks;
    for (int c : columns) ticks.emplace_back(open_ + c, 5000 + c, 1);
    AddTicks(*key, ticks);
    return key;
  }
  // The tick a plain scan finds at x: the rightmost at x, else the nearer neighbour (the right one on a tie).
  static int ScanAtX(const std::vector<int>& columns, int x) {
    int best = -1;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] == x) best = static_cast<int>(i);
    }
    if (best >= 0) return best;
    int left = -1, right = -1;
    for (size_t i = 0; i < columns.size(); ++i) {
      if (columns[i] < x) left = static_cast<int>(i);
      if (columns[i] > x && right < 0) right = static_cast<int>(i);
    }
    if (left < 0) return right;
    if (right < 0) return left;
    return x - columns[left] < columns[right] - x ? left : right;
  }
};

TEST_F(TickChartSearchTest, TheTickAtAColumnIsTheNearerOneAndTheRightOneHalfway) {
  const std::vector<int> pair = {10, 18};
  auto key = KeyWithColumns(pair);
  struct Case {
    int x;
    bool found;
    int index;
  } cases[] = {{13, true, 0}, {14, true, 1}, {15, true, 1}, {10, true, 0}, {5, true, 0}, {19, false, -1}};
  for (const Case& c : cases) {
    int index = 7;
    EXPECT_EQ(map_.FindTickAtX(key.get(), rect_, c.x, index), c.found) << c.x;
    EXPECT_EQ(index, c.index) << c.x;
  }
  int index = 7;
  EXPECT_FALSE(map_.FindTickAtX(nullptr, rect_, 10, index));
  EXPECT_EQ(index, -1);
}

TEST_F(TickChartSearchTest, SearchesOverALongDayAgreeWithAPlainScan) {
  // Runs of ticks in one column, gaps and single ticks, long enough for the coarse narrowing to work.
  std::vector<int> columns;
  for (int c = 3; c < 440; c += (c % 7 == 0 ? 5 : 1)) {
    columns.push_back(c);
    if (c % 11 == 0) columns.push_back(c);
  }
  auto key = KeyWithColumns(columns);
  for (int x = 0; x <= columns.back(); ++x) {
    int index = -1;
    ASSERT_TRUE(map_.FindTickAtX(key.get(), rect_, x, index)) << x;
    EXPECT_EQ(index, ScanAtX(columns, x)) << x;

    int first = -1;
    ASSERT_TRUE(map_.FindFirstTickFromX(key.get(), rect_, x, first)) << x;
    const int expectFirst = static_cast<int>(std::lower_bound(columns.begin(), columns.end(), x) - columns.begin());
    EXPECT_EQ(first, expectFirst) << x;

    // At a time: the last tick at that second, else the last before it.
    int atTime = -1;
    const bool found = map_.FindTickAtTime(key.get(), rect_, x, open_ + x, atTime);
    const int expectAt = static_cast<int>(std::upper_bound(columns.begin(), columns.end(), x) - columns.begin()) - 1;
    if (expectAt < 0) {
      EXPECT_FALSE(found) << x;
    } else {
      ASSERT_TRUE(found) << x;
      EXPECT_EQ(columns[static_cast<size_t>(atTime)], columns[static_cast<size_t>(expectAt)]) << x;
    }
  }
}

TEST_F(TickChartCalcTest, ANewBenchmarkTickRepaintsFromThePreviousColumnToItsOwn) {
  auto key = MakeKey(kTypeStock, kSpreadTableNone, {{kFieldReference, 5000}});
  CTickChartBenchmark bench;
  CRect rect;
  EXPECT_FALSE(bench.CalcDirtyRect(nullptr, CRect(0, 0, 500, 300), rect)) << "no symbol";
  bench.SetData(key.get(), &settings_);
  EXPECT_TRUE(bench.CalcDirtyRect(nullptr, CRect(0, 0, 500, 300), rect)) << "no ticks: nothing to repaint";
  EXPECT_TRUE(rect.IsRectEmpty());
  CTickChartMap map;
  map.SetSessions3(CalcSeconds(9, 0), 0, 0, CalcSeconds(13, 30), 0, 0);
  bench.SetMap(map);
  AddTicks(*key, {{CalcSeconds(9, 0), 5000, 1}, {CalcSeconds(10, 0), 5010, 1}, {CalcSeconds(10, 0), 5020, 1}});
  ASSERT_TRUE(bench.CalcDirtyRect(nullptr, CRect(0, 0, 500, 300), rect));
  CTickChartCalcRect layout;
  layout.SetData(key.get(), &settings_);
  CRect panel;
  ASSERT_TRUE(layout.GetPriceRect(nullptr, CRect(0, 0, 500, 300), panel));
  EXPECT_EQ(rect, CRect(panel.left, panel.top, map.TimeToX(panel, CalcSeconds(10, 0)), panel.bottom));
  AddTicks(*key, {{CalcSeconds(11, 0), 5030, 1}});
  ASSERT_TRUE(bench.CalcDirtyRect(nullptr, CRect(0, 0, 500, 300), rect));
  EXPECT_EQ(rect.left, map.TimeToX(panel, CalcSeconds(10, 0)));
  EXPECT_EQ(rect.right, map.TimeToX(panel, CalcSeconds(11, 0)));
  settings_.SetShowBenchmark(false);
  EXPECT_FALSE(bench.IsShown());
}

}  // namespace
