// OLE dates of calendar days and their week days: day 0 is 30 December 1899, a Saturday; dates that are no
// calendar day give no OLE date, and OLE dates outside the years 100 to 9999 no week day.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/OleDate.h"

namespace {

TEST(OleDateTest, CalendarDaysGiveTheirOleDatesAndWeekDays) {
  struct Row {
    int date;
    double ole;
    int weekDay;
  };
  const Row rows[] = {
      {18991230, 0.0, 7},     {18991231, 1.0, 1},     {18991229, -1.0, 6},   {19000101, 2.0, 2},
      {20200229, 43890.0, 7}, {20261231, 46387.0, 5}, {20270102, 46389.0, 7}, {20270103, 46390.0, 1},
      {1000101, -657434.0, 6}, {99991231, 2958465.0, 6},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.date);
    double ole = -12345.0;
    ASSERT_TRUE(OleDateFromDate(row.date, ole));
    EXPECT_EQ(ole, row.ole);
    EXPECT_EQ(GetOleDateWeekDay(ole), row.weekDay);
    // The time of day does not move the day: towards day 0 on both sides of it.
    EXPECT_EQ(GetOleDateWeekDay(ole + (ole < 0 ? -0.75 : 0.75)), row.weekDay);
  }
}

TEST(OleDateTest, NoCalendarDayAndNoConvertibleDate) {
  for (const int date : {0, 20270230, 20260229, 20261301, 20260100, 20260431, 991231, 100000101, -20260101}) {
    SCOPED_TRACE(date);
    double ole = 3.5;
    EXPECT_FALSE(OleDateFromDate(date, ole));
    EXPECT_EQ(ole, 3.5);
  }
  for (const double ole : {-657435.0, 2958466.0, 1e12, -1e12, std::numeric_limits<double>::quiet_NaN()})
    EXPECT_EQ(GetOleDateWeekDay(ole), -1) << ole;
}

TEST(OleDateTest, MonthsHaveTheirDaysByTheLeapRule) {
  struct Row {
    int year, month, days;
  };
  const Row rows[] = {{2024, 2, 29}, {2023, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2026, 4, 30},
                      {2026, 12, 31}, {2026, 13, 0}, {2026, 0, 0}};
  for (const Row& row : rows) EXPECT_EQ(DaysInMonth(row.year, row.month), row.days) << row.year << "/" << row.month;
}

}  // namespace
