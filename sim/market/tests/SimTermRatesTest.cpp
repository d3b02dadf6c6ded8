// The bills market's term rates: ten rate symbols of the Taiwan market after every older symbol, trading on their
// own streams with four decimals on a grid of 0.0001, the longer terms at higher rates.
#include <gtest/gtest.h>

#include <string>

#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimTermRates.h"

namespace {

const std::int64_t kTaipeiMorning = CSimClock::FromLocal(20261216, 100000);

TEST(SimTermRatesTest, TheTermRatesTradeAsRatesOfFourDecimals) {
  CSimMarket market(7, kTaipeiMorning);
  market.SetRate(400);
  market.Advance(3 * 60 * 1000, nullptr);
  const SimSymbol* older = market.Universe().Find("USDKRW.TW");
  ASSERT_NE(older, nullptr);
  for (const char* set : {"rit", "ri"}) {
    std::int64_t shorter = 0;
    for (const char* term : {"01", "03", "06", "09", "12"}) {
      const std::string id = std::string(set) + term + ".TW";
      SCOPED_TRACE(id);
      const SimSymbol* symbol = market.Universe().Find(id);
      ASSERT_NE(symbol, nullptr);
      EXPECT_EQ(symbol->id, id);
      EXPECT_EQ(symbol->exchange, kSimExchTW);
      EXPECT_EQ(symbol->decimals, kSimTermRateDecimals);
      EXPECT_TRUE(symbol->ownStream);
      EXPECT_GT(symbol->index, older->index) << "after every older symbol";
      EXPECT_GT(symbol->basePrice, shorter) << "a longer term's rate is higher";
      shorter = symbol->basePrice;
      const SimQuote quote = market.Quote(*symbol);
      ASSERT_GT(quote.volume, 0) << "the rate trades";
      // A rate between 0.5 and 5 per cent: a fraction below 0.05 of the price scale.
      EXPECT_LT(quote.last, kSimPriceScale / 20);
      EXPECT_GT(quote.last, kSimPriceScale / 200);
    }
  }
}

}  // namespace
