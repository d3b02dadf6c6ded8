#include <gtest/gtest.h>

#include "ext/symbols/SymbolTableMgr.h"

namespace {

TEST(SymbolTableMgrTest, LooksUpByIdOrByUniqueSymbolPart) {
  CSymbolTableMgr table;
  table.AddSymbol("2330.TW", "TSMC");
  table.AddSymbol("1101.TW", "Cement");
  table.AddSymbol("1101.HK", "Other");
  table.SetValue("2330.TW", kSymAttrCategory, 24);
  table.SetString("2330.TW", kSymAttrExchange, "TW");
  std::string out;
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpName, "2330", "TW", out), 1);
  EXPECT_EQ(out, "TSMC");
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpID, "2330", "", out), 1);
  EXPECT_EQ(out, "2330.TW");
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpID, "1101", "", out), 0);  // two exchanges: ambiguous
  EXPECT_EQ(table.LookUpSymbolGetString(kSymAttrExchange, "2330.TW", "", out), 1);
  EXPECT_EQ(out, "TW");
  int value = 0;
  EXPECT_TRUE(table.LookUpSymbolGetValue(kSymAttrCategory, "2330.TW", "", &value));
  EXPECT_EQ(value, 24);
  EXPECT_FALSE(table.LookUpSymbolGetValue(kSymAttrCategory, "1101.TW", "", &value));
  EXPECT_FALSE(table.LookUpSymbolGetValue(kSymAttrCategory, "9999.TW", "", &value));
}

TEST(SymbolTableMgrTest, SplitsAtTheLastDotAndKeepsAuthorisations) {
  CSymbolTableMgr table;
  std::string symbol, exchange;
  EXPECT_TRUE(table.GetSymbolAndExchID("A.B.TW", symbol, exchange));
  EXPECT_EQ(symbol, "A.B");
  EXPECT_EQ(exchange, "TW");
  EXPECT_FALSE(table.GetSymbolAndExchID(".TW", symbol, exchange));
  EXPECT_EQ(symbol, ".TW");
  table.SetAuthorizedExch("TW", TRUE);
  EXPECT_TRUE(table.IsAuthorizedExch("TW"));
  table.SetAuthorizedExch("TW", FALSE);
  EXPECT_FALSE(table.IsAuthorizedExch("TW"));
}

}  // namespace
