// A contract's order statistics as quote fields: the newest entry of its order totals, the sides' differences,
// the average orders and the derived orders, following the market; nothing for other symbols.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimFuturesStats.h"
#include "sim/market/SimMarket.h"

namespace {

const std::int64_t kContractOpen = CSimClock::FromLocal(20261216, 100000);

TEST(SimFuturesStatsTest, TheFieldsFollowTheNewestOrderTotalsAndTheDerivedOrders) {
  CSimMarket market(41, kContractOpen);
  market.SetRate(200);
  const SimSymbol& future = *market.Universe().Find("TXF00.TF");
  ASSERT_TRUE(IsSimContractStatsSymbol(future));
  for (int step = 0; step < 2; ++step) {
    SCOPED_TRACE(step);
    market.Advance(5 * 60 * 1000, nullptr);
    const SimFieldValues quote = SimQuoteFields(market, future);
    const SimFieldValues f = SimContractStatFields(market, future, quote);
    const std::vector<SimFieldValues> totals = SimTickSeries(market, future, kSimSeriesOrderTotals);
    ASSERT_FALSE(totals.empty());
    const SimFieldValues& newest = totals.back();
    for (int field : {40, 41, 42, 43}) EXPECT_EQ(f.at(field), newest.at(field)) << field;
    EXPECT_EQ(f.at(115), newest.at(40) - newest.at(42));
    EXPECT_EQ(f.at(116), newest.at(41) - newest.at(43));
    // Averages in 1/100, rounded: checked against the division in doubles.
    EXPECT_NEAR(static_cast<double>(f.at(117)), 100.0 * newest.at(40) / newest.at(41), 0.5);
    EXPECT_NEAR(static_cast<double>(f.at(118)), 100.0 * newest.at(42) / newest.at(43), 0.5);
    EXPECT_EQ(f.at(120), f.at(117) - f.at(118));
    EXPECT_EQ(f.at(122), quote.at(194));
    EXPECT_EQ(f.at(123), quote.at(196));
    EXPECT_EQ(f.at(311), quote.at(194) - quote.at(196));
  }
  // Futures have their open interest: the day before's figure moved by half the sides' difference.
  const SimFieldValues quote = SimQuoteFields(market, future);
  const SimFieldValues f = SimContractStatFields(market, future, quote);
  const std::int64_t before = f.at(37) - f.at(38);
  EXPECT_GE(before, 5000);
  EXPECT_LT(before, 25000);
  EXPECT_EQ(f.at(38), (quote.at(14) - quote.at(15)) / 2);
  EXPECT_EQ(SimContractStatFields(market, future, {}).at(37), before) << "before a trade: the day before's";
  // Options carry them too, but for the open interest; a stock and an index do not.
  EXPECT_EQ(SimContractStatFields(market, *market.Universe().Find("TXO23000C.TF"), {}).count(37), 0u);
  EXPECT_FALSE(SimContractStatFields(market, *market.Universe().Find("TXO23000C.TF"), {}).empty());
  for (const char* id : {"2330.TW", "TSE.TW"})
    EXPECT_TRUE(SimContractStatFields(market, *market.Universe().Find(id), {}).empty()) << id;
}

TEST(SimFuturesStatsTest, BeforeTheFirstTradeTheTotalsAreZeroAndTheDerivedOrdersMissing) {
  CSimMarket market(41, kContractOpen);
  const SimSymbol& future = *market.Universe().Find("TXF00.TF");
  ASSERT_EQ(market.Ticks(future).size(), 0u);
  const SimFieldValues f = SimContractStatFields(market, future, {});
  for (int field : {40, 41, 42, 43, 115, 116, 117, 118, 120}) EXPECT_EQ(f.at(field), 0) << field;
  for (int field : {122, 123, 311}) EXPECT_EQ(f.at(field), kSimFieldMissing) << field;
}

}  // namespace
