#include "sim/market/SimClock.h"

namespace {
constexpr std::int64_t kDayMs = 86400LL * 1000;

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

// Days since 1970-01-01 of a civil date (proleptic Gregorian).
std::int64_t DaysFromCivil(std::int64_t y, unsigned m, unsigned d) {
  y -= m <= 2;
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = static_cast<unsigned>(y - era * 400);
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

void CivilFromDays(std::int64_t z, int& year, int& month, int& day) {
  z += 719468;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = static_cast<unsigned>(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const std::int64_t y = static_cast<std::int64_t>(yoe) + era * 400;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  year = static_cast<int>(y + (month <= 2));
}
}  // namespace

std::int64_t CSimClock::DayNumber(int date) {
  return DaysFromCivil(date / 10000, static_cast<unsigned>(date / 100 % 100), static_cast<unsigned>(date % 100));
}

int CSimClock::DateOfDay(std::int64_t day) {
  int y = 0, m = 0, d = 0;
  CivilFromDays(day, y, m, d);
  return y * 10000 + m * 100 + d;
}

int CSimClock::DateOf(std::int64_t utcMs) { return DateOfDay(FloorDiv(utcMs + kMarketOffsetMs, kDayMs)); }

int CSimClock::TimeOf(std::int64_t utcMs) {
  std::int64_t msOfDay = (utcMs + kMarketOffsetMs) - FloorDiv(utcMs + kMarketOffsetMs, kDayMs) * kDayMs;
  int seconds = static_cast<int>(msOfDay / 1000);
  return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60;
}

int CSimClock::MinuteOfDay(std::int64_t utcMs) {
  std::int64_t msOfDay = (utcMs + kMarketOffsetMs) - FloorDiv(utcMs + kMarketOffsetMs, kDayMs) * kDayMs;
  return static_cast<int>(msOfDay / 60000);
}

int CSimClock::WeekdayOf(std::int64_t utcMs) {
  std::int64_t day = FloorDiv(utcMs + kMarketOffsetMs, kDayMs);
  // 1970-01-01 was a Thursday.
  return static_cast<int>(((day % 7) + 7 + 4) % 7);
}

std::int64_t CSimClock::FromLocal(int date, int time) {
  std::int64_t day = DayNumber(date);
  std::int64_t seconds = time / 10000 * 3600 + time / 100 % 100 * 60 + time % 100;
  return day * kDayMs + seconds * 1000 - kMarketOffsetMs;
}
