// The currencies of the cross-rate table: dealer rates with four decimals on their own grid, quoted in their
// session around their reference, the same for the same seed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "sim/market/SimConstants.h"
#include "sim/market/SimCurrencies.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimQuotedRates.h"

namespace simcurrencytest {

const std::int64_t kWednesdayOpen = CSimClock::FromLocal(20261216, 90000);
constexpr std::int64_t kHourMs = 3600LL * 1000;

TEST(SimCurrenciesTest, EachCurrencyIsADealerRateOnItsGridAroundItsReference) {
  CSimMarket m(11, kWednesdayOpen);
  m.SetRate(1);
  m.Advance(kHourMs, nullptr);
  ASSERT_GE(SimCurrencies().size(), 5u);
  for (const SimCurrency& currency : SimCurrencies()) {
    SCOPED_TRACE(currency.id);
    const SimSymbol* s = m.Universe().Find(currency.id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->kind, SimKind::QuotedRate);
    EXPECT_EQ(s->type, kSimTypeQuotedRate);
    EXPECT_EQ(s->decimals, kSimCurrencyDecimals);
    EXPECT_FALSE(s->name.empty());
    // A pair that quotes the dollar in the currency starts with USD, the others end with it.
    EXPECT_EQ(currency.id.rfind("USD", 0) == 0, currency.dollarFirst);
    const CSimTickLog& ticks = m.Ticks(*s);
    // An hour of quotes about every six seconds.
    EXPECT_GT(ticks.size(), 450u);
    for (const SimTick& t : ticks) {
      const std::int64_t step = CSimUniverse::TickSize(s->rule, t.bid);
      ASSERT_EQ(t.bid % step, 0) << t.bid;
      ASSERT_GE(t.ask - t.bid, kSimRateSpreadMin * step);
      ASSERT_LE(t.ask - t.bid, kSimRateSpreadMax * step);
      ASSERT_LT(std::abs(t.bid - s->basePrice), s->basePrice / 20);
      ASSERT_EQ(t.volume, 0);
    }
  }
}

TEST(SimCurrenciesTest, TheGridFollowsThePrice) {
  struct Row {
    double price;
    double step;
  } const kRows[] = {{0.6587, 0.0001}, {9.9999, 0.0001}, {10.0, 0.001}, {99.99, 0.001}, {100.0, 0.01}, {1320.55, 0.01}};
  for (const Row& row : kRows) {
    const auto price = static_cast<std::int64_t>(row.price * kSimPriceScale + 0.5);
    EXPECT_EQ(CSimUniverse::TickSize(SimTickRule::Currency, price),
              static_cast<std::int64_t>(row.step * kSimPriceScale + 0.5))
        << row.price;
  }
}

TEST(SimCurrenciesTest, TheSameSeedQuotesTheSameRates) {
  std::vector<std::vector<std::int64_t>> runs;
  for (std::uint64_t seed : {3u, 3u, 4u}) {
    CSimMarket m(seed, kWednesdayOpen);
    m.Advance(10 * 60 * 1000, nullptr);
    std::vector<std::int64_t> bids;
    for (const SimCurrency& currency : SimCurrencies())
      for (const SimTick& t : m.Ticks(*m.Universe().Find(currency.id))) bids.push_back(t.bid);
    runs.push_back(bids);
  }
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NE(runs[0], runs[2]);
}

}  // namespace simcurrencytest
