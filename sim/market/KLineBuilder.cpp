/*
 * Folds trades into bars one at a time, looking only at the last bar, and groups finished day bars
 * by a month or week key.
 */
#include "sim/market/KLineBuilder.h"

#include <algorithm>

#include "sim/market/SimClock.h"
#include "sim/market/SimHistory.h"

void CKLineBuilder::Add(const SimTick& tick) {
  int barTime = 0;
  if (minutes_ > 0) {
    int minute = tick.time / 10000 * 60 + tick.time / 100 % 100;
    // The bar's end is exclusive: with 5-minute bars 09:34:59 gives 935, while 09:35:00 already
    // gives 940.
    int end = (minute / minutes_ + 1) * minutes_;
    barTime = end / 60 * 100 + end % 60;
  }
  // The date is compared too, so the same minute of two days stays in separate bars.
  if (bars_.empty() || bars_.back().date != tick.date || bars_.back().time != barTime) {
    SimBar bar;
    bar.date = tick.date;
    bar.time = barTime;
    bar.open = bar.high = bar.low = bar.close = tick.price;
    bar.volume = tick.volume;
    bars_.push_back(bar);
    return;
  }
  SimBar& bar = bars_.back();
  bar.high = std::max(bar.high, tick.price);
  bar.low = std::min(bar.low, tick.price);
  bar.close = tick.price;
  bar.volume += tick.volume;
}

std::vector<SimBar> CKLineBuilder::Aggregate(const std::vector<SimBar>& days, char kind) {
  return CSimHistory::AggregateBy(days, [kind](int date) -> long long {
    if (kind == 'M') return date / 100;
    // Weeks start on Monday: day number minus the weekday since Monday (1970-01-01 was a Thursday).
    const long long n = CSimClock::DayNumber(date);
    // Adding 7 keeps the weekday from going negative for days before 1970.
    return n - ((n % 7) + 7 + 3) % 7;
  });
}
