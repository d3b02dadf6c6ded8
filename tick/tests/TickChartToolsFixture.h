#pragma once
// The intraday chart of a listed stock trading 09:00-13:30 in Taipei time, with its reference 100.00, limits
// 110.00 and 90.00 (a price scale of two bands meeting at the reference), a quote time on a known trading day and
// the day's trades, for the tests of the drawing-tool answers, the inspector and the chart's input.
#include <cstdlib>
#include <ctime>
#include <functional>
#include <map>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SpreadTable.h"
#include "tick/tests/TickChartScaleFixture.h"

class TickChartToolTest : public TickChartScaleTest {
 protected:
  static constexpr int kToolRef = 10000;
  static constexpr int kToolLimitUp = 11000;
  static constexpr int kToolLimitDown = 9000;
  static constexpr int kToolToday = 20261218;
  static constexpr int kToolYesterday = 20261217;
  static constexpr int kToolTickField = 1;  // the chart's tick frequency

  void SetUp() override {
    // Trade dates are local calendar days: the tests run on Taipei time wherever they run.
    setenv("TZ", "Asia/Taipei", 1);
    tzset();
    TickChartScaleTest::SetUp();
  }
  // Seconds since 1970 of a Taipei time of day on a date (YYYYMMDD).
  static int QuoteTime(int date, int hour, int minute) {
    std::tm local{};
    local.tm_year = date / 10000 - 1900;
    local.tm_mon = date / 100 % 100 - 1;
    local.tm_mday = date % 100;
    local.tm_hour = hour;
    local.tm_min = minute;
    local.tm_isdst = -1;
    return static_cast<int>(std::mktime(&local));
  }
  // Opens the chart (settings as given), sizes it and gives the symbol its quote of today.
  void OpenToolChart(const std::function<void(CTickModeData&)>& settings) {
    OpenSymbol(1, 0, kSpreadTableNone, [&](CTickModeData& data) {
      data.SetYScale(1);
      data.SetShowBenchmark(false);
      data.SetShowAvgLine(0);
      if (settings) settings(data);
    });
    SizeChart(600, 400);
    SetFields({{kFieldReference, kToolRef},
               {kFieldLimitUp, kToolLimitUp},
               {kFieldLimitDown, kToolLimitDown},
               {kFieldQuoteTime, QuoteTime(kToolToday, 10, 0)}});
    Reload();
  }
  // Trades (time, price) of the chart's tick frequency; the price range then follows the limits.
  void AddTrades(const std::vector<std::pair<int, int>>& trades) {
    std::vector<std::map<int, int>> bars;
    for (const auto& [time, price] : trades) bars.push_back({{kTickFieldTime, time}, {kFieldLast, price}});
    AddBars(kToolTickField, bars);
    if (Chart()->IsDrawSecs()) {
      Chart()->UpdateBarWidth(600);
      Chart()->SetStartIndex(0);
      ASSERT_TRUE(Chart()->BuildTickTimes(Key()));
    }
    Chart()->ResetPriceRange();
    ASSERT_TRUE(Chart()->RecalcPriceRange(nullptr));
  }
  // The layout the tool answers work in.
  TickChartLayout Layout() const {
    TickChartLayout layout;
    EXPECT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
    return layout;
  }
  PriceScaleParams Scale() const {
    PriceScaleParams scale;
    EXPECT_TRUE(Chart()->GetPriceScaleParams(Key(), Layout().price, scale));
    return scale;
  }
};
