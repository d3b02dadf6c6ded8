#pragma once
// A past trading day of a symbol as the market's day history keeps it: the dates it traded over the last months
// (newest first) and, for one of those dates, the day's bar, the close before it and its one-minute bars, the same
// minutes the one-minute history gives for that day.

#include <cstdint>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimMarket;

struct SimHistDay {
  SimBar day;                     // the day's open, high, low, close and volume
  std::int64_t prevClose = 0;     // the close of the trading day before (the day's own open when none)
  std::vector<SimBar> minutes;    // one-minute bars, time HHMM of the minute's end
};

// The trading dates of the symbol from the first day of the month `months - 1` months before today's month up to
// the day before today, newest first.
std::vector<int> SimTradingDates(CSimMarket& market, const SimSymbol& symbol, int months);
// The day of a past trading date; false for a date the symbol did not trade on (or today and later).
bool SimHistDayOf(CSimMarket& market, const SimSymbol& symbol, int date, SimHistDay* out);
