// The symbol box's search over the market-data library on the simulated universe: matches, one exchange, an
// exchange's own code, one full id, and the default exchange order of the symbol-list manager.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/MarketSymbolFinder.h"

namespace {

class MarketSymbolFinderTest : public ::testing::Test {
 protected:
  // The reset runs before and after each test, so that a test neither starts from nor leaves
  // behind market-data state changed by another.
  void SetUp() override { HQTestReset(3); }
  void TearDown() override { HQTestReset(3); }
};

bool Has(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}

struct FindCase {
  const char* what;
  const char* text;
  int exchange;  // 0: every exchange
  // The rows that set no limit pass -1.
  int maximum;
  const char* contains;  // empty: must not contain 2330.TW
  // An upper bound only: 0 demands an empty result, while 1000 is just a generous ceiling.
  size_t atMost;
};

TEST_F(MarketSymbolFinderTest, TypedTextFindsSymbolsInAllExchangesOrInOne) {
  CMarketSymbolFinder finder(nullptr);
  const FindCase cases[] = {
      {"all exchanges", "2330", 0, -1, "2330.TW", 1000},
      {"by name", "台積電", 0, -1, "2330.TW", 1000},
      {"its exchange", "2330", HQ_EXCH_TW, -1, "2330.TW", 1000},
      {"another exchange", "2330", HQ_EXCH_HK, -1, "", 1000},
      {"limited", "2", 0, 3, "", 3},
      {"blank", "   ", 0, -1, "", 0},
  };
  for (const FindCase& c : cases) {
    const std::vector<std::string> ids =
        c.exchange == 0 ? finder.FindSymbol(c.text, c.maximum) : finder.FindSymbolIn(c.text, c.exchange, c.maximum);
    EXPECT_LE(ids.size(), c.atMost) << c.what;
    // An empty contains means "2330.TW must be absent" only for rows with a wide bound. The
    // limited row may or may not have that id among its three, and the blank row is already
    // settled by its bound of 0, so both skip the check.
    if (*c.contains != '\0') {
      EXPECT_TRUE(Has(ids, c.contains)) << c.what;
    } else if (c.atMost > 3) {
      EXPECT_FALSE(Has(ids, "2330.TW")) << c.what;
    }
  }
  // The loop's upper bound would also accept an empty result, so the limit is checked here for
  // being reached exactly.
  EXPECT_EQ(finder.FindSymbol("2", 3).size(), 3u) << "the universe has more than three symbols with a 2";
}

TEST_F(MarketSymbolFinderTest, AnExchangeCodeAndAFullIdGiveExactlyTheirSymbols) {
  CMarketSymbolFinder finder(nullptr);
  EXPECT_EQ(finder.MapExchangeCode("2330"), std::vector<std::string>{"2330.TW"});
  // A code that is only part of other codes names no symbol.
  EXPECT_TRUE(finder.MapExchangeCode("233").empty());
  EXPECT_TRUE(finder.MapExchangeCode("").empty());
  // GetSymbolInfos wants the id with its exchange suffix, where MapExchangeCode takes the bare
  // code.
  EXPECT_EQ(finder.GetSymbolInfos("2330.TW"), std::vector<std::string>{"2330.TW"});
  EXPECT_TRUE(finder.GetSymbolInfos("NOPE.TW").empty());
  EXPECT_TRUE(finder.GetSymbolInfos("2330.TW,600519.SH").empty()) << "one id, never a list";
}

TEST_F(MarketSymbolFinderTest, TheDefaultExchangeOrderComesFromTheListManager) {
  EXPECT_TRUE(CMarketSymbolFinder(nullptr).GetDefExchOrder().empty());
  // The finder is given a pointer to the list manager, so lists is declared first and outlives it.
  // Without a manager the order is empty.
  CKVSymbolListMgr lists;
  lists.LoadDefExchOrder({HQ_EXCH_HK, HQ_EXCH_TW});
  CMarketSymbolFinder finder(&lists);
  EXPECT_EQ(finder.GetDefExchOrder(), (std::vector<int>{HQ_EXCH_HK, HQ_EXCH_TW}));
}

}  // namespace
