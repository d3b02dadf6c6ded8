/*
 * Checks the matches simulated before the open for futures, an option, a stock and an index, on a
 * market set to 08:40 and never advanced. Each symbol's period flag, attribute text and series
 * must agree, and a futures spread must have no periods.
 */
#include <gtest/gtest.h>

#include <string>

#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimPreMarket.h"
#include "sim/market/SimTimeSalesSeries.h"

namespace simpremarket_test {

TEST(SimPreMarket, TheFuturesExchangeMatchesOverItsTwoPeriods) {
  CSimMarket market(3, CSimClock::FromLocal(20261221, 84000));
  struct Row {
    const char* id;
    size_t matches;
    int step;
    bool periods;
  };
  const Row rows[] = {
      {"TXF00.TF", 60, 30, true},
      {"TXO23000C.TF", 60, 30, true},
      {"2330.TW", 12, 150, false},
      {"TSE.TW", 0, 0, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const SimSymbol* s = market.Universe().Find(row.id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(HasSimPreMarketPeriods(*s), row.periods);
    EXPECT_EQ(SimPreMarketAttr(*s), row.periods ? "V1=08300845;V2=08450859" : "");
    const std::vector<SimFieldValues> entries = SimTimeSalesSeries(market, *s, kSimSeriesPreMarket);
    ASSERT_EQ(entries.size(), row.matches);
    for (size_t i = 0; i < entries.size(); ++i) {
      // Field 47 is the match time in seconds after midnight, starting at 08:30 (30600). Sixty
      // steps of 30 end at 08:59:30, and twelve of 150 end at 08:57:30.
      EXPECT_EQ(entries[i].at(47), 8 * 3600 + 30 * 60 + static_cast<int>(i) * row.step);
      EXPECT_GT(entries[i].at(48), 0);
      EXPECT_GE(entries[i].at(51), 1);
    }
  }
  // A spread of the exchange has no simulation.
  SimSymbol spread = *market.Universe().Find("TXF00.TF");
  // The change is made on a copy, so only the subtype differs from a symbol that has the periods.
  spread.subType = kSimSubFuturesSpread;
  EXPECT_FALSE(HasSimPreMarketPeriods(spread));
}

}  // namespace simpremarket_test
