// The past-day chart's rules without a window: the month range, the default day, the allowed days, and how the
// title fields and the quote table's columns fit a width.
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Time.h"
#include "tick/HistDayRules.h"

namespace histdayrules_test {

int QuoteTimeOf(int yyyymmdd, int hhmmss) { return static_cast<int>(CTime::FromDigits(yyyymmdd, hhmmss).GetTime()); }

TEST(HistDayRules, MonthRangeRunsElevenMonthsBackOlderFirst) {
  struct Row {
    int today;
    const char* range;
  };
  const Row rows[] = {
      {20240115, "202302,202401"},
      {20241231, "202401,202412"},
      {20261221, "202601,202612"},
      {20110615, "201106"},  // the older month is at or before 201100: only the current one
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CHistDayRules::GetMonthRange(CTime::FromDigits(row.today, 120000)), row.range) << row.today;
  }
  CTime start;
  ASSERT_TRUE(CHistDayRules::GetRangeStart("202302,202401", start));
  EXPECT_EQ(start, CTime(2023, 2, 1, 0, 0, 0));
  EXPECT_FALSE(CHistDayRules::GetRangeStart("", start));
}

TEST(HistDayRules, TheDefaultDayIsTheFirstListedDayBeforeTheReferenceDay) {
  const CTime clock = CTime::FromDigits(20240310, 100000);
  struct Row {
    std::vector<int> dates;
    int quoteTime;
    int expected;
  };
  const Row rows[] = {
      {{20240105, 20240104, 20240103}, QuoteTimeOf(20240105, 133000), 20240104},
      // Before the list arrives: yesterday of the reference day.
      {{}, QuoteTimeOf(20240105, 133000), 20240104},
      // A quote dated 1970-01-01 takes the clock's date as the reference day.
      {{}, 3600 * 5, 20240309},
      {{20240308, 20240307}, 3600 * 5, 20240308},
      // No quote time: the clock's date; a new month's first day reaches back into the month before.
      {{}, static_cast<int>(0x80000000u), 20240309},
      {{}, QuoteTimeOf(20240301, 90000), 20240229},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CHistDayRules::DefaultDate(row.dates, row.quoteTime, clock), row.expected) << row.quoteTime;
  }
}

TEST(HistDayRules, ADayIsAllowedWhenTheListHoldsItOrIsEmpty) {
  const std::vector<int> dates = {20240105, 20240104};
  EXPECT_TRUE(CHistDayRules::IsDateAllowed(20240104, dates));
  EXPECT_FALSE(CHistDayRules::IsDateAllowed(20240106, dates));
  EXPECT_TRUE(CHistDayRules::IsDateAllowed(0, dates));
  EXPECT_TRUE(CHistDayRules::IsDateAllowed(20240106, {}));
  EXPECT_EQ(CHistDayRules::ParseDateRows({{"20240105,20240104"}, {}, {""}, {"20231229", "ignored"}}),
            (std::vector<int>{20240105, 20240104, 20231229}));
}

TEST(HistDayRules, ANarrowTitleDropsFields47_79_52_78_48InThatOrder) {
  const std::map<int, int> widths = {{47, 50}, {48, 40}, {78, 30}, {52, 60}, {79, 35}};
  struct Row {
    int right;
    std::vector<int> shown;
  };
  const Row rows[] = {
      {400, {47, 48, 78, 79, 52}}, {200, {48, 78, 79, 52}}, {160, {48, 78, 52}},
      {120, {48, 78}},             {60, {48}},              {40, {}},
  };
  for (const Row& row : rows) EXPECT_EQ(CHistDayRules::FitTitleFields(0, row.right, widths), row.shown) << row.right;
}

TEST(HistDayRules, TheTableShowsFewerColumnsInANarrowBand) {
  struct Row {
    int width;
    int columns;
    int columnWidth;
    int gap;
  };
  const Row rows[] = {
      {400, 4, 95, 6},  // four cells fit: the band is shared out
      {300, 3, 90, 6},  // three cells of their own width, the gap kept
      {185, 2, 90, 5},  // two cells, the gap what is left
      {150, 1, 90, 1},  // one cell; the row's last column runs to the band's edge
  };
  for (const Row& row : rows) {
    const CHistDayRules::TableFit fit = CHistDayRules::FitTableColumns(row.width, 90, 6, 4);
    EXPECT_EQ(fit.columns, row.columns) << row.width;
    EXPECT_EQ(fit.columnWidth, row.columnWidth) << row.width;
    EXPECT_EQ(fit.gap, row.gap) << row.width;
  }
}

TEST(HistDayRules, TheVolumeDividesByTheUnitAndHasNoneWithoutIt) {
  long long lots = 0;
  ASSERT_TRUE(CHistDayRules::DivideVolume("12345678", 1000, lots));
  EXPECT_EQ(lots, 12345);
  // Past 32 bits of shares.
  ASSERT_TRUE(CHistDayRules::DivideVolume("9744000000", 1000, lots));
  EXPECT_EQ(lots, 9744000);
  EXPECT_FALSE(CHistDayRules::DivideVolume("12345678", 0, lots));
  EXPECT_FALSE(CHistDayRules::DivideVolume("12345678", static_cast<int>(0x80000000u), lots));
  EXPECT_FALSE(CHistDayRules::DivideVolume("--", 1000, lots));
}

}  // namespace histdayrules_test
