// The report rows' number and product cells: the caption's prefix, grouping, decimals and suffix, blank for 0 when
// asked, and products sorted by their keys.

#include <string>

#include <gtest/gtest.h>

#include "trade/AuthMatchReportItems.h"

TEST(AuthMatchReportItemsTest, ANumberShowsPrefixFirstAndSuffixLast) {
  struct Row {
    const char* name;
    double value;
    int decimals;
    const char* suffix;
    const char* prefix;
    bool blank;
    const char* caption;
  };
  const Row kRows[] = {
      {"prefix first, suffix last", 300, -1, "股", "零", false, "零300股"},
      {"thousands grouped", 1234567, 0, "", "", false, "1,234,567"},
      {"decimals kept", 166.666, 2, "%", "", false, "166.67%"},
      {"blank when zero", 0, 2, "%", "", true, ""},
      {"zero without the switch", 0, 0, "", "", false, "0"},
      {"blank only for zero", 3, 0, "", "", true, "3"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    CAuthMatchReportRecordItemNumber item(row.value, row.decimals, row.suffix, row.prefix);
    item.SetBlankWhenZero(row.blank ? TRUE : FALSE);
    EXPECT_EQ(item.GetCaption(), row.caption);
  }
  CAuthMatchReportRecordItemNumber formatted(12.5, "%.2f", 2, "", "$");
  EXPECT_EQ(formatted.GetCaption(), "$12.50");
}

TEST(AuthMatchReportItemsTest, ProductsSortByTheirKeysNotTheirNames) {
  const CAuthMatchReportRecordItemProdID a("台積電", "2330.TW");
  const CAuthMatchReportRecordItemProdID b("聯發科", "2454.TW");
  const CAuthMatchReportRecordItemProdID lower("x", "a");
  const CReportRecordItemText plain("2330.TW");
  EXPECT_LT(a.Compare(b), 0);
  EXPECT_GT(b.Compare(a), 0);
  EXPECT_EQ(a.Compare(CAuthMatchReportRecordItemProdID("other", "2330.TW")), 0);
  EXPECT_LT(a.Compare(lower), 0) << "case sensitive: digits and capitals before small letters";
  EXPECT_GT(a.Compare(plain), 0) << "another kind of item counts as an empty key";
  EXPECT_EQ(a.GetCaption(), "台積電");
}
