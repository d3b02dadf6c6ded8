// The quoting brokers of the emerging and strategic-board stocks: their quotes around the best prices, the bids
// first and best first, odd shares only for the emerging stocks, the quote fields that go with them, the brokers'
// information tables, and nothing for other symbols.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "sim/market/SimBrokerQuotes.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"

namespace {

const std::int64_t kQuotesOpen = CSimClock::FromLocal(20261216, 100000);

TEST(SimBrokerQuotesTest, BrokersQuoteBothSidesAroundTheBestPricesAsTheMarketMoves) {
  CSimMarket market(7, kQuotesOpen);
  market.SetRate(400);
  market.Advance(3 * 60 * 1000, nullptr);
  const struct {
    const char* id;
    bool odd;
  } stocks[] = {{"6547.TW", true}, {"7599.TW", false}};
  for (const auto& stock : stocks) {
    SCOPED_TRACE(stock.id);
    const SimSymbol* symbol = market.Universe().Find(stock.id);
    ASSERT_NE(symbol, nullptr);
    ASSERT_TRUE(IsSimBrokerQuoteSymbol(*symbol));
    const std::vector<SimFieldValues> quotes = SimBrokerQuoteSeries(market, *symbol);
    ASSERT_GE(quotes.size(), 4u);
    const SimQuote quote = market.Quote(*symbol);
    std::set<std::int64_t> codes;
    bool asks = false, oddSeen = false;
    std::int64_t previous = 0;
    for (const SimFieldValues& q : quotes) {
      const bool bid = q.at(71) == '0';
      ASSERT_TRUE(bid || q.at(71) == '1');
      EXPECT_FALSE(bid && asks) << "the bids come first";
      if (!bid && !asks) previous = 0;
      asks = asks || !bid;
      // The best first: falling bids, rising asks; on the market's side of the spread.
      if (previous != 0) { EXPECT_TRUE(bid ? q.at(48) < previous : q.at(48) > previous); }
      if (previous == 0 && quote.best5.bid[0] > 0) {
        EXPECT_EQ(q.at(48), bid ? quote.best5.bid[0] : quote.best5.ask[0]);
      }
      previous = q.at(48);
      EXPECT_GE(q.at(69), 1);
      EXPECT_LT(q.at(229), symbol->lot);
      oddSeen = oddSeen || q.at(229) != 0;
      codes.insert(q.at(68));
    }
    EXPECT_EQ(oddSeen, stock.odd);
    EXPECT_GT(codes.size(), 1u);
    const SimFieldValues fields = SimBrokerQuoteFields(market, *symbol);
    EXPECT_EQ(fields.at(176), symbol->lot);
    EXPECT_EQ(fields.at(1002), quotes.front().at(229));
    // The same market gives the same quotes.
    EXPECT_EQ(SimBrokerQuoteSeries(market, *symbol), quotes);
  }
  for (const char* id : {"2330.TW", "0700.HK"}) {
    EXPECT_TRUE(SimBrokerQuoteSeries(market, *market.Universe().Find(id)).empty()) << id;
    EXPECT_TRUE(SimBrokerQuoteFields(market, *market.Universe().Find(id)).empty()) << id;
  }
}

TEST(SimBrokerQuotesTest, EveryQuotingBrokerHasItsEntryInBothInformationTables) {
  CSimMarket market(7, kQuotesOpen);
  market.SetRate(400);
  market.Advance(60 * 1000, nullptr);
  const auto emerging = SimBrokerQuoteInfo(kSimBrokerQuoteInfoEmerging);
  const auto board = SimBrokerQuoteInfo(kSimBrokerQuoteInfoBoard);
  ASSERT_FALSE(emerging.empty());
  ASSERT_EQ(board.size(), emerging.size());
  for (const auto& row : emerging) EXPECT_EQ(row.size(), 4u);
  for (const auto& row : board) EXPECT_EQ(row.size(), 2u);
  for (const char* id : {"6547.TW", "6649.TW", "7599.TW"}) {
    for (const SimFieldValues& q : SimBrokerQuoteSeries(market, *market.Universe().Find(id))) {
      const std::string code = std::to_string(q.at(68));
      bool found = false;
      for (const auto& row : emerging) found = found || row[0] == code;
      EXPECT_TRUE(found) << id << " " << code;
    }
  }
  EXPECT_TRUE(SimBrokerQuoteInfo(7).empty());
}

}  // namespace
