/*
 * Answers questions about past trading days from the market's day bars, which run oldest first and
 * end before today.
 */
#include "sim/market/SimHistDay.h"

#include "sim/market/SimMarket.h"

std::vector<int> SimTradingDates(CSimMarket& market, const SimSymbol& symbol, int months) {
  std::vector<int> dates;
  if (months < 1) return dates;
  const int today = market.TodayOf(symbol);
  int year = today / 10000;
  int month = today / 100 % 100 - (months - 1);
  // For today 20240215 and 4 months, month starts at -1 and becomes 11 of 2023, so the first date
  // is 20231101.
  while (month < 1) {
    month += 12;
    --year;
  }
  const int first = year * 10000 + month * 100 + 1;
  const std::vector<SimBar> days = market.PastDayBars(symbol);
  for (auto it = days.rbegin(); it != days.rend() && it->date >= first; ++it) dates.push_back(it->date);
  return dates;
}

// The caller's struct is left untouched when the result is false.
bool SimHistDayOf(CSimMarket& market, const SimSymbol& symbol, int date, SimHistDay* out) {
  if (out == nullptr) return false;
  const std::vector<SimBar> days = market.PastDayBars(symbol);
  for (size_t i = 0; i < days.size(); ++i) {
    if (days[i].date != date) continue;
    out->day = days[i];
    out->prevClose = i > 0 ? days[i - 1].close : days[i].open;
    // As the minute history has them, so both give the same minutes.
    out->minutes = market.PastMinuteBarsOfDay(symbol, days[i]);
    return true;
  }
  return false;
}
