// The futures the market relates to a Taiwan listed stock: the stock futures' listed months, which trade, then the
// sector futures of the stock's industry, reported as extended attribute 21 and as database item 50, the same for
// the same first day; other symbols report none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimRelatedFutures.h"

namespace sim_related_futures_test {

const std::int64_t kRelatedMorning = CSimClock::FromLocal(20261216, 100000);

TEST(SimRelatedFuturesTest, AListedStockListsItsFuturesMonthsThenItsSectorFutures) {
  CSimMarket market(5, kRelatedMorning);
  const CSimUniverse& u = market.Universe();
  const int start = market.StartDate();
  // The stock futures' months are the codes the near and the next month's aliases read.
  const SimSymbol* nearAlias = u.Find("CDF*1.TF");
  const SimSymbol* nextAlias = u.Find("CDF*2.TF");
  ASSERT_NE(nearAlias, nullptr);
  ASSERT_NE(nextAlias, nullptr);
  const std::string nearMonth = SimChainReadID(*nearAlias, start);
  const std::string nextMonth = SimChainReadID(*nextAlias, start);
  ASSERT_FALSE(nearMonth.empty());
  ASSERT_NE(nearMonth, nextMonth);
  struct Row {
    const char* id;
    std::vector<std::string> futures;
    const char* options;  // the option product row, "" for none
  } rows[] = {
      {"2330.TW", {nearMonth, nextMonth, "EXF00.TF"}, "CDO.TF"},
      {"2317.TW", {"EXF00.TF"}, ""},
      {"2412.TW", {"EXF00.TF"}, ""},
      {"2882.TW", {"FXF00.TF"}, ""},
      {"1301.TW", {}, ""},       // an industry without sector futures
      {"6488.TW", {}, ""},       // an OTC stock
      {"0050.TW", {}, ""},       // a fund
      {"TSE.TW", {}, ""},        // the index
      {"0700.HK", {}, ""},       // another market
      {"EXF00.TF", {}, ""},      // the futures themselves
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.id);
    const SimSymbol* s = u.Find(row.id);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(SimRelatedFutures(u, *s, start), row.futures);
    const std::vector<std::vector<std::string>> items = SimRelatedDBRows(u, *s, start);
    if (row.futures.empty()) {
      EXPECT_EQ(SimRelatedFuturesAttr(u, *s, start), "");
      EXPECT_TRUE(items.empty());
      continue;
    }
    EXPECT_EQ(SimRelatedFuturesAttr(u, *s, start), "V1=" + std::to_string(row.futures.size()));
    ASSERT_EQ(items.size(), std::string(row.options).empty() ? 1u : 2u);
    std::string joined;
    for (const std::string& id : row.futures) joined += (joined.empty() ? "" : ",") + id;
    EXPECT_EQ(items[0].front(), kSimRelatedFuturesItem);
    EXPECT_EQ(items[0].back(), joined) << "the last text is the query";
    if (items.size() > 1) {
      EXPECT_EQ(items[1].front(), kSimRelatedOptionsItem);
      EXPECT_EQ(items[1].back(), row.options);
    }
    for (const std::string& id : row.futures) {
      const SimSymbol* f = u.Find(id);
      ASSERT_NE(f, nullptr) << id;
      EXPECT_EQ(f->kind, SimKind::Futures) << id;
    }
  }
}

TEST(SimRelatedFuturesTest, TheListedMonthsFollowTheFirstDayAndTrade) {
  CSimMarket market(5, kRelatedMorning);
  const CSimUniverse& u = market.Universe();
  const SimSymbol* stock = u.Find("2330.TW");
  ASSERT_NE(stock, nullptr);
  const std::vector<std::string> now = SimRelatedFutures(u, *stock, market.StartDate());
  EXPECT_EQ(now, SimRelatedFutures(u, *stock, market.StartDate())) << "the same list for the same first day";
  const std::vector<std::string> later = SimRelatedFutures(u, *stock, 20270315);
  ASSERT_EQ(later.size(), now.size());
  EXPECT_NE(later.front(), now.front()) << "another first day lists other months";
  // The months' own codes are the ones the product's stream trades.
  for (size_t i = 0; i + 1 < now.size(); ++i)
    EXPECT_GE(SimChainTradingProduct(*u.Find(now[i]), market.StartDate()), 0) << now[i];
}

}  // namespace sim_related_futures_test
