#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ta/TAFactory.h"
#include "ta/TAIndexArgumentTable.h"
#include "ta/tests/TestSupport.h"
#include "testsupport/TempFolder.h"
#include "testsupport/TempFolder.h"

namespace {

// The titles of the indicators that chart another symbol or an information-table entry come from the symbol
// table and the information tables.
TEST(ChipNamesTest, TitlesFromTheSymbolAndInformationTables) {
  TempFolder folder("chip_names");
  CreateStockMgr();
  ASSERT_TRUE(g_pStockMgr->CreateHidden("ChipNamesStockMgr"));
  ASSERT_TRUE(g_pStockMgr->Init(folder.Path()));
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
}

// The value labels' short form: the big players' first line keeps only its suffix, the information-table
// indicators share one title; the other lines and indicators keep their names. No bars are needed for names.
TEST(ChipNamesTest, ShortFormTitles) {
  TempFolder strings;
  strings.Write("res/strings/TW.txt",
                "41153\t買賣超\n41154\t合計\n41155\t買賣超(張)\n44133\t外資\n44141\t營收\n62901\t指標\n");
  ASSERT_TRUE(kvRCFileInitFromFolder(strings.Path() + "/res", "TW"));
  CStockKey::SetInfoArray(8, {{"TW-", "x", "GDP", "生產毛額"}});
  CStockKey::SetInfoArray(10, {{"", "x", "GOLD", "黃金"}});
  struct Row {
    int id;
    const char* text;
    int line;
    int symbolType;
    const char* full;
    const char* shortForm;
  };
  const Row kRows[] = {
      {5, "", 0, 1, "外資買賣超", "買賣超"},  {5, "", 0, 2, "外資買賣超(張)", "買賣超(張)"},
      {5, "", 1, 1, "合計", "合計"},           {38, "GDP", 0, 1, "TW-生產毛額", "指標"},
      {39, "GOLD", 0, 1, "黃金", "指標"},       {13, "", 0, 1, "營收", "營收"},
  };
  TestOwner owner;
  for (const Row& row : kRows) {
    const TACalculatorPtr calc = CreateIndicator(row.id, 1, 1, 0, 0, 0, row.text, {1, 1, 1, 1}, &owner);
    ASSERT_TRUE(calc) << row.id;
    CTASymbolInfo attr;
    attr.symbolType = row.symbolType;
    for (int flag : {0, 1}) {
      std::vector<std::string> cells(4 * 8);
      ASSERT_GT(calc->FormatValueLabel(&attr, 0, 2, 0, cells.data(), flag, false), row.line) << row.id;
      EXPECT_EQ(cells[static_cast<size_t>(4 * row.line)], flag != 0 ? row.shortForm : row.full)
          << row.id << " line " << row.line << " type " << row.symbolType << " flag " << flag;
    }
  }
  for (int table : {8, 10}) CStockKey::SetInfoArray(table, {});
  kvRCFileFini();
}

}  // namespace
