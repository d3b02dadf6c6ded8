// The tick chart's indicator values over a full day of 50,000 ticks: one full calculation with the minute
// grouping and the range of the day, and the cost of one appended tick (the key taking it, the incremental
// calculation and the range of the visible part), which has to stay far inside a 16 ms frame.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "ext/symbols/StockKey.h"
#include "ta/IndValue.h"

namespace {

constexpr int kDayTicks = 50000;
constexpr int kVisibleTicks = 600;
constexpr int kOpenSeconds = 32400;
constexpr int kLastSecond = 86399;

// A deterministic trading day: the trade series (time, price, volume, total, side, basis) and the order totals.
class DayTicks {
 public:
  explicit DayTicks(uint32_t seed) : m_state(seed) {}
  void Append(CStockKey& key) {
    const int time = std::min(kLastSecond, kOpenSeconds + m_count * 16 / 20);  // a day of sessions, 0.8 s apart
    m_price = std::max(1, m_price + static_cast<int>(Next() % 5) - 2);
    const int volume = static_cast<int>(Next() % 50);
    m_total += volume;
    m_bids += static_cast<int>(Next() % 300);
    m_asks += static_cast<int>(Next() % 300);
    QuoteFields trade;
    trade[47] = QuoteValue{time, std::string(), false};
    trade[48] = QuoteValue{m_price, std::string(), false};
    trade[51] = QuoteValue{volume, std::string(), false};
    trade[52] = QuoteValue{m_total, std::string(), false};
    trade[53] = QuoteValue{static_cast<int>(Next() % 3), std::string(), false};
    trade[66] = QuoteValue{static_cast<int>(Next() % 200) - 100, std::string(), false};
    key.AddTick(1, trade);
    QuoteFields orders;
    orders[47] = QuoteValue{time, std::string(), false};
    orders[40] = QuoteValue{m_bids, std::string(), false};
    orders[42] = QuoteValue{m_asks, std::string(), false};
    orders[97] = QuoteValue{m_bids / 3, std::string(), false};
    key.AddTick(2, orders);
    ++m_count;
  }

 private:
  uint32_t Next() {
    m_state = m_state * 1664525u + 1013904223u;
    return m_state >> 8;
  }
  uint32_t m_state;
  int m_count = 0;
  int m_price = 500000;
  int m_total = 0;
  int m_bids = 0;
  int m_asks = 0;
};

const CStockKey& FullDay() {
  static const std::unique_ptr<CStockKey> key = [] {
    auto k = std::make_unique<CStockKey>(CStockAttr("2330.TW", 1, 1));
    DayTicks day(20261218u);
    for (int i = 0; i < kDayTicks; ++i) day.Append(*k);
    return k;
  }();
  return *key;
}

// Ids by loader: 2 side totals with a ratio, 8 up/down totals, 14 the order book's field set, 37 the basis.
void BM_IndValueFullDay(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  const CStockKey& key = FullDay();
  for (auto _ : state) {
    CIndValue value(id, 2, 0, false);
    value.Calculate(&key, id);
    int changed = 0;
    value.CalcRange(0, value.GetMinuteCount() - 1, changed);
    benchmark::DoNotOptimize(value.GetItemArray().data());
  }
  state.SetItemsProcessed(state.iterations() * kDayTicks);
}
BENCHMARK(BM_IndValueFullDay)->Arg(2)->Arg(8)->Arg(14)->Arg(37)->Unit(benchmark::kMillisecond);

// After a full day, each iteration appends one tick and updates: per-tick display, the visible ticks' range.
void BM_IndValueAppendOneTick(benchmark::State& state) {
  const int id = static_cast<int>(state.range(0));
  CStockKey key(CStockAttr("2330.TW", 1, 1));
  DayTicks day(20261218u);
  for (int i = 0; i < kDayTicks; ++i) day.Append(key);
  CIndValue value(id, 2, 0, true);
  value.Calculate(&key, id);
  for (auto _ : state) {
    day.Append(key);
    value.Calculate(&key, id);
    const int last = value.GetItemCount() - 1;
    int changed = 0;
    value.CalcRange(last - kVisibleTicks + 1, last, changed);
    benchmark::DoNotOptimize(changed);
  }
}
BENCHMARK(BM_IndValueAppendOneTick)->Arg(2)->Arg(8)->Arg(14)->Arg(37)->Unit(benchmark::kMicrosecond);

}  // namespace
