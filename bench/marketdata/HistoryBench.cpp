// The data service's history on its first request (the market makes the symbol's day history, the service
// regroups and converts it) and from what it holds, for five and ten years of day bars.

#include <benchmark/benchmark.h>

#include <vector>

#include "ext/marketdata/HQHistory.h"
#include "ext/marketdata/HQTestSwitch.h"

namespace {

void BM_HistoryFirstRequest(benchmark::State& state) {
  std::vector<HQHistBar> bars;
  for (auto _ : state) {
    state.PauseTiming();
    HQTestReset(7);
    HQSetHistoryYears(static_cast<int>(state.range(0)));
    state.ResumeTiming();
    HQGetHistBars("2330.TW", 8, &bars);  // day bars
    HQGetHistBars("2330.TW", 9, &bars);  // weeks of the same days
    benchmark::DoNotOptimize(bars.data());
  }
  state.counters["day bars"] = static_cast<double>(state.range(0) * 250);
}
BENCHMARK(BM_HistoryFirstRequest)->Arg(5)->Arg(10)->Unit(benchmark::kMillisecond);

void BM_HistoryHeld(benchmark::State& state) {
  HQTestReset(7);
  HQSetHistoryYears(static_cast<int>(state.range(0)));
  std::vector<HQHistBar> bars;
  HQGetHistBars("2330.TW", 8, &bars);
  for (auto _ : state) {
    HQGetHistBars("2330.TW", 8, &bars);
    benchmark::DoNotOptimize(bars.data());
  }
}
BENCHMARK(BM_HistoryHeld)->Arg(10)->Unit(benchmark::kMicrosecond);

}  // namespace
