// The named price levels: CDP levels of a previous day's bar as hand-computed, exact texts, and the levels a
// symbol has for its trading day in a running market.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimPriceLevels.h"

namespace {

// Checks the price levels in three steps: the CDP arithmetic on fixed bars, the text form, then
// the levels a running market reports. The level fields hold four times the scaled price, so the
// formula's division by four loses nothing and the text function does the dividing. P scales
// prices by 10000; its added half rounds to the nearest unit for prices from zero up, which
// absorbs the binary error in values such as 17.55.
std::int64_t P(double price) { return static_cast<std::int64_t>(price * 10000 + 0.5); }

TEST(SimPriceLevelsTest, CdpLevelsOfAPreviousDayAsComputedByHand) {
  struct Row {
    double high, low, close;
    int decimals;
    const char* ah;
    const char* nh;
    const char* cdp;
    const char* nl;
    const char* al;
  };
  // CDP = (H + L + 2C) / 4; AH = CDP + (H - L); NH = 2 CDP - L; NL = 2 CDP - H; AL = CDP - (H - L).
  const Row rows[] = {
      {105.50, 100.00, 103.00, 2, "108.375", "105.75", "102.875", "100.25", "97.375"},
      {23100, 22900, 23050, 0, "23225", "23150", "23025", "22950", "22825"},
      {17.55, 17.45, 17.50, 2, "17.60", "17.55", "17.50", "17.45", "17.40"},
      {1045, 1030, 1035, 2, "1051.25", "1042.50", "1036.25", "1027.50", "1021.25"},
      {2.01, 1.99, 2.00, 2, "2.02", "2.01", "2.00", "1.99", "1.98"},
  };
  for (const Row& row : rows) {
    // The formulas read just high, low and close, so the remaining price slot repeats the close.
    // In the first row cdp4 is 1055000 + 1000000 + 2 * 1030000 = 4115000, which over 40000 is
    // 102.875.
    const SimCdpLevels cdp = SimCdpOf(SimBar{20261215, 0, P(row.close), P(row.high), P(row.low), P(row.close), 1});
    SCOPED_TRACE(row.cdp);
    EXPECT_EQ(SimQuarterPriceText(cdp.ah4, row.decimals), row.ah);
    EXPECT_EQ(SimQuarterPriceText(cdp.nh4, row.decimals), row.nh);
    EXPECT_EQ(SimQuarterPriceText(cdp.cdp4, row.decimals), row.cdp);
    EXPECT_EQ(SimQuarterPriceText(cdp.nl4, row.decimals), row.nl);
    EXPECT_EQ(SimQuarterPriceText(cdp.al4, row.decimals), row.al);
  }
}

TEST(SimPriceLevelsTest, QuarterTextsAreExact) {
  struct Row {
    std::int64_t quadruple;
    // The least number of places, not a rounding: a quadruple of 1 with 2 decimals still prints
    // 0.000025, while asking for 9 gives six places.
    int decimals;
    const char* text;
  };
  const Row rows[] = {
      {4 * 10000, 2, "1.00"},  {4 * 10000, 0, "1"},       {1, 2, "0.000025"},    {2, 0, "0.00005"},
      {-4 * 10287500, 2, "-1028.75"}, {4 * 175000, 1, "17.5"}, {0, 2, "0.00"},     {4 * 10000, 9, "1.000000"},
  };
  for (const Row& row : rows) EXPECT_EQ(SimQuarterPriceText(row.quadruple, row.decimals), row.text) << row.text;
}

TEST(SimPriceLevelsTest, LevelsComeFromTheBarsBeforeTheTradingDay) {
  CSimMarket m(8, CSimClock::FromLocal(20261216, 90000));
  m.SetRate(50);
  m.Advance(20 * 60 * 1000, nullptr);
  for (const char* id : {"2330.TW", "TXF00.TF", "0700.HK"}) {
    const SimSymbol& s = *m.Universe().Find(id);
    std::vector<SimBar> days = m.DayBars(s);
    while (!days.empty() && days.back().date >= 20261216) days.pop_back();  // today's forming bar
    // The twenty-day levels need twenty finished bars; stopping here also keeps back() and size()
    // - 5 below within the list.
    ASSERT_GE(days.size(), 20u) << id;
    const SimCdpLevels cdp = SimCdpOf(days.back());
    const std::vector<SimPriceLevel> levels = SimPriceLevels(m, s);
    ASSERT_EQ(levels.size(), 9u) << id;
    const std::vector<std::string> names = {"AH", "NH", "CDP", "NL", "AL", "H5", "L5", "H20", "L20"};
    for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(levels[i].name, names[i]) << id;
    EXPECT_EQ(levels[0].price, SimQuarterPriceText(cdp.ah4, s.decimals)) << id;
    EXPECT_EQ(levels[2].price, SimQuarterPriceText(cdp.cdp4, s.decimals)) << id;
    EXPECT_EQ(levels[4].price, SimQuarterPriceText(cdp.al4, s.decimals)) << id;
    // Zero works as the start because prices are positive. The factor of four below turns the
    // plain high into the unit the text function takes.
    std::int64_t high5 = 0;
    for (size_t i = days.size() - 5; i < days.size(); ++i) high5 = std::max(high5, days[i].high);
    EXPECT_EQ(levels[5].price, SimQuarterPriceText(4 * high5, s.decimals)) << id;
  }
  // Every level name has a description.
  const auto info = SimPriceLevelInfo();
  ASSERT_EQ(info.size(), 9u);
  for (const auto& row : info) {
    ASSERT_EQ(row.size(), 2u);
    EXPECT_FALSE(row[1].empty()) << row[0];
  }
}

}  // namespace
