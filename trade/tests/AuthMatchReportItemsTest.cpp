// The report rows' number and product cells: the caption's prefix, grouping, decimals and suffix, blank for 0 when
// asked, and products sorted by their keys.

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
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

// A time cell shows its local clock time or date with the whole date and time as its tip, sorts by the time, and
// a time of 0 or less shows only the caption it was given for no time.
TEST(AuthMatchReportItemsTest, ATimeCellShowsItsClockOrDateAndNoTimeItsCaption) {
  using Shows = CAuthMatchReportRecordItemTime::Shows;
  const std::int64_t morning = CTime(2026, 3, 5, 9, 4, 7).GetTime();
  const std::int64_t noon = CTime(2026, 3, 5, 12, 0, 0).GetTime();
  struct Row {
    const char* name;
    std::int64_t time;
    Shows shows;
    const char* empty;
    const char* caption;
    const char* tip;
  };
  const Row kRows[] = {
      {"a clock time", morning, Shows::kClock, "--", "09:04:07", "2026/03/05 09:04:07"},
      {"a date", morning, Shows::kDate, "--", "2026/03/05", "2026/03/05 09:04:07"},
      {"no time", 0, Shows::kClock, "--", "--", ""},
      {"a time before the epoch is none", -5, Shows::kDate, " ", " ", ""},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const CAuthMatchReportRecordItemTime cell(row.time, row.shows, row.empty);
    EXPECT_EQ(cell.GetCaption(), row.caption);
    EXPECT_EQ(cell.GetTooltip(), row.tip);
    EXPECT_EQ(cell.HasTime(), row.time > 0);
  }
  const CAuthMatchReportRecordItemTime early(morning, Shows::kClock), late(noon, Shows::kClock);
  EXPECT_LT(early.Compare(late), 0);
  EXPECT_GT(late.Compare(early), 0);
}
