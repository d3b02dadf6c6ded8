// The reports' value functions: prices rounded to a symbol's decimals and back, the broker's result codes, the
// sales-menu kinds, the text inside a markup value and the page indicator.

#include <string>

#include <gtest/gtest.h>

#include "config/ValueTests.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "trade/ReportValues.h"

TEST(ReportValuesTest, PricesRoundHalfAwayFromZeroToTheSymbolsDecimals) {
  struct Row {
    int decimals;
    double x;
    int scaled;
  };
  const Row kRows[] = {{0, 10.5, 11}, {0, -10.5, -11}, {0, 10.4, 10}, {0, -10.4, -10}, {2, 0, 0},
                       {2, 12.346, 1235}, {2, -12.344, -1234}, {2, 99.999, 10000}, {3, 1.0006, 1001}};
  for (const Row& row : kRows) {
    CStockAttr attr("2330.TW", 1, 1);
    attr.SetDecimalPt(row.decimals);
    EXPECT_EQ(ToScaledPrice(&attr, row.x), row.scaled) << row.x << " at " << row.decimals;
  }
  EXPECT_EQ(ToScaledPrice(nullptr, 10.9), 10) << "without an attribute, truncated";
  // A price's text at the symbol's decimals, rounded the same way; a symbol unknown gives two decimals.
  struct Text {
    int decimals;  // -1: no attribute
    double x;
    const char* text;
  };
  const Text kTexts[] = {{2, 58.1, "58.10"}, {2, 10.005, "10.01"}, {0, 10.5, "11"}, {3, -1.0006, "-1.001"},
                         {-1, 3.14159, "3.14"}, {-1, 7, "7.00"}};
  for (const Text& row : kTexts) {
    CStockAttr attr("2330.TW", 1, 1);
    attr.SetDecimalPt(row.decimals);
    EXPECT_EQ(FormatPriceText(row.x, row.decimals >= 0 ? &attr : nullptr), row.text) << row.x << " at " << row.decimals;
  }
  CStockAttr attr("2330.TW", 1, 1);
  attr.SetDecimalPt(2);
  EXPECT_DOUBLE_EQ(FromScaledPrice(&attr, 1001), 10.01);
  EXPECT_DOUBLE_EQ(FromScaledPrice(nullptr, 1001), 1001);
}

TEST(ReportValuesTest, CodesKindsAndMarkupByTheirWholeText) {
  struct Code {
    const char* text;
    int kind;
  };
  const Code kCodes[] = {{"F022", 1}, {"F030", 2}, {"F031", 3}, {"F040", 4}, {"Q011", 5},
                         {"F0221", 0}, {"f022", 0}, {"", 0}, {" F022", 0}};
  for (const Code& code : kCodes) EXPECT_EQ(ClassifyResultCode(code.text), code.kind) << code.text;
  const Code kMenus[] = {{"ZEP", kSalesMenuZep}, {"RUMB", kSalesMenuRumb}, {"", kSalesMenuOther},
                         {"rumb", kSalesMenuOther}, {"ZEPX", kSalesMenuOther}};
  for (const Code& menu : kMenus) EXPECT_EQ(SalesMenuKindOf(menu.text), menu.kind) << menu.text;
  int kind = 7;
  GetSalesMenuKind(kind);
  EXPECT_EQ(kind, 7) << "no login: the value cannot be read and the kind stays";
  struct Markup {
    const char* text;
    const char* inner;
  };
  const Markup kMarkups[] = {{"<NetRule>1</NetRule>", "1"}, {"plain", "plain"}, {"a>b", "b"}, {"x<y>z<w", "z"},
                             {"", ""}};
  for (const Markup& m : kMarkups) EXPECT_EQ(StripMarkup(m.text), m.inner) << m.text;
}

TEST(ReportValuesTest, ThePageIndicatorCountsPagesOfTheScrollBar) {
  struct Row {
    int position, page, maximum;
    const char* text;
  };
  const Row kRows[] = {{0, 20, 45, "1/3"}, {1, 20, 45, "2/3"}, {20, 20, 45, "2/3"}, {21, 20, 45, "3/3"},
                       {0, 0, 45, "1/1"}};
  for (const Row& row : kRows) {
    SCROLLINFO info;
    info.nPos = row.position;
    info.nPage = static_cast<UINT>(row.page);
    info.nMax = row.maximum;
    EXPECT_EQ(GetPageText(&info), row.text) << row.position << " " << row.page;
  }
  EXPECT_EQ(GetPageText(nullptr), "1/1") << "no vertical scroll bar";
}

TEST(ReportValuesTest, ATradePriceAtTheKeysLimits) {
  CStockAttr attr("2330.TW", 1, 1);
  attr.SetDecimalPt(2);
  struct Row {
    const char* name;
    bool valid;
    int price, upper, lower;
    BOOL atUpper, atLower;
  };
  const int m = kMissingInt;
  const Row kRows[] = {
      {"at the upper limit", true, 6600, 6600, 5400, TRUE, FALSE},
      {"at the lower limit", true, 5400, 6600, 5400, FALSE, TRUE},
      {"between them", true, 6000, 6600, 5400, FALSE, FALSE},
      {"no trade price", true, m, 6600, 5400, FALSE, FALSE},
      {"a price of 0 is none", true, 0, 0, 0, FALSE, FALSE},
      {"a limit that is no price, and no symbol table to ask", true, 6600, m, m, FALSE, FALSE},
      {"a quote not valid asks the symbol table, which is not there", false, 6600, 6600, 5400, FALSE, FALSE},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CStockKey key(attr);
    key.SetQuoteValid(row.valid ? TRUE : FALSE);
    key.SetField(kFieldLast, row.price);
    key.SetField(kFieldLimitUp, row.upper);
    key.SetField(kFieldLimitDown, row.lower);
    EXPECT_EQ(IsAtUpperLimit(&key), row.atUpper);
    EXPECT_EQ(IsAtLowerLimit(&key), row.atLower);
  }
  EXPECT_FALSE(IsAtUpperLimit(nullptr));
  EXPECT_FALSE(IsPriceAtUpperLimit(&attr, 66.0)) << "no symbol table to ask";
  EXPECT_FALSE(IsPriceAtLowerLimit(nullptr, 54.0));
}

// An account summary's two columns of whole amounts, each in its order, under the login's net rule: the rule 1
// turns the last two amounts of each column the other way round in the record itself, any other rule or a login
// without one leaves them.
TEST(ReportValuesTest, TheAccountSummarysColumnsFollowTheLoginsNetRule) {
  AccountSummaryAmounts amounts{};
  // Amount i is 100 × (i + 1) and a fraction that rounds it up for the even ones, down for the odd ones.
  for (size_t i = 0; i < amounts.size(); ++i) amounts[i] = 100.0 * static_cast<double>(i + 1) + (i % 2 == 0 ? 0.6 : 0.4);
  struct Row {
    const char* netRule;  // the login's user information, null: none set
    std::vector<std::string> first;
    std::vector<std::string> second;
  };
  const Row kRows[] = {
      {nullptr, {"701", "101", "901", "301", "1101", "501"}, {"800", "200", "1000", "400", "1200", "600"}},
      {"<NetRule>0</NetRule>", {"701", "101", "901", "301", "1101", "501"}, {"800", "200", "1000", "400", "1200", "600"}},
      {"<NetRule>1</NetRule>", {"701", "101", "901", "301", "-1101", "-501"}, {"800", "200", "1000", "400", "-1200", "-600"}},
      {"<NetRule>2</NetRule>", {"701", "101", "901", "301", "1101", "501"}, {"800", "200", "1000", "400", "1200", "600"}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.netRule != nullptr ? row.netRule : "no rule");
    KVSTestReset();
    if (row.netRule != nullptr) {
      ASSERT_TRUE(KVSSetUserInfo(KVS_USER_BY_KEY, row.netRule, "NetRule"));
    }
    AccountSummaryAmounts record = amounts;
    std::vector<std::string> first{"stale"}, second;
    EXPECT_TRUE(FormatAccountAmounts(record, first, second));
    EXPECT_EQ(first, row.first);
    EXPECT_EQ(second, row.second);
    const bool negated = row.first[4][0] == '-';
    EXPECT_EQ(record[10], negated ? -amounts[10] : amounts[10]) << "the record keeps the sign it was written with";
    EXPECT_EQ(record[0], amounts[0]);
  }
  KVSTestReset();
}

// A key's cells: the value and the text the key gives it, the missing text (string 39128) without a key or a
// value, a price that is no price for its symbol's type missing too, and the day volume grouped by thousands.
TEST(ReportValuesTest, AKeysCellsTakeItsValuesOrTheMissingText) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const ReportCell missing = MissingReportCell();
  EXPECT_EQ(missing.value, kMissingValue);
  EXPECT_EQ(missing.text, LoadString(39128));
  ASSERT_FALSE(missing.text.empty());
  for (auto cell : {GetChangeCell, GetChangeRatioCell, GetPriceCell, GetVolumeCell}) {
    const ReportCell none = cell(nullptr);
    EXPECT_EQ(none.value, kMissingValue);
    EXPECT_EQ(none.text, missing.text);
  }
  struct Row {
    const char* name;
    int symbolType, subType;
    int field, value;  // kMissingValue: the field not set
    const char* text;
    ReportCell (*cell)(const CStockKey*);
    bool present;
  };
  const Row kRows[] = {
      {"a fall", 1, 0, kFieldChange, -50, "-0.50", GetChangeCell, true},
      {"no change", 1, 0, kFieldChange, 0, "0.00", GetChangeCell, true},
      {"change not set", 1, 0, kFieldChange, kMissingValue, "", GetChangeCell, false},
      {"a ratio", 1, 0, kFieldChangeRatio, 125, "1.25%", GetChangeRatioCell, true},
      {"a price", 1, 0, kFieldLast, 5810, "58.10", GetPriceCell, true},
      {"a stock's price of 0", 1, 0, kFieldLast, 0, "0", GetPriceCell, false},
      {"a spread's price below 0", 6, 1, kFieldLast, -25, "-0.25", GetPriceCell, true},
      {"a future's price below 0", 6, 0, kFieldLast, -25, "-0.25", GetPriceCell, false},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CStockKey key(CStockAttr("2330.TW", 0, row.symbolType, row.subType));
    if (row.value != kMissingValue) key.SetField(row.field, row.value, row.text);
    const ReportCell cell = row.cell(&key);
    EXPECT_EQ(cell.value, row.present ? row.value : kMissingValue);
    EXPECT_EQ(cell.text, row.present ? std::string(row.text) : missing.text);
  }
  // A key that has brought no unit yet counts its volume in units of 1.
  CStockKey volume(CStockAttr("2330.TW", 0, 1, 0));
  volume.SetField(kFieldTotalVolume, 12345678);
  const ReportCell day = GetVolumeCell(&volume);
  EXPECT_EQ(day.value, 12345678);
  EXPECT_EQ(day.text, "12,345,678");
}
