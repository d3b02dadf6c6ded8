#include <gtest/gtest.h>

#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"

namespace {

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
