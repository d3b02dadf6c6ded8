#include "data/NewsDates.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>

#include "platform/core/StrFormat.h"

namespace {

constexpr std::size_t kDateDigits = 8;

std::chrono::year_month_day DayOf(const std::string& date) {
  const int value = std::atoi(date.c_str());
  return std::chrono::year_month_day{std::chrono::year(value / 10000),
                                     std::chrono::month(static_cast<unsigned>(value / 100 % 100)),
                                     std::chrono::day(static_cast<unsigned>(value % 100))};
}

}  // namespace

bool IsNewsDate(const std::string& date) {
  return date.size() == kDateDigits &&
         std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; }) && DayOf(date).ok();
}

std::string NewsDayBefore(const std::string& date) {
  if (!IsNewsDate(date)) return date;
  const std::chrono::year_month_day before{std::chrono::sys_days{DayOf(date)} - std::chrono::days(1)};
  return StrFormat("%.4d%.2d%.2d", static_cast<int>(before.year()), static_cast<unsigned>(before.month()),
                   static_cast<unsigned>(before.day()));
}

int NewsDaysBetween(const std::string& from, const std::string& to) {
  if (!IsNewsDate(from) || !IsNewsDate(to)) return 0;
  return static_cast<int>((std::chrono::sys_days{DayOf(to)} - std::chrono::sys_days{DayOf(from)}).count());
}
