/*
 * Fills the global stock manager's symbol table with a single symbol, then checks chart data and
 * built parameter text against it, so the manager has to exist before the first lookup.
 */
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "data/StockMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartParamText.h"
#include "testsupport/TempFolder.h"

namespace {

// Against the program's stock manager: its symbol table decides which symbols a K chart takes and what the
// compared-symbol indicator's text carries.
TEST(KChartSymbolTest, TheSymbolTableDecides) {
  TempFolder folder("kchart_symbols");
  CreateStockMgr();
  ASSERT_TRUE(g_pStockMgr->CreateHidden("KChartSymbolStockMgr"));
  ASSERT_TRUE(g_pStockMgr->Init(folder.Path()));
  g_pStockMgr->GetSymbolTableMgr()->AddSymbol("2330.TW", "台積電");
  // The 12 stored here under 110 is what the text built below carries after the comma,
  // "2330.TW,12".
  g_pStockMgr->GetSymbolTableMgr()->SetValue("2330.TW", 110, 12);

  CKChartModeData data;
  EXPECT_FALSE(data.SetSymbolID("9999.TW", FALSE, TRUE)) << "an unknown symbol is refused";
  EXPECT_TRUE(data.SetSymbolID("9999.TW", TRUE, TRUE)) << "unless forced";
  EXPECT_TRUE(data.SetSymbolID("2330.TW", FALSE, TRUE));
  // With 2330.TW already accepted, a refused 8888.TW shows as an unchanged symbol, while M_3_1
  // shows as chart type 3.
  data.SetParam("8888.TW;M_3_1", FALSE);
  std::string symbol;
  ASSERT_TRUE(data.GetSymbolID(symbol));
  EXPECT_EQ(symbol, "2330.TW") << "the parameter text's unknown symbol is refused, its tail still applies";
  EXPECT_EQ(data.GetMainParam(8)->GetChartType(), 3);

  struct Row {
    const char* param;
    const char* text;
  };
  const Row kRows[] = {{"2330.TW", "2330.TW,12"}, {"9999.TW", ""}, {"", ""}};
  for (const Row& row : kRows) {
    CKChartSubParam sub;
    sub.SetID(1, 37);
    sub.SetParam(row.param);
    EXPECT_EQ(BuildParamText(&sub, nullptr), row.text) << row.param;
  }

  // This call goes through g_pStockMgr, so it has to come before the manager is destroyed.
  g_pStockMgr->DestroyWindow();
  DestroyStockMgr();
}

}  // namespace
