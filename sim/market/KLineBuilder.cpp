#include "sim/market/KLineBuilder.h"

#include <algorithm>

#include "sim/market/SimClock.h"

void CKLineBuilder::Add(const SimTick& tick) {
  int barTime = 0;
  if (minutes_ > 0) {
    int minute = tick.time / 10000 * 60 + tick.time / 100 % 100;
    int end = (minute / minutes_ + 1) * minutes_;
    barTime = end / 60 * 100 + end % 60;
  }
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

void CKLineBuilder::Add(const std::vector<SimTick>& ticks, size_t from, size_t count) {
  size_t end = std::min(ticks.size(), from + count);
  for (size_t i = from; i < end; ++i) Add(ticks[i]);
}

std::vector<SimBar> CKLineBuilder::Build(const std::vector<SimTick>& ticks, int minutes) {
  CKLineBuilder builder(minutes);
  builder.Add(ticks, 0, ticks.size());
  return builder.Bars();
}

std::vector<SimBar> CKLineBuilder::Aggregate(const std::vector<SimBar>& days, char kind) {
  std::vector<SimBar> out;
  long long lastKey = -1;
  for (const SimBar& day : days) {
    long long key = 0;
    if (kind == 'M') {
      key = day.date / 100;
    } else {
      // Weeks start on Monday: day number minus the weekday since Monday (1970-01-01 was a Thursday).
      long long n = CSimClock::DayNumber(day.date);
      long long sinceMonday = ((n % 7) + 7 + 3) % 7;
      key = n - sinceMonday;
    }
    if (out.empty() || key != lastKey) {
      SimBar bar = day;
      bar.time = 0;
      out.push_back(bar);
      lastKey = key;
      continue;
    }
    SimBar& bar = out.back();
    bar.date = day.date;
    bar.high = std::max(bar.high, day.high);
    bar.low = std::min(bar.low, day.low);
    bar.close = day.close;
    bar.volume += day.volume;
  }
  return out;
}
