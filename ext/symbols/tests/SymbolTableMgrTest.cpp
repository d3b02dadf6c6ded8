/*
 * Checks symbol lookups in a table that answers from what it was fed and otherwise from the static
 * quote store. A lookup takes either a full ID or a symbol part, optionally with an exchange, and
 * the attribute wanted decides what is returned. A symbol part must fit exactly one symbol;
 * otherwise the lookup fails. Tests that fill the store clear it first and last, since it is
 * shared by the whole program.
 */
#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SpreadTable.h"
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
  // The symbol part and the exchange together name 2330.TW. Without an exchange, as in the next
  // lookup, the part is accepted because just one symbol has it.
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
  // A known symbol without the attribute fails in the same way as an unknown symbol.
  EXPECT_FALSE(table.LookUpSymbolGetValue(kSymAttrCategory, "1101.TW", "", &value));
  EXPECT_FALSE(table.LookUpSymbolGetValue(kSymAttrCategory, "9999.TW", "", &value));
}

TEST(SymbolTableMgrTest, SplitsAtTheLastDotAndKeepsAuthorisations) {
  CSymbolTableMgr table;
  std::string symbol, exchange;
  // Splitting at the first dot would give "A" and "B.TW" instead.
  EXPECT_TRUE(table.GetSymbolAndExchID("A.B.TW", symbol, exchange));
  EXPECT_EQ(symbol, "A.B");
  EXPECT_EQ(exchange, "TW");
  // Nothing stands before the dot, so the split fails, but the symbol still receives the whole
  // text.
  EXPECT_FALSE(table.GetSymbolAndExchID(".TW", symbol, exchange));
  EXPECT_EQ(symbol, ".TW");
  table.SetAuthorizedExch("TW", TRUE);
  EXPECT_TRUE(table.IsAuthorizedExch("TW"));
  table.SetAuthorizedExch("TW", FALSE);
  EXPECT_FALSE(table.IsAuthorizedExch("TW"));
  table.InitAuthorizedExch({"TF", "TE"});
  EXPECT_TRUE(table.IsAuthorizedExch("TF"));
  table.InitAuthorizedExch({"TW"});
  EXPECT_FALSE(table.IsAuthorizedExch("TF")) << "a later login's entitlements replace the earlier";
}

// The program's table is not fed symbol by symbol: the market's symbols answer for themselves, and what the table
// was fed wins over the market.
TEST(SymbolTableMgrTest, ReadsTheMarketsSymbolsItWasNotFed) {
  CQuoteStore::Clear();
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330", "TSMC"), CStockAttr("2330.TW", 1, 1));
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "1101.TW", "1101", "Cement"), CStockAttr("1101.TW", 1, 1));
  CStockAttr hk("1101.HK", 7, 1);
  hk.SetDecimalPt(3);
  hk.SetSpreadTable(kSpreadTableHkStock);
  CQuoteStore::AddSymbol(SymbolRecord::Make(7, "1101.HK", "1101", "Cement"), hk);
  CSymbolTableMgr table;
  // Fed to the table alone. Its exchange is set to XX, unlike the TW in its ID, so the answer
  // shows which source was used.
  table.AddSymbol("0050.TW", "ETF");
  table.SetString("0050.TW", kSymAttrExchange, "XX");
  std::string out;
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpName, "2330", "TW", out), 1);
  EXPECT_EQ(out, "TSMC");
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpID, "2330", "", out), 1);
  EXPECT_EQ(out, "2330.TW");
  EXPECT_EQ(table.LookUpSymbolGetString(kSymAttrExchange, "2330.TW", "", out), 1);
  EXPECT_EQ(out, "TW");
  EXPECT_EQ(table.LookUpSymbolGetString(kSymAttrExchange, "0050.TW", "", out), 1);
  EXPECT_EQ(out, "XX") << "the fed text";
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpID, "1101", "", out), 0) << "two exchanges: ambiguous";
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpName, "9999.TW", "", out), 0);
  // A comma-separated list is not split into IDs: it matches no symbol, even though both of its
  // parts are known.
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpName, "2330.TW,1101.TW", "", out), 0);
  int type = 0;
  EXPECT_TRUE(table.LookUpSymbolGetValue(kSymbolFieldType, "1101.HK", "", &type));
  // This is the symbol type, the third constructor argument above, not the market number 7.
  EXPECT_EQ(type, 1);
  // Its decimals and tick-size rule, which the alert list's prices show by.
  int decimals = 0, rule = 0;
  EXPECT_TRUE(table.LookUpSymbolGetValue(kSymbolFieldDecimals, "1101.HK", "", &decimals));
  EXPECT_TRUE(table.LookUpSymbolGetValue(kSymbolFieldSpreadRule, "1101.HK", "", &rule));
  EXPECT_EQ(decimals, 3);
  EXPECT_EQ(rule, kSpreadTableHkStock);
  EXPECT_FALSE(table.LookUpSymbolGetValue(kSymAttrCategory, "1101.HK", "", &type)) << "no such market attribute";
  std::string id;
  // Two symbols share this name. The HK one wins although it was added last, so the order of
  // adding doesn't matter.
  EXPECT_TRUE(table.LookUpNameGetSymbolID("Cement", id));
  EXPECT_EQ(id, "1101.HK") << "the first in id order";
  CQuoteStore::Clear();
  // The table keeps no copy of the market's symbols: once the store is cleared, a name found
  // earlier is gone.
  EXPECT_EQ(table.LookUpSymbolGetString(kSymLookUpName, "2330.TW", "", out), 0);
}

}  // namespace
