#include "util/OleDate.h"

#include <cmath>

#include "platform/core/Time.h"

namespace {

// The range VariantTimeToSystemTime converts, both ends excluded: 1 January 100 (whose times of day count
// towards day 0, down to -657434.99...) to the last moment of 31 December 9999.
constexpr double kOleDateBelowFirst = -657435.0;
constexpr double kOleDateAfterLast = 2958466.0;
constexpr int kFirstYear = 100;
constexpr int kLastYear = 9999;
constexpr int kMonthsInYear = 12;
// Day 0 of the OLE dates, 30 December 1899, was a Saturday.
constexpr int kOleDayZero = 18991230;
constexpr int kDayZeroWeekDay = 7;
constexpr int kDaysInWeek = 7;

int FirstOfMonth(int year, int month) { return year * 10000 + month * 100 + 1; }

}  // namespace

int DaysInMonth(int year, int month) {
  if (month < 1 || month > kMonthsInYear) return 0;
  const int nextYear = month == kMonthsInYear ? year + 1 : year;
  const int nextMonth = month == kMonthsInYear ? 1 : month + 1;
  return static_cast<int>(DayNumberOfDate(FirstOfMonth(nextYear, nextMonth)) -
                          DayNumberOfDate(FirstOfMonth(year, month)));
}

bool OleDateFromDate(int yyyymmdd, double& out) {
  const int year = yyyymmdd / 10000, month = yyyymmdd / 100 % 100, day = yyyymmdd % 100;
  if (year < kFirstYear || year > kLastYear || month < 1 || month > kMonthsInYear || day < 1) return false;
  if (day > DaysInMonth(year, month)) return false;
  out = static_cast<double>(DayNumberOfDate(yyyymmdd) - DayNumberOfDate(kOleDayZero));
  return true;
}

int GetOleDateWeekDay(double oleDate) {
  if (std::isnan(oleDate) || oleDate <= kOleDateBelowFirst || oleDate >= kOleDateAfterLast) return -1;
  // The whole days count towards 30 December 1899 on both sides (-1.25 is 29 December, 6 o'clock).
  const long day = static_cast<long>(std::trunc(oleDate));
  const long shifted = ((day + kDayZeroWeekDay - 1) % kDaysInWeek + kDaysInWeek) % kDaysInWeek;
  return static_cast<int>(shifted) + 1;
}
