// The warrants follow the terminal's own option calculator (the model the warrant pages value them with): every
// trade lies within its spread of the calculator's value at the underlying's price of that moment, so the
// volatility a page reads back from a warrant's price is the one the market priced it at.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/core/BlackScholes.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimUniverse.h"
#include "sim/market/SimWarrants.h"

namespace {

const std::int64_t kWarrantDayOpen = CSimClock::FromLocal(20261216, 90000);

// Each warrant trade with the underlying's last price at that moment.
struct WarrantTrades : ISimMarketListener {
  explicit WarrantTrades(const CSimMarket& m) : market(m) {}
  void OnTrade(const SimSymbol& s, const SimTick& t) override {
    if (s.kind != SimKind::Warrant) return;
    trades[s.id].push_back({t, market.Quote(*market.Universe().Find(s.underlying)).last});
  }
  void OnNews(const SimNews&) override {}
  struct Trade {
    SimTick tick;
    std::int64_t spot = 0;
  };
  const CSimMarket& market;
  std::map<std::string, std::vector<Trade>> trades;
};

// The calculator as the warrant pages call it: the underlying's price, the strike, the calendar days left over
// 365, no interest, one share a warrant.
BSInputs CalculatorInputs(const CSimMarket& market, const SimSymbol& warrant, std::int64_t spot, int date) {
  BSInputs in;
  in.spot = SimPriceToDouble(spot);
  in.strike = warrant.strike;
  in.years = static_cast<double>(CSimClock::DayNumber(market.ExpiryDate(warrant)) - CSimClock::DayNumber(date)) / 365;
  in.call = warrant.side == 'C';
  return in;
}

TEST(SimWarrantsTest, EveryWarrantTradesWithinItsSpreadOfTheCalculatorsValue) {
  CSimMarket market(61, kWarrantDayOpen);
  market.SetRate(400);
  WarrantTrades seen(market);
  market.Advance(20 * 60 * 1000, &seen);
  int warrants = 0;
  for (const SimSymbol& w : market.Universe().Symbols()) {
    if (w.kind != SimKind::Warrant) continue;
    SCOPED_TRACE(w.id);
    ++warrants;
    const auto& trades = seen.trades[w.id];
    ASSERT_GT(trades.size(), 5u);
    for (const auto& trade : trades) {
      BSInputs in = CalculatorInputs(market, w, trade.spot, trade.tick.date);
      in.volatility = SimWarrantVolatility(w);
      BSResult value;
      ASSERT_TRUE(CBlackScholes::Value(in, value));
      const double price = SimPriceToDouble(trade.tick.price);
      const double spread = SimPriceToDouble(trade.tick.ask - trade.tick.bid);
      ASSERT_GT(trade.tick.ask, trade.tick.bid);
      ASSERT_LE(std::abs(price - value.price), spread) << "at " << trade.tick.time << " spot " << trade.spot;
      ASSERT_TRUE(trade.tick.price == trade.tick.bid || trade.tick.price == trade.tick.ask);
    }
    // The first day's reference is the model's at the underlying's reference, on the price grid.
    const SimSymbol& under = *market.Universe().Find(w.underlying);
    BSInputs first = CalculatorInputs(market, w, under.basePrice, market.StartDate());
    first.volatility = SimWarrantVolatility(w);
    BSResult value;
    ASSERT_TRUE(CBlackScholes::Value(first, value));
    const double halfTick = SimPriceToDouble(CSimUniverse::TickSize(w.rule, w.basePrice)) / 2;
    EXPECT_NEAR(SimPriceToDouble(market.Quote(w).prevClose), value.price, halfTick);
    EXPECT_EQ(market.Quote(w).prevClose, w.basePrice);
  }
  EXPECT_EQ(warrants, 10);
}

// The call on 2330.TW: the volatility its price implies is its model's, within the little its spread leaves.
TEST(SimWarrantsTest, ThePriceOfTheCallOn2330ImpliesItsModelsVolatility) {
  CSimMarket market(62, kWarrantDayOpen);
  market.SetRate(400);
  WarrantTrades seen(market);
  market.Advance(15 * 60 * 1000, &seen);
  const SimSymbol& call = *market.Universe().Find("031201.TW");
  const double model = SimWarrantVolatility(call);
  EXPECT_GE(model, kSimWarrantVolatilityLow);
  EXPECT_LT(model, kSimWarrantVolatilityLow + kSimWarrantVolatilitySteps * kSimWarrantVolatilityStep);
  const auto& trades = seen.trades[call.id];
  ASSERT_GT(trades.size(), 5u);
  for (const auto& trade : trades) {
    const BSInputs in = CalculatorInputs(market, call, trade.spot, trade.tick.date);
    double implied = 0;
    ASSERT_TRUE(CBlackScholes::ImpliedVolatility(in, SimPriceToDouble(trade.tick.price), implied));
    EXPECT_NEAR(implied, model, 0.01) << "at " << trade.tick.time;
  }
}

}  // namespace
