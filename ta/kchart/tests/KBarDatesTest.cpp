/*
 * Checks the calendar arithmetic behind the chart's bars: frequency codes, period ends, bar ends,
 * day counts and whether an entry belongs to a bar. Most tests run a table of rows through
 * EXPECT_EQ, so one failing row does not stop the others, and the streamed inputs name it. Dates
 * are packed as yyyymmdd and times as hhmmss without leading zeros.
 */
#include <gtest/gtest.h>

#include "ta/kchart/KBarDates.h"
#include "ta/kchart/tests/PinnedTimeZone.h"

namespace {

TEST(KBarDatesTest, HistoryCodeMovesDayBasedCodesOfType1ToTheExchangesOwn) {
  struct Row {
    int freq;
    bool own;
    int symbolType;
    int expected;
  };
  // Codes 8, 9, 10 and 14 to 16 become 24 to 29 only with own set and symbol type 1; the last
  // three rows break one condition each and keep their code.
  const Row kRows[] = {
      {8, true, 1, 24},  {9, true, 1, 25},  {10, true, 1, 26}, {14, true, 1, 27}, {15, true, 1, 28},
      {16, true, 1, 29}, {11, true, 1, 11}, {12, true, 1, 12}, {2, true, 1, 2},   {1, true, 1, 1},
      {17, true, 1, 17}, {8, false, 1, 8},  {8, true, 2, 8},   {16, true, 3, 16},
  };
  for (const Row& r : kRows) EXPECT_EQ(GetHistoryFreqCode(r.freq, r.own, r.symbolType), r.expected) << r.freq;
}

TEST(KBarDatesTest, PeriodEndIsTheSaturdayOrTheMonthsLastDay) {
  struct Row {
    int freq;
    int date;
    int expected;
  };
  // A Saturday ends its own week, while Sunday 20240107 already belongs to the next. February
  // covers leap and common years, and the last three rows return their date unchanged.
  const Row kRows[] = {
      {9, 20240103, 20240106},  {9, 20240106, 20240106},  {9, 20240107, 20240113},  {12, 20241230, 20250104},
      {10, 20240215, 20240229}, {10, 20230215, 20230228}, {13, 20241231, 20241231}, {10, 20241201, 20241231},
      {8, 20240103, 20240103},  {14, 20240103, 20240103}, {3, 20240103, 20240103},
  };
  for (const Row& r : kRows) EXPECT_EQ(GetPeriodEndOfDate(r.freq, r.date), r.expected) << r.freq << " " << r.date;
}

TEST(KBarDatesTest, BarEndIsTheLastSecondOfTheBar) {
  struct Row {
    int date, time, minutes, endDate, endTime;
  };
  // The end is start plus minutes less one second: 23:59:30 plus one minute ends at 00:00:29 the
  // next day, written as 29.
  const Row kRows[] = {
      {20240103, 90000, 5, 20240103, 90459},   {20240103, 90000, 60, 20240103, 95959},
      {20240103, 235900, 1, 20240103, 235959}, {20241231, 235930, 1, 20250101, 29},
      {20240228, 230000, 120, 20240229, 5959},
  };
  for (const Row& r : kRows) {
    const auto [date, time] = AddBarMinutes(r.date, r.time, r.minutes);
    EXPECT_EQ(date, r.endDate) << r.time;
    EXPECT_EQ(time, r.endTime) << r.time;
  }
}

TEST(KBarDatesTest, WholeDaysBetweenLocalMidnights) {
  // In POSIX notation this is eight hours ahead of UTC without summer time, so every local day has
  // 24 hours.
  const PinnedTimeZone zone("CST-8");
  EXPECT_EQ(WholeDaysBetween(20240101, 20240103), 2);
  EXPECT_EQ(WholeDaysBetween(20240228, 20240301), 2);
  EXPECT_EQ(WholeDaysBetween(20231231, 20240101), 1);
  EXPECT_EQ(WholeDaysBetween(20240103, 20240101), -2);
}

TEST(KBarDatesTest, SameBarAndEntryNotAfterByFrequency) {
  struct Row {
    int freq;
    int entry;
    int bar;
    bool same;
    bool notAfter;
  };
  const Row kRows[] = {
      {8, 20240103, 20240103, true, true},   {8, 20240102, 20240103, false, true},
      {8, 20240104, 20240103, false, false}, {11, 20240103, 20240103, true, true},
      // Weeks run Sunday to Saturday.
      {9, 20240107, 20240113, true, true},   {9, 20240113, 20240107, true, true},
      {9, 20240106, 20240107, false, true},  {9, 20240114, 20240108, false, true},
      {9, 20240115, 20240108, false, false}, {12, 20240202, 20240130, true, false},
      {10, 20240229, 20240201, true, true},  {10, 20240301, 20240229, false, false},
      {13, 20230215, 20240215, false, true}, {14, 20240630, 20240331, false, false},
      {14, 20240331, 20240630, false, true}, {2, 20240103, 20240103, false, false},
      {1, 20240103, 20240103, false, false},
  };
  for (const Row& r : kRows) {
    EXPECT_EQ(IsSameDayWeekMonthBar(r.freq, r.entry, r.bar), r.same) << r.freq << " " << r.entry << " " << r.bar;
    EXPECT_EQ(IsEntryNotAfterBar(r.freq, r.entry, r.bar), r.notAfter) << r.freq << " " << r.entry << " " << r.bar;
  }
}

}  // namespace
