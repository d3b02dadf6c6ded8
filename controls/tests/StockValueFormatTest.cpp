/*
 * Checks the functions that turn quote figures into display text, the chart and volume label
 * formatters, the lookup of information names, and small id and text helpers. Most tests seed the
 * output with a marker such as "old" or "kept", so a call that should write nothing can be told
 * from one that writes. Raw values are passed directly, through a symbol attribute, or through a
 * key whose fields supply reference and scale. The static keys, information tables and symbol
 * table source outlive a single call, so the tests that fill them also empty them before they end.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorRules.h"
#include "config/ValueTests.h"
#include "controls/StockValueFormat.h"
#include "controls/TextHelpers.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"

namespace {

// One call and its two results. The outValue is the figure read back from the printed text, so it
// carries the rounding of the text: 12345 prints as "1.23" and reads back as 12300.
struct StockCase {
  const char* name;
  int type, subType, field;
  double value, reference, scale;
  BOOL adaptive;
  const char* text;
  double outValue;
};

TEST(StockValueFormatTest, TextsAndReadBackByType) {
  // Scale goes in before printing and comes out again on reading back: type 2 with scale 2 turns
  // 12345 into 24690, prints "2.47" and returns 24700 / 2 = 12350. The rows around a limit come in
  // pairs: for type 3, field 51, a reference of 120000 still gives four decimals and 120001 gives
  // two. Types 17 and 1 cut the fraction instead of rounding it, so 42.9 becomes "42".
  const std::vector<StockCase> cases = {
      {"type 2 plain", 2, 0, 6, 12345, 0, 1, FALSE, "1.23", 12300},
      {"type 2 adaptive small", 2, 0, 6, 500, 0, 1, TRUE, "0.0500", 500},
      {"type 2 adaptive large", 2, 0, 6, 123456, 0, 1, TRUE, "12", 120000},
      {"type 2 adaptive middle", 2, 0, 6, 12345, 0, 1, TRUE, "1.23", 12300},
      {"type 2 zero", 2, 0, 6, 0, 0, 1, FALSE, "0", 0},
      {"type 3 field 51 small reference", 3, 0, 51, 98765, 120000, 1, FALSE, "9.8765", 98765},
      {"type 3 field 51 large reference", 3, 0, 51, 98765, 120001, 1, FALSE, "9.88", 98800},
      {"type 4 fixed field", 4, 0, 40, 98765, 0, 1, FALSE, "9.88", 98800},
      {"type 2 scale 2", 2, 0, 6, 12345, 0, 2, FALSE, "2.47", 12350},
      {"type 15 bond small", 15, 1, 6, 250000000, 100, 1, FALSE, "2.5000", 250000000},
      {"type 15 bond large", 15, 101, 6, 250000000, 1e9, 1, FALSE, "2.50", 250000000},
      {"type 15 units", 15, 3, 6, 15500, 0, 1, FALSE, "15.5K", 15500},
      {"type 16 lots", 16, 1, 6, 1234, 0, 1, FALSE, "1234", 1234},
      {"type 16 units", 16, 2, 6, 1234567, 0, 1, FALSE, "1.23M", 1230000},
      {"type 16 by scale", 16, 501, 22, 30000, 0, 2, FALSE, "30K", 15000},
      {"type 16 missing scale", 16, 5, 22, 30000, 0, 0, FALSE, "--", 0},
      {"type 17 zero", 17, 0, 6, 0, 0, 1, FALSE, "0", 0},
      {"type 17", 17, 0, 6, 42.9, 0, 1, FALSE, "42", 42},
      {"type 31 millions", 31, 0, 6, 2500000, 0, 1, FALSE, "2", 2000000},
      {"type 32 negative", 32, 0, 6, -5, 0, 1, FALSE, "--", 0},
      {"type 12 plain field", 12, 0, 6, 77, 0, 1, FALSE, "77", 77},
      {"type 12 missing scale", 12, 0, 22, 5, 0, 0, FALSE, "--", 0},
      {"other type", 1, 0, 6, 5120.7, 0, 1, FALSE, "5120", 5120},
  };
  for (const StockCase& c : cases) {
    SCOPED_TRACE(c.name);
    // No row expects "old" or -1, so a branch that forgets to write either output fails here.
    std::string text = "old";
    double out = -1;
    FormatStockValue("X.TW", c.type, c.subType, text, c.value, c.field, c.reference, c.scale, &out, c.adaptive);
    EXPECT_EQ(text, c.text);
    // The value is rebuilt from decimal text by floating-point arithmetic, so it is compared with
    // a tolerance.
    EXPECT_NEAR(out, c.outValue, 1e-6);
  }
}

TEST(StockValueFormatTest, MissingValuesWriteNothing) {
  // Besides the named constant, far too large and far too negative numbers also count as missing;
  // both outputs must stay as the caller left them.
  for (double missing : {kMissingDouble, 1e20, -3e9}) {
    std::string text = "old";
    double out = 7;
    FormatStockValue("X", 2, 0, text, missing, 6, 0, 1, &out, FALSE);
    EXPECT_EQ(text, "old");
    EXPECT_EQ(out, 7);
  }
  // Rows that print "--" first keep it for a missing scaled value and say so through the out value.
  std::string text = "old";
  double out = 7;
  // Here 5 × 1e12 gives the missing scaled value. The out value is then kMissingDouble, unlike the
  // zero-scale rows of the table above, which print the same "--" but return 0.
  FormatStockValue("X", 15, 1, text, 5, 6, 0, 1e12, &out, FALSE);
  EXPECT_EQ(text, "--");
  EXPECT_EQ(out, kMissingDouble);
  // Fields 13, 51 and 52 of type 12 keep the caller's text.
  text = "keep";
  // The out pointer may be null when the caller wants no read-back.
  FormatStockValue("X", 12, 0, text, 5, 51, 0, 1, nullptr, FALSE);
  EXPECT_EQ(text, "keep");
}

TEST(StockValueFormatTest, EmergingStocksUseTheirOwnFormatWhenKnown) {
  CStockAttr attr("6999.TW", 1, 12);
  attr.SetEMGDecimals(3);
  // The formatter receives just the id, so the decimals have to be found through this
  // registration. With three of them 12345 reads "12.345"; the unregistered 7777.TW below leaves
  // the text alone.
  CStaticKey::Register(attr);
  std::string text = "old";
  double out = -1;
  FormatStockValue("6999.TW", 12, 0, text, 12345, 22, 0, 1000, &out, FALSE);
  EXPECT_EQ(text, "12.345");
  // This branch gives no read-back: the out value is set to 0 although a text was written.
  EXPECT_EQ(out, 0);
  text = "old";
  FormatStockValue("7777.TW", 12, 0, text, 12345, 22, 0, 1000, &out, FALSE);
  EXPECT_EQ(text, "old");
  // The registry is static, so the entry would otherwise stay visible to later tests.
  CStaticKey::ClearAll();
}

TEST(StockValueFormatTest, KeysSupplyReferenceAndScale) {
  CStockKey key(CStockAttr("2330.TW", 1, 3));
  // Field 13 acts as the reference and 128 as the scale, so the result matches the table row with
  // reference 120000.
  key.SetField(13, 120000);
  key.SetField(128, 1);
  std::string text;
  FormatStockField(&key, text, 98765, 51, nullptr, FALSE);
  EXPECT_EQ(text, "9.8765");
  text = "kept";
  FormatStockField(nullptr, text, 98765, 51, nullptr, FALSE);
  EXPECT_EQ(text, "kept");
  // For type 3 the unit is 10000 whatever field 128 holds (1 here); the type 1 key below takes it
  // from that field.
  EXPECT_EQ(GetTradeUnit(&key), 10000);
  CStockKey stock(CStockAttr("2330.TW", 1, 1));
  stock.SetField(128, 1000);
  EXPECT_EQ(GetTradeUnit(&stock), 1000);
}

// A key fed only part of its quote has no base (13) and no unit (128) yet: its figures read as single units, not as
// the product of the missing value.
TEST(StockValueFormatTest, KeyWithoutBaseOrUnitCountsSingleUnits) {
  CStockKey bare(CStockAttr("2330.TW", 1, 1));
  CStockKey full(CStockAttr("2330.TW", 1, 1));
  full.SetField(13, 0);
  full.SetField(128, 1);
  for (int field : {51, 52, 6}) {
    std::string bareText, fullText;
    FormatStockField(&bare, bareText, 4321, field, nullptr, FALSE);
    FormatStockField(&full, fullText, 4321, field, nullptr, FALSE);
    EXPECT_FALSE(bareText.empty()) << field;
    // A "--" would also be a non-empty text, so the dash is ruled out separately.
    EXPECT_EQ(bareText.find('-'), std::string::npos) << field << ": " << bareText;
    EXPECT_EQ(bareText, fullText) << field;
  }
}

TEST(StockValueFormatTest, TickChartTexts) {
  struct Row {
    int type, subType, field;
    double value, reference, scale;
    const char* text;
  };
  // Compared with FormatStockValue, several rows carry one more decimal (12345 gives "1.235", not
  // "1.23"), and the type 3 limit for field 51 lies at 30000 instead of 120000. Field 40 keeps two
  // decimals here too.
  const std::vector<Row> rows = {
      {2, 0, 6, 12345, 0, 1, "1.235"},          {3, 0, 51, 98765, 30000, 1, "9.87650"},
      {3, 0, 51, 98765, 30001, 1, "9.877"},     {2, 0, 40, 12345, 0, 1, "1.23"},
      {2, 0, 6, 0, 0, 1, "0"},                  {15, 1, 6, 0, 0, 1, "0.0000"},
      {15, 1, 6, 250000000, 1e9, 1, "2.500"},   {15, 3, 6, 15000, 0, 1, "15K"},
      {16, 1, 6, 12, 0, 1, "12.0"},             {17, 0, 6, 0, 0, 1, "0"},
      {17, 0, 6, 3, 0, 1, "3.0"},               {31, 0, 6, -1, 0, 1, "--"},
      {1, 0, 6, 5.25, 0, 2, "10.5"},
  };
  for (const Row& r : rows) {
    std::string text;
    FormatTickChartValue(r.type, r.subType, text, r.value, r.field, r.reference, r.scale);
    EXPECT_EQ(text, r.text) << r.type << "/" << r.subType << " " << r.value;
  }
}

TEST(StockValueFormatTest, ScaleAndVolumeLabelsBySymbol) {
  std::string text;
  CStockAttr future("TXF", 2, 3);
  const double low = 100000, step = 500;
  // The label is cut, not rounded: 12.3456 gives "12.34". Low, high and step may each be null, as
  // the calls below show.
  FormatScaleValueFor(&future, 123456, &low, nullptr, &step, text, FALSE, FALSE);
  EXPECT_EQ(text, "12.34");
  CStockAttr stock("2330", 1, 1);
  const double high = 9000000, bigStep = 1000000;
  FormatScaleValueFor(&stock, 2400000, nullptr, &high, &bigStep, text, TRUE, FALSE);
  EXPECT_EQ(text, "2.4M");
  CStockAttr emerging("6999", 1, 12);
  FormatScaleValueFor(&emerging, 0, nullptr, nullptr, nullptr, text, FALSE, FALSE);
  EXPECT_EQ(text, "0");
  FormatScaleValueFor(&emerging, 1.5, nullptr, nullptr, nullptr, text, FALSE, FALSE);
  EXPECT_EQ(text, "1.50");
  text = "kept";
  FormatScaleValueFor(nullptr, 1, nullptr, nullptr, nullptr, text, FALSE, FALSE);
  EXPECT_EQ(text, "kept");
  CStockAttr fund("F", 1, 16, 2);
  // The volume is multiplied by the unit first: 1500 × 10 = 15000, shown as "15K".
  FormatVolumeFor(&fund, 1500, 0, 10, text);
  EXPECT_EQ(text, "15K");
  // Without a step no suffix applies.
  FormatVolumeFor(&stock, 2400, 10000000, 1000, text);
  EXPECT_EQ(text, "2400000");
  // A future's amount in units of ten thousand once its range reaches the threshold.
  FormatVolumeFor(&future, 5, 3, 10000, text);
  // 5 × 10000 = 50000, which is 5 units of ten thousand.
  EXPECT_EQ(text, "5");
}

TEST(StockValueFormatTest, InformationNames) {
  // An entry holds a prefix, a second text, then code and name. The empty first entry must be
  // skipped rather than indexed.
  CStockKey::SetInfoArray(kInfoTable, {{}, {"Z-", "x", "Z9"}});
  EXPECT_EQ(GetFirstFinanceInfoName(), "Z9");  // the first entry with texts
  EXPECT_EQ(GetFirstInfoName(3), "");
  CStockKey::SetInfoArray(kInfoTable, {{"P-", "x", "A1", "Alpha"}, {"Q-", "x", "B2"}});
  EXPECT_EQ(GetFirstFinanceInfoName(), "A1");
  EXPECT_EQ(GetInfoName("A1"), "P-Alpha");
  // B2 has a code but no name after it, so the prefix is joined to "Undefined"; a code found in no
  // entry gives an empty text instead.
  EXPECT_EQ(GetInfoName("B2"), "Q-Undefined");
  EXPECT_EQ(GetInfoName("C3"), "");
  EXPECT_EQ(GetInfoNameOfType("C3", 7), "C3");
  EXPECT_EQ(GetInfoNameOfType("C3", 10), "C3");  // no table of kind 10
  CStockKey::SetInfoArray(10, {{"P-", "x", "A1", "Alpha"}});
  // A lookup by kind returns the bare name, without the "P-" prefix.
  EXPECT_EQ(GetInfoNameOfType("A1", 10), "Alpha");
  CStockKey::SetInfoArray(kInfoTable, {{"P-", "x"}});
  // An entry that stops before its code is rejected with an exception, unlike a wholly empty one.
  EXPECT_THROW(GetInfoName("A1"), std::invalid_argument);
  CStockKey::SetInfoArray(kInfoTable, {});
  CStockKey::SetInfoArray(10, {});
  // With no table at all the code itself comes back, whereas a filled table lacking the code gave
  // "".
  EXPECT_EQ(GetInfoName("A1"), "A1");
  EXPECT_EQ(GetFirstFinanceInfoName(), "");
}

TEST(StockValueFormatTest, SymbolIdsNormalise) {
  SetColorSymbolTableSource(nullptr);
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"ABCD.EF", "ABCD"}, {".EF", ""}, {"ABCD", "ABCD"}, {"A.B.C  ", "A.B"}};
  for (const auto& [in, out] : rows) {
    std::string s = in;
    // TRUE cuts at the last dot, after trailing blanks: "A.B.C  " becomes "A.B". FALSE trims the
    // blanks alone.
    NormalizeSymbolID(s, TRUE);
    EXPECT_EQ(s, out) << in;
  }
  std::string s = "ABCD.EF  ";
  NormalizeSymbolID(s, FALSE);
  EXPECT_EQ(s, "ABCD.EF");
  CSymbolTableMgr table;
  SetColorSymbolTableSource([&table] { return &table; });
  s = "2330.TW";
  NormalizeSymbolID(s, TRUE);
  EXPECT_EQ(s, "2330");
  // The source refers to the local table, so it must be withdrawn before that table is destroyed.
  SetColorSymbolTableSource(nullptr);
  std::string text = "kept";
  GetListSymbol(text, {"1101.TW", "2330.TW"}, 1, TRUE);
  EXPECT_EQ(text, "2330");
  // Index 3 is past the one-element list, so the text keeps the result of the previous call.
  GetListSymbol(text, {"1101.TW"}, 3, TRUE);
  EXPECT_EQ(text, "2330");
}

TEST(StockValueFormatTest, TextHelpers) {
  EXPECT_EQ(DoubleAmpersands("A&B&&C"), "A&&B&&&&C");
  std::string page;
  MakeHtmlPage("<title>t</title>", "<body>b</body>", page);
  EXPECT_EQ(page, "<html><head><title>t</title></head><body>b</body></html>");
  std::string text = "a-b-c";
  // The replacement contains the search text; the scan must go on behind what it inserted, or it
  // would never finish.
  EXPECT_EQ(ReplaceText(text, "-", "--"), 2);
  EXPECT_EQ(text, "a--b--c");
  // An empty search text replaces nothing.
  EXPECT_EQ(ReplaceText(text, "", "x"), 0);
}

}  // namespace
