#pragma once
// Builds K-line bars from a symbol's trades as they come: minute bars of a given width (by the bar's end time)
// or day bars. Feeding the trades in pieces gives exactly the bars of feeding them at once.

#include <algorithm>
#include <cstddef>
#include <vector>

#include "sim/market/SimTypes.h"

class CKLineBuilder {
 public:
  // minutes: the bar width (1, 5, 15, 30, 60 ...); 0 builds day bars.
  explicit CKLineBuilder(int minutes) : minutes_(minutes) {}

  // Trades in time order.
  void Add(const SimTick& tick);
  // Trades from..from + count of a sequence (a vector, the market's log of the day).
  template <class Ticks>
  void Add(const Ticks& ticks, size_t from, size_t count) {
    const size_t end = std::min(ticks.size(), from + count);
    for (size_t i = from; i < end; ++i) Add(ticks[i]);
  }
  const std::vector<SimBar>& Bars() const { return bars_; }

  template <class Ticks>
  static std::vector<SimBar> Build(const Ticks& ticks, int minutes) {
    CKLineBuilder builder(minutes);
    builder.Add(ticks, 0, ticks.size());
    return builder.Bars();
  }
  // Week (kind 'W', Monday to Sunday) or month (kind 'M') bars of day bars, dated by their last day.
  static std::vector<SimBar> Aggregate(const std::vector<SimBar>& days, char kind);

 private:
  int minutes_;
  std::vector<SimBar> bars_;
};
