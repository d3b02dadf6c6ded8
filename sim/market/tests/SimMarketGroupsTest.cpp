#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/TextTrim.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimMarketGroups.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimUniverse.h"

namespace {

const std::int64_t kThursdayMorning = CSimClock::FromLocal(20261217, 90000);

class AliasTrades : public ISimMarketListener {
 public:
  void OnTrade(const SimSymbol& s, const SimTick&) override {
    if (s.id == "FITE*1.TF" || s.id == "FITF*1.TF") ++aliases;
    if (s.id == "EXF00.TF" || s.id == "FXF00.TF") ++contracts;
  }
  void OnNews(const SimNews&) override {}
  int aliases = 0;
  int contracts = 0;
};

// The futures market's group lists the near-month futures the product lists name and the near month's index
// options by strike, each listed by the universe.
TEST(SimMarketGroupsTest, TheFuturesMarketListsTheNearFuturesAndTheNearMonthsOptionsByStrike) {
  CSimUniverse u;
  const std::vector<std::vector<std::string>> rows = SimMarketGroupRows(u);
  ASSERT_EQ(rows.size(), 4u) << "two of the futures market, two of Hong Kong's";
  for (size_t i = 0; i < 2; ++i) {
    const auto& row = rows[i];
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[0], "G01010");
    EXPECT_FALSE(row[1].empty());
    EXPECT_FALSE(row[3].empty());
    for (const std::string& id : SplitAll(row[4], ',')) EXPECT_NE(u.Find(id), nullptr) << row[2] << ": " << id;
  }
  EXPECT_EQ(rows[0][2], "G11010100");
  EXPECT_EQ(rows[0][4], "FITXN*1.TF,FIMTXN*1.TF,FITE*1.TF,FITF*1.TF");
  EXPECT_EQ(rows[1][2], "G11010110");
  const std::vector<std::string> options = SplitAll(rows[1][4], ',');
  ASSERT_EQ(options.size(), 42u) << "21 strikes, a call and a put each";
  EXPECT_EQ(options.front(), "TXO22000C.TF");
  EXPECT_EQ(options[1], "TXO22000P.TF");
  EXPECT_EQ(options.back(), "TXO24000P.TF");
  int lastStrike = 0;
  for (const std::string& id : options) {
    const SimChainContract* c = SimChainContractOf(id);
    ASSERT_NE(c, nullptr) << id;
    EXPECT_EQ(c->month, 0) << id;
    EXPECT_EQ(c->week, 0) << id;
    EXPECT_GE(c->strike, lastStrike) << id;
    lastStrike = c->strike;
  }
  // The at-the-money search of the product lists meets the call of its strike first.
  for (const std::string& id : options)
    if (id.find("23000") != std::string::npos && id.find("23000") > 0) {
      EXPECT_EQ(id, "TXO23000C.TF");
      break;
    }
}

// The sector aliases stand for the contracts that trade: their read ids name them, they quote and never trade.
TEST(SimMarketGroupsTest, TheSectorAliasesReadAsTheirContractsAndOnlyQuote) {
  CSimMarket market(5, kThursdayMorning);
  market.SetRate(100);
  const CSimUniverse& u = market.Universe();
  const struct {
    const char* alias;
    const char* contract;
  } rows[] = {{"FITE*1.TF", "EXF00.TF"}, {"fitf*1.tf", "FXF00.TF"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.alias);
    const SimSymbol* alias = u.Find(row.alias);
    const SimSymbol* contract = u.Find(row.contract);
    ASSERT_NE(alias, nullptr);
    ASSERT_NE(contract, nullptr);
    EXPECT_EQ(SimSectorAliasReadID(row.alias), row.contract);
    EXPECT_EQ(alias->kind, contract->kind);
    EXPECT_EQ(alias->type, contract->type);
    EXPECT_EQ(alias->exchange, contract->exchange);
    EXPECT_NE(alias->tradeId, contract->tradeId) << "a trade id names the contract alone";
    EXPECT_GT(alias->index, contract->index) << "after every older symbol";
    EXPECT_EQ(market.Quote(*alias).last, contract->basePrice);
  }
  EXPECT_EQ(SimSectorAliasReadID("EXF00.TF"), "");
  EXPECT_EQ(SimSectorAliasReadID("FITXN*1.TF"), "");
  AliasTrades trades;
  market.Advance(15 * 60 * 1000, &trades);
  EXPECT_EQ(trades.aliases, 0);
  EXPECT_GT(trades.contracts, 0) << "the contracts trade";
}

// Hong Kong's market group lists its indexes (the two market indexes and the seven industry indexes), then its stocks and funds in listing order; the Hong Kong page's strips read
// both.
TEST(SimMarketGroupsTest, TheHongKongMarketListsItsIndexesAndItsStocks) {
  CSimUniverse u;
  const std::vector<std::vector<std::string>> rows = SimMarketGroupRows(u);
  ASSERT_EQ(rows.size(), 4u);
  const struct {
    const char* sub;
    const char* first;
    size_t count;
  } cases[] = {{"G13010010", "HSI.HK", 9}, {"G13010015", "0700.HK", 15}};
  for (size_t i = 0; i < std::size(cases); ++i) {
    const auto& row = rows[2 + i];
    ASSERT_EQ(row.size(), 5u);
    EXPECT_EQ(row[0], "G03010");
    EXPECT_EQ(row[2], cases[i].sub);
    const std::vector<std::string> ids = SplitAll(row[4], ',');
    ASSERT_EQ(ids.size(), cases[i].count) << row[4];
    EXPECT_EQ(ids.front(), cases[i].first);
    for (const std::string& id : ids) {
      const SimSymbol* s = u.Find(id);
      ASSERT_NE(s, nullptr) << id;
      EXPECT_EQ(s->exchange, kSimExchHK) << id;
    }
  }
}

}  // namespace
