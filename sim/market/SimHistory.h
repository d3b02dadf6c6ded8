#pragma once
// The simulated market's longer history: period bars aggregated from day bars (Sunday-to-Saturday weeks,
// calendar months, quarters, half-years and years), the ex-rights adjustment of a stock's day bars, and the
// one-minute bars of a past trading day drawn so that they agree with that day's bar.

#include <cstdint>
#include <functional>
#include <vector>

#include "sim/market/SimTypes.h"

enum class SimPeriod { Day, Week, Month, Quarter, HalfYear, Year };

// A stock's ex-rights day: the first day traded without the cash dividend; date 0 when it has none.
struct SimExRights {
  int date = 0;
  std::int64_t dividend = 0;  // in 1/10000 of the price unit
  std::int64_t prevClose = 0;  // the close of the trading day before
};

class CSimHistory {
 public:
  // The key that is the same for every date of one period (a day's key is its date).
  static long long PeriodKey(int date, SimPeriod period);
  // Period bars of day bars (oldest first): first open, highest high, lowest low, last close, summed volume,
  // each dated by the last day it holds.
  static std::vector<SimBar> Aggregate(const std::vector<SimBar>& days, SimPeriod period);
  // The same over periods given by a key of the date.
  static std::vector<SimBar> AggregateBy(const std::vector<SimBar>& days, const std::function<long long(int)>& key);
  // Day bars before the ex-rights day scaled by (prevClose - dividend) / prevClose, so that the series shows no
  // gap at the ex-rights day; bars from that day on, and every bar without an ex-rights day, stay.
  static std::vector<SimBar> Adjust(const std::vector<SimBar>& days, const SimExRights& exRights);
  // The one-minute bars (time: HHMM of the minute's end) of a day over its sessions that end by midnight: the
  // first opens at the day's open, the last closes at its close, one reaches the day's high and one its low, none
  // leaves them, and the volumes add up to the day's. rule gives the price grid; the stream is the caller's.
  static std::vector<SimBar> MinuteBarsOfDay(const SimBar& day, const std::vector<SimSession>& sessions,
                                             SimTickRule rule, std::uint64_t seed);
  // N-minute bars of one-minute bars, each keyed by the end of its N-minute slot of the day as the trades' bars
  // are (CKLineBuilder): the same bars the trades of those minutes would give.
  static std::vector<SimBar> MergeMinutes(const std::vector<SimBar>& oneMinute, int minutes);
};
