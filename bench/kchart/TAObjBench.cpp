// Opening a daily K chart over ten years of history: the chart object learns the history's counts and today's
// bar and builds the window of the first frame (200 shown bars and their indicator lead). The full-frame
// benchmark (indicators built, calculated and the frame drawn; under 100 ms in all) extends this step.
#include <benchmark/benchmark.h>

#include "bench/kchart/KChartBenchMarket.h"

namespace {

constexpr int kBenchYears = 10;
constexpr int kBenchAllBars = 1000000;
// The first frame: 200 slots, all shown, with lead bars for the slowest default indicator to warm up.
constexpr BarWindowNumbers kBenchFirstFrame{200, 200, 60, 0, 0};

bool LoadFirstFrame(KChartBenchMarket& market, CTAObj& obj) {
  market.Attach(obj);
  return obj.LoadHistory(&market.colors, &market.key, kBenchAllBars, TRUE) == 1 &&
         obj.PrepareWindow(&market.key, kBenchFirstFrame, 0, TRUE);
}

// The history the quote library already holds (a chart opened again).
void BM_KChartLoadTenYearsOfDayBarsHeld(benchmark::State& state) {
  KChartBenchMarket market;
  if (!market.Start(kBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  int bars = 0;
  for (auto _ : state) {
    CTAObj obj;
    if (!LoadFirstFrame(market, obj)) {
      state.SkipWithError("the window was not built");
      break;
    }
    bars = obj.GetBarCount();
    benchmark::DoNotOptimize(obj.m_displayBars.data());
  }
  state.counters["history bars"] = bars;
  state.SetLabel("the whole first frame is to stay under 100 ms");
  market.Stop();
}
BENCHMARK(BM_KChartLoadTenYearsOfDayBarsHeld)->Unit(benchmark::kMillisecond);

// The first request: the data service makes the ten years from the market and the library takes them over.
void BM_KChartLoadTenYearsOfDayBarsFirst(benchmark::State& state) {
  KChartBenchMarket market;
  if (!market.Start(kBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  for (auto _ : state) {
    state.PauseTiming();
    market.ForgetHistory(kBenchYears);
    CTAObj obj;
    state.ResumeTiming();
    if (!LoadFirstFrame(market, obj)) {
      state.SkipWithError("the window was not built");
      break;
    }
    benchmark::DoNotOptimize(obj.m_displayBars.data());
  }
  market.Stop();
}
BENCHMARK(BM_KChartLoadTenYearsOfDayBarsFirst)->Unit(benchmark::kMillisecond);

}  // namespace
