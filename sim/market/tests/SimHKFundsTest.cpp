// The Hong Kong funds without a broker queue: Hong Kong securities of their own sub-type after every older symbol,
// trading on their own streams with a best five, the levels their boards show in extended attribute 8, and the
// older Hong Kong securities' attributes as they were.
#include <gtest/gtest.h>

#include <string>

#include "sim/market/SimClock.h"
#include "sim/market/SimConstants.h"
#include "sim/market/SimExtendAttrs.h"
#include "sim/market/SimHKFunds.h"
#include "sim/market/SimMarket.h"

namespace {

const std::int64_t kHongKongMorning = CSimClock::FromLocal(20261216, 100000);

TEST(SimHKFundsTest, FundsTradeWithTheirBestFiveAndReportTheLevelsTheirBoardsShow) {
  CSimMarket market(7, kHongKongMorning);
  market.SetRate(400);
  market.Advance(3 * 60 * 1000, nullptr);
  const struct {
    const char* id;
    const char* levels;  // extended attribute 8
    const char* bar;     // 7 and 15
  } rows[] = {{"2800.HK", "V1=5", "V1=0"}, {"2828.HK", "V1=3", "V1=0"}, {"3033.HK", "", ""},
              // Older securities keep theirs.
              {"0700.HK", "V1=5", "V1=0"}, {"0001.HK", "V1=1", "V1=0"}, {"0016.HK", "V1=0", "V1=1"}};
  const SimSymbol* older = market.Universe().Find("0700.HK");
  ASSERT_NE(older, nullptr);
  for (const auto& row : rows) {
    SCOPED_TRACE(row.id);
    const SimSymbol* symbol = market.Universe().Find(row.id);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(SimExtendAttr(*symbol, kSimExtAttrLevels), row.levels);
    EXPECT_EQ(SimExtendAttr(*symbol, kSimExtAttrNoBar), row.bar);
    EXPECT_EQ(SimExtendAttr(*symbol, kSimExtAttrNoQuote), row.bar);
    if (!IsSimHKFund(*symbol)) continue;
    EXPECT_EQ(symbol->type, kSimTypeHKSecurity);
    EXPECT_EQ(symbol->exchange, kSimExchHK);
    EXPECT_TRUE(symbol->ownStream);
    EXPECT_GT(symbol->index, older->index) << "after every older symbol";
    const SimQuote quote = market.Quote(*symbol);
    ASSERT_GT(quote.last, 0) << "the fund trades";
    for (int k = 0; k < 5; ++k) {
      EXPECT_GT(quote.best5.bid[k], 0) << k;
      EXPECT_GT(quote.best5.ask[k], quote.best5.bid[0]) << k;
    }
  }
  EXPECT_FALSE(IsSimHKFund(*older));
}

}  // namespace
