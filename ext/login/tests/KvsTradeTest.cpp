// The login service's trade side: values of the extra texts, and what it keeps per trade service.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ext/login/KvsTrade.h"

namespace {

TEST(KvsTradeTest, TradeExtraValuesAreFoundByTheirWholeKey) {
  struct Case {
    const char* text;
    const char* key;
    BOOL found;
    const char* value;
  };
  const Case cases[] = {
      {"MultiUID=3;RTVer=2", "MultiUID", TRUE, "3"},
      {"MultiUID=3;RTVer=2", "RTVer", TRUE, "2"},
      {"MultiUIDX=3;MultiUID=5", "MultiUID", TRUE, "5"},  // a longer key that starts the same is another key
      {"Multi=3", "MultiUID", FALSE, ""},
      {"DataSet=;X=1", "DataSet", TRUE, ""},
      {"novalue;A=1", "novalue", FALSE, ""},
      {"", "A", FALSE, ""},
      {"A=1;;B=x=y", "B", TRUE, "x=y"},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(KVSSetTradeExtra(c.text));
    char buffer[16] = "stale";
    EXPECT_EQ(KVSGetTradeExtraValue(c.key, buffer, sizeof buffer), c.found) << c.text << " " << c.key;
    if (c.found) {
      EXPECT_STREQ(buffer, c.value) << c.text;
    }
  }
  // A value that does not fit the buffer is not handed out cut.
  ASSERT_TRUE(KVSSetTradeExtra("A=12345"));
  char small[4];
  EXPECT_FALSE(KVSGetTradeExtraValue("A", small, sizeof small));
  KVSTradeReset();
}

TEST(KvsTradeTest, AccountsAreKeptPerServiceOnceByKindAndTradeIdAndClearedWithTheirHoldings) {
  KVSTradeReset();
  KVS_ACCOUNTINFO info;
  std::memset(&info, 0, sizeof info);
  info.kind = 1;
  std::strcpy(info.tradeId, "98001");
  std::strcpy(info.name, "first");
  ASSERT_TRUE(KVSAddTSAccount("VESKA", &info));
  std::strcpy(info.name, "second");
  ASSERT_TRUE(KVSAddTSAccount("VESKA", &info));  // same kind and id: replaced
  info.kind = 2;
  ASSERT_TRUE(KVSAddTSAccount("VESKA", &info));
  EXPECT_FALSE(KVSAddTSAccount("", &info));
  ASSERT_TRUE(KVSSetAccountHolding("VESKA", "98001", 1, "2330,2317"));
  KVSTradeServiceState state = KVSGetTradeServiceState("VESKA");
  ASSERT_EQ(state.accounts.size(), 2u);
  EXPECT_STREQ(state.accounts[0].name, "second");
  EXPECT_EQ(state.holdings.at({"98001", 1}), "2330,2317");
  EXPECT_TRUE(KVSGetTradeServiceState("OTHER").accounts.empty());

  ASSERT_TRUE(KVSClearTSAccount("VESKA"));
  state = KVSGetTradeServiceState("VESKA");
  EXPECT_TRUE(state.accounts.empty());
  EXPECT_TRUE(state.holdings.empty());
  KVSTradeReset();
}

}  // namespace
