// The bid/ask pane's rows of a whole day rebuilt at one row per update (20,000 updates of three summed series),
// against 20 ms. The figure is printed, never asserted.

#include <chrono>

#include <benchmark/benchmark.h>

#include "ext/symbols/StockKey.h"
#include "tick/bidask/BidAskRows.h"

namespace {

constexpr int kBenchUpdates = 20000;
constexpr int kBenchOpen = 9 * 3600;
constexpr int kBenchDaySeconds = 16200;  // 09:00 to 13:30
constexpr double kRebuildTargetMs = 20.0;
// Three summed series: the parts of types 2, 3 and 4.
constexpr int kBenchDataType = 111;

int UpdateTime(int i) {
  return kBenchOpen + static_cast<int>(static_cast<long long>(i) * kBenchDaySeconds / kBenchUpdates);
}

QuoteFields BenchUpdate(int time, int i) {
  QuoteFields tick;
  tick[47].number = time;
  const int fields[] = {40, 41, 42, 43, 97, 98, 351, 352, 353, 354};
  for (int f = 0; f < 10; ++f) tick[fields[f]].number = (i + 1) * (f + 3) * 10 + (i * 37) % 50;
  return tick;
}

// The day's rebuild: the key holds every update of the three series.
void BM_BidAskRebuildDay(benchmark::State& state) {
  CStockKey key;
  for (int freq : {bidask::kSeriesFreqPart2, bidask::kSeriesFreqPart3, bidask::kSeriesFreqPart4})
    for (int i = 0; i < kBenchUpdates; ++i) key.AddTick(freq, BenchUpdate(UpdateTime(i), i));
  CBidAskRows rows;
  rows.SetFreq(bidask::kFreqEveryTick);
  rows.SetDataType(kBenchDataType);
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    rows.RebuildRows(&key);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    benchmark::DoNotOptimize(rows.GetRowCount());
  }
  const double mean = state.iterations() > 0 ? totalMs / static_cast<double>(state.iterations()) : 0;
  state.counters["mean_ms"] = mean;
  state.counters["target_ms"] = kRebuildTargetMs;
  state.counters["rows"] = rows.GetRowCount();
}

BENCHMARK(BM_BidAskRebuildDay)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
