#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/StockMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ta/TAFactory.h"
#include "ta/TAIndexArgumentTable.h"
#include "ta/tests/TestSupport.h"

namespace {

// The titles of the indicators that chart another symbol or an information-table entry come from the symbol
// table and the information tables.
TEST(ChipNamesTest, TitlesFromTheSymbolAndInformationTables) {
  char pattern[] = "/tmp/chip_names_XXXXXX";
  ASSERT_NE(mkdtemp(pattern), nullptr);
  CreateStockMgr();
  ASSERT_TRUE(g_pStockMgr->CreateHidden("ChipNamesStockMgr"));
  ASSERT_TRUE(g_pStockMgr->Init(pattern));
  g_pStockMgr->GetSymbolTableMgr()->AddSymbol("2330.TW", "台積電");
  CStockKey::SetInfoArray(8, {{"TW-", "x", "CPI", "物價指數"}, {"TW-", "x", "GDP", "生產毛額"}});
  CStockKey::SetInfoArray(10, {{"", "x", "GOLD", "黃金"}});
  CStockKey::SetInfoArray(11, {{"", "x", "ES", "標普期貨"}});
  CStockKey::SetInfoArray(24, {{"", "x", "CU", "銅"}});

  struct Row {
    int id;
    const char* text;
    const char* title;
  };
  const Row kRows[] = {
      {37, "2330.TW,5", "台積電"}, {37, "9999.TW", "9999.TW"}, {38, "GDP", "TW-生產毛額"}, {38, "NONE", ""},
      {39, "GOLD", "黃金"},        {40, "ES", "標普期貨"},     {46, "CU", "銅"},
  };
  TestOwner owner;
  for (const Row& row : kRows) {
    const TACalculatorPtr calc = CreateIndicator(row.id, 1, 1, 0, 0, 0, row.text, {1, 1, 1, 1}, &owner);
    ASSERT_TRUE(calc) << row.id;
    EXPECT_EQ(calc->GetName(0, 1), row.title) << row.id << " " << row.text;
  }
  // The default text of the index indicator follows the table's current first entry.
  CTAIndexArgument defaults;
  ASSERT_TRUE(GetDefaultIndicatorParams(38, defaults));
  EXPECT_EQ(defaults.m_text, "CPI");
  CStockKey::SetInfoArray(8, {{"TW-", "x", "GDP", "生產毛額"}});
  ASSERT_TRUE(GetDefaultIndicatorParams(38, defaults));
  EXPECT_EQ(defaults.m_text, "GDP");

  for (int table : {8, 10, 11, 24}) CStockKey::SetInfoArray(table, {});
  g_pStockMgr->DestroyWindow();
  DestroyStockMgr();
  std::filesystem::remove_all(pattern);
}

}  // namespace
