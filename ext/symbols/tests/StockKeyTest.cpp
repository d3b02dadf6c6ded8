#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/QuoteStore.h"

#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"

namespace {

QuoteFields StockKeyTestTick(int price) {
  QuoteFields tick;
  tick[48].number = price;
  return tick;
}

std::vector<int> StockKeyTestPrices(const CStockKey& key, int frequency) {
  std::vector<int> prices;
  std::string text;
  for (int i = 0; i < key.GetTickCurrentIndex(frequency); ++i)
    prices.push_back(key.GetTickFieldString(frequency, i, 48, text));
  return prices;
}

// A bound key takes only the store's new ticks, yet always ends up with exactly the store's series: after growth,
// after the series was replaced by one of the same or another length, and after the store started again.
TEST(StockKeyTest, UpdateTickFollowsTheStoreThroughGrowthAndReplacement) {
  const std::string id = "2330.TW";
  const auto addSymbol = [&] {
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "2330", id), CStockAttr(id, 1, 1));
  };
  const auto add = [&](std::initializer_list<int> prices) {
    for (int p : prices) CQuoteStore::AddTick(id, 1, StockKeyTestTick(p));
  };
  const struct {
    const char* what;
    std::function<void()> change;
    std::vector<int> expected;
  } cases[] = {
      {"grown by two", [&] { add({4, 5}); }, {1, 2, 3, 4, 5}},
      {"nothing new", [] {}, {1, 2, 3}},
      {"replaced, same length", [&] { CQuoteStore::ClearTicks(id, 1); add({7, 8, 9}); }, {7, 8, 9}},
      {"replaced, longer", [&] { CQuoteStore::ClearTicks(id, 1); add({7, 8, 9, 10}); }, {7, 8, 9, 10}},
      {"cleared", [&] { CQuoteStore::ClearTicks(id, 1); }, {}},
      {"store started again", [&] { CQuoteStore::Clear(); addSymbol(); add({6, 6, 6, 6}); }, {6, 6, 6, 6}},
  };
  for (const auto& c : cases) {
    CQuoteStore::Clear();
    addSymbol();
    add({1, 2, 3});
    CStockKey key;
    ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
    ASSERT_TRUE(key.UpdateTick(1, 0, 0));
    ASSERT_EQ(StockKeyTestPrices(key, 1), (std::vector<int>{1, 2, 3}));
    c.change();
    ASSERT_TRUE(key.UpdateTick(1, 0, 0)) << c.what;
    EXPECT_EQ(StockKeyTestPrices(key, 1), c.expected) << c.what;
    int count = -1;
    ASSERT_TRUE(CQuoteStore::GetTickCount(id, 1, count));
    EXPECT_EQ(count, static_cast<int>(c.expected.size())) << c.what;
  }
  // A tick the key took outside the store makes it read the store's series whole again.
  CStockKey key;
  ASSERT_TRUE(key.Setup(id, 0, nullptr, "", 0, 0));
  ASSERT_TRUE(key.UpdateTick(1, 0, 0));
  key.AddTick(1, StockKeyTestTick(99));
  ASSERT_TRUE(key.UpdateTick(1, 0, 0));
  EXPECT_EQ(StockKeyTestPrices(key, 1), (std::vector<int>{6, 6, 6, 6}));
  EXPECT_FALSE(CStockKey().UpdateTick(1, 0, 0));
  CQuoteStore::Clear();
}

TEST(StockKeyTest, FieldsAreMissingUntilFedAndKeepTheirTexts) {
  CStockKey key(CStockAttr("2330", 1, 1));
  std::string text = "stale";
  EXPECT_EQ(key.GetField(6), kMissingInt);
  EXPECT_EQ(key.GetFieldString(6, text, 0), kMissingInt);
  EXPECT_EQ(text, "");
  key.SetField(6, 5120);
  key.SetField(1, 0, "2330.TW");
  EXPECT_EQ(key.GetFieldString(6, text, 0), 5120);
  EXPECT_EQ(text, "5120");
  EXPECT_EQ(key.GetFieldString(1, text, 0), 0);
  EXPECT_EQ(text, "2330.TW");
  key.ClearField(6);
  EXPECT_EQ(key.GetField(6), kMissingInt);
  EXPECT_EQ(key.GetAttr().GetID(), "2330");
  EXPECT_LT(key.GetAttr().GetHeaderSize(), 0);
}

TEST(StockKeyTest, TradeTimesOutsideTheFourSessionsAreMissing) {
  CStockKey key;
  key.SetTradeTime(0, 9001330);
  key.SetTradeTime(4, 1);
  EXPECT_EQ(key.GetTradeTime(0), 9001330);
  EXPECT_EQ(key.GetTradeTime(1), kMissingInt);
  EXPECT_EQ(key.GetTradeTime(4), kMissingInt);
  EXPECT_EQ(key.GetTradeTime(-1), kMissingInt);
}

TEST(StockKeyTest, InformationListsAreSharedByEveryKeyAndRemovable) {
  CStockKey::SetInfoArray(kInfoSymbolCategories, {{"1", "A"}, {"45", "B"}});
  CStockKey a, b;
  ASSERT_EQ(a.GetInfoArray(kInfoSymbolCategories).size(), 2u);
  EXPECT_EQ(b.GetInfoArray(kInfoSymbolCategories)[1][0], "45");
  EXPECT_TRUE(a.GetInfoArray(kInfoTable).empty());
  CStockKey::SetInfoArray(kInfoSymbolCategories, {});
  EXPECT_TRUE(b.GetInfoArray(kInfoSymbolCategories).empty());
}

TEST(StockKeyTest, TitleManagerFieldTableFollowsTheFileOrder) {
  CKVTitleMgr mgr;
  ASSERT_TRUE(mgr.LoadText("<TitleLists><Field ID='17' Text='a'/><Field ID='3' Text='b'/><Field ID='9' Text='c'/>"
                           "</TitleLists>"));
  ASSERT_EQ(mgr.GetFieldCount(), 3);
  EXPECT_EQ(mgr.GetFieldID(0), 17);
  EXPECT_EQ(mgr.GetFieldID(2), 9);
  EXPECT_EQ(mgr.GetFieldID(3), -1);
  EXPECT_FALSE(mgr.LoadText("<x"));
  EXPECT_EQ(mgr.GetFieldCount(), 0);
}

TEST(StockKeyTest, StaticKeysKnowOnlyRegisteredSymbols) {
  CStaticKey::Register(CStockAttr("6999.TW", 1, 12), "V1,V2");
  std::string text;
  CStaticKey known("6999.TW");
  EXPECT_EQ(known.GetFieldString(1, text), 0);
  EXPECT_EQ(text, "6999.TW");
  EXPECT_EQ(known.GetExtAttrField(), "V1,V2");
  EXPECT_EQ(known.GetAttr().GetSymbolType(), 12);
  EXPECT_EQ(CStaticKey("1234.TW").GetFieldString(1, text), kMissingInt);
  CStaticKey::ClearAll();
  EXPECT_EQ(CStaticKey("6999.TW").GetFieldString(1, text), kMissingInt);
}

}  // namespace
