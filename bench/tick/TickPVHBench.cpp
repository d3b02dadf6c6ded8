// The price-volume windows' bins on a day of 50,000 trades: the day taken trade by trade with the shown bins
// rebuilt and zoomed after each (as every tick notification does; target 0.2 ms a trade, so 10 s the day), and
// the day taken in one batch as a symbol change takes it (target 20 ms), beside the anchor of one pass over the
// day's trades reading the two fields the bins take.

#include <benchmark/benchmark.h>

#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "tick/pvh/TickPVHSessions.h"

namespace {

constexpr int kPVHBenchTicks = 50000;
// The day walks over about 600 prices, so the shown bins are shrunk at every level.
constexpr int kPVHBenchPrices = 600;

QuoteFields PVHBenchTick(int i) {
  QuoteFields tick;
  // A slow walk up and down the day's range, with a jitter of a few steps.
  const int walk = (i / 40) % (2 * kPVHBenchPrices);
  const int step = walk < kPVHBenchPrices ? walk : 2 * kPVHBenchPrices - walk;
  tick[kFieldLast].number = 50000 + (step + (i * 7) % 5) * 5;
  tick[kTickFieldVolume].number = 1 + i % 9;
  return tick;
}

std::vector<QuoteFields> PVHBenchDay() {
  std::vector<QuoteFields> day;
  for (int i = 0; i < kPVHBenchTicks; ++i) day.push_back(PVHBenchTick(i));
  return day;
}

void BM_PVHDayTradeByTrade(benchmark::State& state) {
  const std::vector<QuoteFields> day = PVHBenchDay();
  for (auto _ : state) {
    CStockKey key(CStockAttr("2330.TW", 1, 1));
    CTickPVHSessions sessions;
    sessions.SetZoom(static_cast<int>(state.range(0)));
    for (const QuoteFields& tick : day) {
      key.AddTick(CTickPVHSessions::kTickFrequency, tick);
      sessions.AddTickSessions(&key, FALSE);
      sessions.BuildShowSessions(&key);
      sessions.ApplyZoom(FALSE);
    }
    benchmark::DoNotOptimize(sessions.GetShowCount());
  }
  state.counters["us_per_trade"] =
      benchmark::Counter(static_cast<double>(kPVHBenchTicks) * static_cast<double>(state.iterations()),
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}
BENCHMARK(BM_PVHDayTradeByTrade)->Arg(0)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_PVHDayInOneBatch(benchmark::State& state) {
  CStockKey key(CStockAttr("2330.TW", 1, 1));
  for (const QuoteFields& tick : PVHBenchDay()) key.AddTick(CTickPVHSessions::kTickFrequency, tick);
  CTickPVHSessions sessions;
  sessions.SetPriceOrder(state.range(0) != 0 ? TRUE : FALSE);
  for (auto _ : state) {
    sessions.AddTickSessions(&key, TRUE);
    sessions.BuildShowSessions(&key);
    sessions.ApplyZoom(TRUE);
    benchmark::DoNotOptimize(sessions.GetShowCount());
  }
  state.counters["bins"] = sessions.GetShowCount();
}
BENCHMARK(BM_PVHDayInOneBatch)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The anchor: one pass over the day's trades reading price and volume through the key.
void BM_PVHDayReadAnchor(benchmark::State& state) {
  CStockKey key(CStockAttr("2330.TW", 1, 1));
  for (const QuoteFields& tick : PVHBenchDay()) key.AddTick(CTickPVHSessions::kTickFrequency, tick);
  for (auto _ : state) {
    double total = 0;
    for (int i = 0; i < kPVHBenchTicks; ++i)
      total += key.GetTickField(CTickPVHSessions::kTickFrequency, i, kFieldLast) > 0
                   ? key.GetTickField(CTickPVHSessions::kTickFrequency, i, kTickFieldVolume)
                   : 0;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_PVHDayReadAnchor)->Unit(benchmark::kMillisecond);

}  // namespace
