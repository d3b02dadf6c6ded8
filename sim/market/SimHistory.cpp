/*
 * Derives other bar series from a symbol's day bars: longer periods, prices adjusted for a
 * dividend, and one-minute bars that are then merged into longer minutes. The functions keep no
 * state; the minute bars depend only on their arguments, including the seed. The merging and
 * adjusting steps rely on input in time order, since they look only at the newest output bar or
 * stop at the first late date.
 */
#include "sim/market/SimHistory.h"

#include <algorithm>
#include <cmath>

#include "sim/market/SimClock.h"
#include "sim/market/SimRandom.h"
#include "sim/market/SimUniverse.h"

namespace {

// How far the minute path may stray from the straight line from open to close, as a share of the day's range.
constexpr double kMinutePathSpread = 0.35;

// Rounds to the nearest tick, so 1234 on a tick of 50 becomes 1250. The clamp comes last: staying
// within the day's range wins over lying on the grid.
std::int64_t SnapToGrid(std::int64_t price, SimTickRule rule, std::int64_t low, std::int64_t high) {
  const std::int64_t tick = CSimUniverse::TickSize(rule, price);
  std::int64_t snapped = tick > 0 ? (price + tick / 2) / tick * tick : price;
  return std::clamp(snapped, low, high);
}

int MinuteEndTime(int minuteOfDay) {
  // Minute 539, which begins at 08:59, ends at 540 and gives 900.
  const int end = minuteOfDay + 1;
  return end / 60 * 100 + end % 60;
}

}  // namespace

long long CSimHistory::PeriodKey(int date, SimPeriod period) {
  const int year = date / 10000;
  const int month = date / 100 % 100;
  switch (period) {
    case SimPeriod::Day:
      return date;
    case SimPeriod::Week: {
      // Weeks run Sunday to Saturday; 1970-01-01 was a Thursday (weekday 4).
      const long long n = CSimClock::DayNumber(date);
      // The key is the day number of the week's Sunday. The second modulo keeps the weekday
      // non-negative for dates before 1970.
      return n - (((n + 4) % 7) + 7) % 7;
    }
    case SimPeriod::Month:
      return date / 100;
    case SimPeriod::Quarter:
      // The last digit holds the quarter, 0 to 3: November 2024 gives 20243.
      return year * 10LL + (month - 1) / 3;
    case SimPeriod::HalfYear:
      return year * 10LL + (month - 1) / 6;
    case SimPeriod::Year:
      return year;
  }
  return date;
}

std::vector<SimBar> CSimHistory::Aggregate(const std::vector<SimBar>& days, SimPeriod period) {
  return AggregateBy(days, [period](int date) { return PeriodKey(date, period); });
}

std::vector<SimBar> CSimHistory::AggregateBy(const std::vector<SimBar>& days,
                                             const std::function<long long(int)>& periodKey) {
  std::vector<SimBar> out;
  long long lastKey = 0;
  for (const SimBar& day : days) {
    const long long key = periodKey(day.date);
    // Only neighbours are compared, so days must be in date order or a period would split into
    // several bars. The empty test starts the first bar whatever its key.
    if (out.empty() || key != lastKey) {
      out.push_back(day);
      out.back().time = 0;
      lastKey = key;
      continue;
    }
    SimBar& bar = out.back();
    // A merged bar carries the date of its last trading day, while its open stays that of the
    // first.
    bar.date = day.date;
    bar.high = std::max(bar.high, day.high);
    bar.low = std::min(bar.low, day.low);
    bar.close = day.close;
    bar.volume += day.volume;
  }
  return out;
}

std::vector<SimBar> CSimHistory::Adjust(const std::vector<SimBar>& days, const SimExRights& exRights) {
  std::vector<SimBar> out = days;
  // A dividend as large as the close before would make the factor zero or negative, so the bars
  // are returned unscaled.
  if (exRights.date == 0 || exRights.prevClose <= exRights.dividend) return out;
  const double factor =
      static_cast<double>(exRights.prevClose - exRights.dividend) / static_cast<double>(exRights.prevClose);
  auto scale = [factor](std::int64_t price) { return static_cast<std::int64_t>(std::llround(price * factor)); };
  for (SimBar& bar : out) {
    // Bars from the ex-rights day on already trade without the dividend. With a close before of
    // 100 and a dividend of 4, an earlier 50 becomes 48; volumes are kept.
    if (bar.date >= exRights.date) break;
    bar.open = scale(bar.open);
    bar.high = scale(bar.high);
    bar.low = scale(bar.low);
    bar.close = scale(bar.close);
  }
  return out;
}

std::vector<SimBar> CSimHistory::MinuteBarsOfDay(const SimBar& day, const std::vector<SimSession>& sessions,
                                                 SimTickRule rule, std::uint64_t seed) {
  std::vector<int> minutes;
  for (const SimSession& s : sessions) {
    if (s.end > kSimMinutesPerDay) continue;  // a session over midnight belongs to the next calendar day's bars
    for (int m = s.begin; m < s.end; ++m) minutes.push_back(m);
  }
  std::sort(minutes.begin(), minutes.end());
  const size_t n = minutes.size();
  std::vector<SimBar> bars;
  if (n == 0) return bars;
  // All draws come from this one generator, so adding or reordering draws below changes the
  // minutes of every seed.
  CSimRandom random(seed);

  // A random bridge from the open to the close, kept inside the day's range and on its price grid.
  std::vector<double> walk(n + 1, 0.0);
  for (size_t i = 1; i <= n; ++i) walk[i] = walk[i - 1] + random.Normal();
  // A sum of n normal steps spreads by about the square root of n; dividing by it keeps the stray
  // independent of the session's length.
  const double spread = static_cast<double>(day.high - day.low) * kMinutePathSpread / std::sqrt(static_cast<double>(n));
  std::vector<std::int64_t> path(n + 1);
  for (size_t i = 0; i <= n; ++i) {
    const double t = static_cast<double>(i) / static_cast<double>(n);
    const double line = static_cast<double>(day.open) + static_cast<double>(day.close - day.open) * t;
    // Taking off t times the final value brings the walk back to 0 at both ends.
    const double bridge = (walk[i] - t * walk[n]) * spread;
    path[i] = SnapToGrid(static_cast<std::int64_t>(std::llround(line + bridge)), rule, day.low, day.high);
  }
  // Snapping may have moved the ends, so the exact open and close are put back.
  path[0] = day.open;
  path[n] = day.close;

  bars.resize(n);
  std::vector<double> weights(n);
  double weightSum = 0;
  for (size_t i = 0; i < n; ++i) {
    SimBar& bar = bars[i];
    bar.date = day.date;
    bar.time = MinuteEndTime(minutes[i]);
    bar.open = path[i];
    // Neighbouring bars share a path point, so each minute opens at the close before it.
    bar.close = path[i + 1];
    bar.high = std::max(bar.open, bar.close);
    bar.low = std::min(bar.open, bar.close);
    weights[i] = 0.5 + random.NextDouble();
    weightSum += weights[i];
  }
  // The path lies within the day's range, so these only widen a bar, and the day's extremes are
  // sure to appear. Both may fall on the same minute.
  bars[static_cast<size_t>(random.Below(static_cast<std::int64_t>(n)))].high = day.high;
  bars[static_cast<size_t>(random.Below(static_cast<std::int64_t>(n)))].low = day.low;

  std::int64_t left = day.volume;
  for (size_t i = 0; i + 1 < n; ++i) {
    // Shares are rounded down, and the last bar takes what is left, so the minutes add up to
    // exactly the day's volume.
    const auto share = static_cast<std::int64_t>(static_cast<double>(day.volume) * weights[i] / weightSum);
    bars[i].volume = std::min(share, left);
    left -= bars[i].volume;
  }
  bars[n - 1].volume = left;
  return bars;
}

std::vector<SimBar> CSimHistory::MergeMinutes(const std::vector<SimBar>& oneMinute, int minutes) {
  std::vector<SimBar> out;
  if (minutes <= 0) return out;
  for (const SimBar& m : oneMinute) {
    const int start = m.time / 100 * 60 + m.time % 100 - 1;  // the minute the one-minute bar began
    // Slots count from midnight, not from the session's open: with 60 minutes, the bar of 0931
    // starts at 570 and goes to the slot ending at 1000. With 5 minutes, 1001 to 1005 all go to
    // 1005.
    const int end = (start / minutes + 1) * minutes;
    const int slot = end / 60 * 100 + end % 60;
    if (out.empty() || out.back().date != m.date || out.back().time != slot) {
      out.push_back(m);
      out.back().time = slot;
      continue;
    }
    SimBar& bar = out.back();
    bar.high = std::max(bar.high, m.high);
    bar.low = std::min(bar.low, m.low);
    bar.close = m.close;
    bar.volume += m.volume;
  }
  return out;
}
