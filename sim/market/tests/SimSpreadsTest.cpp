// The futures' calendar spread: a symbol under the combined id of its two legs, with the spread's numbers, that
// trades quietly about the legs' difference on a stream of its own.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimPreMarket.h"
#include "sim/market/SimSpreads.h"
#include "sim/market/SimUniverse.h"

namespace {

// Over an hour a calendar spread moves a few points, not the hundreds its legs may.
constexpr std::int64_t kSpreadHourRange = 10 * kSimPriceScale;

TEST(SimSpreadsTest, TheIndexFuturesSpreadTradesQuietlyAboutItsLegsDifference) {
  CSimMarket market(71, CSimClock::FromLocal(20261216, 90000));
  market.SetRate(200);
  market.Advance(60 * 60 * 1000, nullptr);
  const CSimUniverse& u = market.Universe();
  const SimSymbol* spread = u.Find("TXF00/TXF01.TF");
  ASSERT_NE(spread, nullptr);
  EXPECT_EQ(spread->exchange, kSimExchTF);
  EXPECT_EQ(spread->type, kSimTypeFutures);
  EXPECT_EQ(spread->subType, kSimSubFuturesSpread);
  EXPECT_TRUE(spread->ownStream);
  EXPECT_TRUE(spread->tradeId.empty()) << "ordered as its two legs";
  EXPECT_FALSE(HasSimPreMarketPeriods(*spread));
  EXPECT_EQ(spread->basePrice, u.Find("TXF01.TF")->basePrice - u.Find("TXF00.TF")->basePrice);
  std::string nearLeg, farLeg;
  ASSERT_TRUE(SimSpreadLegsOf("txf00/txf01.tf", &nearLeg, &farLeg));
  EXPECT_EQ(nearLeg, "TXF00.TF");
  EXPECT_EQ(farLeg, "TXF01.TF");
  EXPECT_FALSE(SimSpreadLegsOf("TXF00.TF", &nearLeg, &farLeg));

  const CSimTickLog& ticks = market.Ticks(*spread);
  ASSERT_GT(ticks.size(), 20u);
  const std::int64_t point = CSimUniverse::TickSize(spread->rule, 0);
  EXPECT_EQ(point, kSimPriceScale);
  for (const SimTick& t : ticks) {
    EXPECT_EQ(t.price % point, 0);
    EXPECT_LE(std::llabs(t.price - spread->basePrice), kSpreadHourRange) << t.time;
    EXPECT_LT(t.bid, t.ask);
  }
  const SimQuote q = market.Quote(*spread);
  EXPECT_EQ(market.PriceLimit(*spread, true) - q.prevClose, market.Quote(*u.Find("TXF00.TF")).prevClose / 10);
  EXPECT_EQ(q.prevClose - market.PriceLimit(*spread, false), market.Quote(*u.Find("TXF00.TF")).prevClose / 10);
}

}  // namespace
