// The intraday chart's mappings: times of day to x over the sessions and back, tick offsets to x on the tick-index
// chart and back by the nearer bar, prices and indicator values to y, the record under an x (checked against a
// plain scan of every record), and the strip a new tick repaints.
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontRef.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/ui/DC.h"
#include "tick/tests/TickChartFixture.h"

namespace {

class TickChartMappingTest : public TickChartTest {
 protected:
  const CRect area{100, 20, 1100, 320};  // 1000 pixels wide
};

TEST_F(TickChartMappingTest, OneSessionMapsOntoTheWholeWidth) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetShowBenchmark(false); });  // 09:00-13:37 with the tail
  struct Case {
    int time;
    BOOL beyondIsLeft;
    int x;
  } cases[] = {
      {ChartSeconds(9, 0), FALSE, 100},
      {ChartSeconds(13, 37), FALSE, 1099},
      {ChartSeconds(8, 59), FALSE, 100},
      {ChartSeconds(11, 18, 30), FALSE, 100 + 999 * 8310 / 16620},
      {ChartSeconds(14, 0), FALSE, 1099},
      {ChartSeconds(14, 0), TRUE, 100},
  };
  for (const Case& c : cases) EXPECT_EQ(Chart()->TimeToX(area, c.time, c.beyondIsLeft), c.x) << c.time;
  // Back from x: the edges give the session's ends; both ways truncate, so an x comes back as itself or as the
  // pixel before it.
  EXPECT_EQ(Chart()->XToTime(100, area.left, area.right), ChartSeconds(9, 0));
  EXPECT_EQ(Chart()->XToTime(1099, area.left, area.right), ChartSeconds(13, 37));
  for (int x = 101; x < 1099; x += 37) {
    const int back = Chart()->TimeToX(area, Chart()->XToTime(x, area.left, area.right), FALSE);
    EXPECT_TRUE(back == x || back == x - 1) << x << " " << back;
  }
}

TEST_F(TickChartMappingTest, TwoSessionsCloseTheLunchGap) {
  OpenChart({8451200, 13301600}, [](CTickModeData& data) { data.SetShowBenchmark(true); });
  const int open = Chart()->TimeToX(area, ChartSeconds(13, 30), FALSE);
  // The morning holds 195 of the day's 355 minutes (the afternoon has its 10-minute tail).
  EXPECT_EQ(open, 100 + 999 * 195 / 355);
  EXPECT_EQ(Chart()->TimeToX(area, ChartSeconds(12, 0), FALSE), open);
  // Once the day has ticks, a time of the lunch break maps to the afternoon's start.
  AddTicks(kChartDefaultMinuteFreq, {{ChartSeconds(8, 45), 50000}});
  EXPECT_EQ(Chart()->TimeToX(area, ChartSeconds(12, 30), FALSE), open);
  EXPECT_EQ(Chart()->TimeToX(area, ChartSeconds(8, 0), FALSE), 100);
  EXPECT_EQ(Chart()->TimeToX(area, ChartSeconds(16, 10), FALSE), 1099);
  EXPECT_EQ(Chart()->XToTime(open + 1, area.left, area.right) / 60, ChartSeconds(13, 30) / 60);
  const struct {
    int time;
    int session;
  } sessions[] = {{ChartSeconds(8, 44), -1}, {ChartSeconds(8, 45), 0}, {ChartSeconds(12, 0), 0},
                  {ChartSeconds(12, 30), -1}, {ChartSeconds(13, 30), 1}, {ChartSeconds(16, 10), 1},
                  {ChartSeconds(17, 0), 1}};
  for (const auto& s : sessions) EXPECT_EQ(Chart()->FindSession(s.time), s.session) << s.time;
}

TEST_F(TickChartMappingTest, TheTickIndexChartTakesTheNearerBar) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetChart(kChartKindTickIndex); });
  std::vector<std::pair<int, int>> trades;
  for (int i = 0; i < 10; ++i) trades.emplace_back(ChartSeconds(9, 0) + i * 10, 50000);
  AddTicks(1, trades);
  Chart()->UpdateBarWidth(150);
  ASSERT_EQ(Chart()->GetBarWidth(), 2);
  Chart()->SetStartIndex(0);
  ASSERT_TRUE(Chart()->BuildTickTimes(Key()));
  const int left = area.left;
  const struct {
    int dx;
    int offset, up;
  } cases[] = {{0, -1, 0}, {1, 0, 0}, {2, 1, 1}, {3, 1, 1}, {4, 2, 2}, {5, 2, 2}, {19, 9, 9}, {20, -1, 9}};
  for (const auto& c : cases) {
    EXPECT_EQ(Chart()->XToOffset(area, left + c.dx), c.offset) << c.dx;
    EXPECT_EQ(Chart()->XToOffsetUp(area, left + c.dx), c.up) << c.dx;
  }
  EXPECT_EQ(Chart()->OffsetToX(area, 2), left + 5);
  EXPECT_EQ(Chart()->OffsetToX(area, -3), left + 1);
  Chart()->SetStartIndex(4);
  ASSERT_TRUE(Chart()->BuildTickTimes(Key()));
  EXPECT_EQ(Chart()->IndexToX(area, 6), left + 5);
  EXPECT_EQ(Chart()->XToIndex(area, left + 4), 6);
  EXPECT_EQ(Chart()->XToIndex(area, left + 40), -1);
  // The first shown tick at or after a time.
  EXPECT_EQ(Chart()->TimeToIndexX(area, ChartSeconds(9, 0, 45)), Chart()->IndexToX(area, 5));
  EXPECT_EQ(Chart()->TimeToIndexX(area, ChartSeconds(9, 5)), -1);
}

TEST_F(TickChartMappingTest, PricesMapOntoOneOrTwoParts) {
  OpenChart({9001330});
  PriceScaleParams one;
  one.upper = CRect(0, 0, 50, 101);
  one.minimum = 1000;
  one.maximum = 2000;
  PriceScaleParams two = one;
  two.onePart = FALSE;
  two.upper = CRect(0, 0, 50, 51);
  two.lower = CRect(0, 50, 50, 101);
  two.split = 1500;
  const struct {
    const PriceScaleParams* scale;
    int price;
    int y;
  } cases[] = {{&one, 1000, 100}, {&one, 2000, 0},  {&one, 1500, 50}, {&one, 2500, 0},  {&one, 500, 100},
               {&two, 1500, 50},  {&two, 2000, 0},  {&two, 1499, 51}, {&two, 1000, 100}, {&two, 1250, 75}};
  for (const auto& c : cases) {
    EXPECT_EQ(Chart()->PriceToY(c.price, *c.scale), c.y) << c.price << (c.scale == &one ? " one" : " two");
    EXPECT_NEAR(Chart()->PriceToYDouble(c.price, *c.scale), c.y, 1.0) << c.price;
  }
  // The split price itself stays in the upper part; a flat range puts everything at the top.
  EXPECT_DOUBLE_EQ(Chart()->PriceToYDouble(1500, two), 50.0);
  PriceScaleParams flat = one;
  flat.maximum = flat.minimum;
  EXPECT_EQ(Chart()->PriceToY(1700, flat), 0);
  // The indicator scale is still flat (0 to 0): every value at the top.
  EXPECT_EQ(Chart()->IndValueToY(42.0, 20, 120), 20);
}

// The record under an x as the rule says it, by looking at every record.
int NearestByScan(const std::vector<int>& xs, int target) {
  int best = -1;
  for (size_t i = 0; i < xs.size(); ++i) {
    if (xs[i] == target) return static_cast<int>(i);
  }
  if (xs.empty() || target < xs.front() || target > xs.back()) return -1;
  for (size_t i = 0; i < xs.size(); ++i) {
    if (xs[i] < target) continue;
    const int before = static_cast<int>(i) - 1;
    best = (target - xs[static_cast<size_t>(before)] < xs[i] - target) ? before : static_cast<int>(i);
    break;
  }
  return best;
}

TEST_F(TickChartMappingTest, TheRecordUnderAnXIsTheOneAPlainScanFinds) {
  OpenChart({9001330});
  // A day of ticks at uneven times, some with the same second, as a busy symbol has them.
  std::vector<std::pair<int, int>> trades;
  int time = ChartSeconds(9, 0, 3);
  std::srand(7);
  for (int i = 0; i < 3000 && time < ChartSeconds(13, 30); ++i) {
    trades.emplace_back(time, 50000 + i % 11);
    time += std::rand() % 9;
  }
  AddTicks(1, trades);
  AddTicks(kChartDefaultMinuteFreq, {{ChartSeconds(9, 0), 1}, {ChartSeconds(9, 1), 1}, {ChartSeconds(11, 0), 1}});
  std::vector<int> xs;
  for (const auto& trade : trades) xs.push_back(Chart()->TimeToX(area, trade.first, FALSE));
  for (int x = area.left; x < area.right; x += 7) {
    int index = -1;
    const int expected = NearestByScan(xs, x);
    const BOOL found = Chart()->XToTickIndex(Key(), area, x, index);
    ASSERT_EQ(found, expected >= 0 ? TRUE : FALSE) << x;
    // Ticks that share an x are equally right: the answer must lie at the expected x.
    if (found) {
      ASSERT_EQ(xs[static_cast<size_t>(index)], xs[static_cast<size_t>(expected)]) << x;
    }
  }
  const std::vector<int> minutes = {Chart()->TimeToX(area, ChartSeconds(9, 0), FALSE),
                                    Chart()->TimeToX(area, ChartSeconds(9, 1), FALSE),
                                    Chart()->TimeToX(area, ChartSeconds(11, 0), FALSE)};
  for (int x : {minutes[0], minutes[1] + 1, (minutes[1] + minutes[2]) / 2, minutes[2], minutes[2] + 5}) {
    int index = -1;
    const int expected = NearestByScan(minutes, x);
    EXPECT_EQ(Chart()->XToMinuteIndex(Key(), area, x, index), expected >= 0 ? TRUE : FALSE) << x;
    if (expected >= 0) {
      EXPECT_EQ(index, expected) << x;
    }
  }
}

TEST_F(TickChartMappingTest, ANewTickRepaintsANarrowStrip) {
  OpenChart({9001330}, [](CTickModeData& data) {
    data.SetChart(kChartKindTickIndex);
    data.SetLineWidth(1);
  });
  SizeChart(600, 400);
  std::vector<std::pair<int, int>> trades;
  for (int i = 0; i < 40; ++i) trades.emplace_back(ChartSeconds(9, 0) + i, 50000);
  trades.emplace_back(ChartSeconds(9, 0) + 39, 50100);  // the newest shares its second with the one before
  AddTicks(1, trades);
  SizeChart(600, 401);
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
  CRect strip;
  ASSERT_TRUE(Chart()->CalcPriceStrip(Key(), strip));
  // From two pixels left of the first tick of the newest second, widened by the time label under it (half of
  // "00:00" to each side).
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int half = Data()->GetSmallerFontRef(1)->CalcTextSize(&dc, "00:00").cx / 2;
  EXPECT_EQ(strip.left, Chart()->IndexToX(layout.price, 39) - std::max(2, half));
  EXPECT_EQ(strip.right, Chart()->IndexToX(layout.price, 40) + std::max(3, half));
  EXPECT_LT(strip.Width(), layout.price.Width() / 4);
  // The time axis under the two ticks repaints with them.
  EXPECT_EQ(strip.top, layout.price.top);
  EXPECT_EQ(strip.bottom, layout.timeAxis.bottom);
  EXPECT_FALSE(Chart()->CalcPriceStrip(nullptr, strip));

  // The time chart, with nothing drawn yet, repaints from the area's left to just past the newest minute.
  Data()->SetChart(0);
  Chart()->ReloadChartSetup();
  AddTicks(kChartDefaultMinuteFreq, {{ChartSeconds(9, 0), 50000}, {ChartSeconds(9, 1), 50100}});
  ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
  ASSERT_TRUE(Chart()->CalcPriceStrip(Key(), strip));
  EXPECT_EQ(strip.left, layout.price.left);
  EXPECT_EQ(strip.right, Chart()->TimeToX(layout.price, ChartSeconds(9, 1), FALSE) + 2);
  EXPECT_EQ(strip.top, layout.price.top);
  EXPECT_EQ(strip.bottom, layout.price.bottom);
  EXPECT_EQ(Chart()->GetDrawCache().entries[kDrawCachePrice].index, -1);
}

}  // namespace

namespace {

// The futures of the simulated market: a night session from 15:00 past midnight to 05:00, then the day session.
class TickChartSimMarketTest : public TickChartMappingTest {
 protected:
  void SetUp() override {
    TickChartMappingTest::SetUp();
    HQTestReset(11);
    HQTestSetRate(4);
    ASSERT_TRUE(stockMgr.Init());
    ASSERT_TRUE(LoadMarketSymbols(stockMgr));
  }
  void TearDown() override {
    stockMgr.Fini();
    TickChartMappingTest::TearDown();
    HQTestReset(1);
  }
};

TEST_F(TickChartSimMarketTest, AFuturesDayRunsThroughTheNightInOrder) {
  const std::string futures = "TXF00.TF";
  OpenWith(RUNTIME_CLASS(CTickChartWnd), futures);
  ASSERT_NE(Chart(), nullptr);
  // From the first morning to the next morning's session: the night trades count to the next trading day.
  for (int hour = 0; hour < 25; ++hour) HQTestAdvance(3600 * 1000);
  ASSERT_TRUE(ApplyMarketQuote(futures));
  ASSERT_TRUE(ApplyMarketTicks(futures));
  Key()->UpdateQuote();
  Key()->UpdateTick(1, 0, 0);
  Key()->UpdateTick(kChartDefaultMinuteFreq, 0, 0);
  Chart()->ReloadChartSetup();
  const std::vector<UINT> starts = {ChartSeconds(15, 0), 0, ChartSeconds(8, 45)};
  // The benchmark lines are on by default: the day's last session keeps a 10-minute tail.
  const std::vector<UINT> ends = {ChartSeconds(24, 0), ChartSeconds(5, 0), ChartSeconds(13, 45 + 10)};
  EXPECT_EQ(Chart()->GetSessionStarts(), starts);
  EXPECT_EQ(Chart()->GetSessionEnds(), ends);
  const int count = Chart()->GetTickCount(Key(), 1);
  ASSERT_GT(count, 20);
  // The day's ticks move left to right through the night and on into the morning, never back.
  int previous = area.left;
  int afterMidnight = 0;
  for (int i = 0; i < count; ++i) {
    const int time = Chart()->GetTickField(Key(), 1, i, kTickFieldTime);
    const int x = Chart()->TimeToX(area, time, FALSE);
    ASSERT_GE(x, previous) << i << " at " << time;
    ASSERT_LT(x, area.right);
    previous = x;
    if (time < ChartSeconds(5, 0)) ++afterMidnight;
  }
  EXPECT_GT(afterMidnight, 0);
  // 04:00 lies 13 hours into the day's trading of 9 + 5 + 5 hours and 10 minutes.
  const int total = 9 * 3600 + 5 * 3600 + 5 * 3600 + 10 * 60;
  EXPECT_EQ(Chart()->TimeToX(area, ChartSeconds(4, 0), FALSE), area.left + 999 * (13 * 3600) / total);
  // The break between the night and the day session closes up like the lunch break.
  EXPECT_EQ(Chart()->TimeToX(area, ChartSeconds(6, 0), FALSE), Chart()->TimeToX(area, ChartSeconds(8, 45), FALSE));
}

}  // namespace
