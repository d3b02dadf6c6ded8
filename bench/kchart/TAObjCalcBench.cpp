// The indicator runs of a daily K chart over ten years of history with the five indicators of a first frame
// (MA 5, MA 20, volume, MACD, KD): the full recompute after a load, and the incremental one after a tick merged
// into the newest bar, which with the redraw of the newest bars must stay under a frame (16 ms). The window
// holds either the first frame's lead or the whole history before the shown bars.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/kchart/KChartBenchMarket.h"
#include "ta/TAFactory.h"

namespace {

constexpr int kCalcBenchYears = 10;
constexpr int kCalcBenchAllBars = 1000000;
constexpr int kCalcBenchShown = 200;

struct CalcBenchIndicator {
  int id;
  int p1, p2, p3;
};
constexpr CalcBenchIndicator kCalcBenchOverlays[] = {{3001, 5, 0, 0}, {3002, 20, 0, 0}};
constexpr CalcBenchIndicator kCalcBenchSubCharts[] = {{2001, 5, 10, 0}, {1004, 12, 26, 9}, {1002, 9, 3, 3}};

std::shared_ptr<CTASubBase> MakeCalcBenchIndicator(const CalcBenchIndicator& i, CTAObj& obj) {
  return CreateIndicator(i.id, 1, i.p1, i.p2, i.p3, 0, std::string(), {1, 1, 1, 1}, &obj);
}

// The chart over the market with a window of `lead` bars before the 200 shown, its indicators calculated once.
bool OpenCalcBenchChart(KChartBenchMarket& market, CTAObj& obj, int lead) {
  market.Attach(obj);
  if (obj.LoadHistory(&market.colors, &market.key, kCalcBenchAllBars, TRUE) != 1) return false;
  const int available = obj.GetBarCount() - kCalcBenchShown;
  const BarWindowNumbers numbers{kCalcBenchShown, kCalcBenchShown, std::min(lead, available), 0, 0};
  if (!obj.PrepareWindow(&market.key, numbers, 0, TRUE)) return false;
  for (const CalcBenchIndicator& i : kCalcBenchOverlays) obj.m_mainIndicators.push_back(MakeCalcBenchIndicator(i, obj));
  for (const CalcBenchIndicator& i : kCalcBenchSubCharts) obj.m_subIndicators.push_back(MakeCalcBenchIndicator(i, obj));
  const int first = numbers.leadCount, last = first + kCalcBenchShown - 1;
  return obj.CalcMainChartTA(&market.key, first, last) && obj.CalcSubChartTA(&market.key, first, last);
}

// A tick merged into the newest bar: its close moves and its volume grows, in the bar window and the display bars.
void MergeCalcBenchTick(CTAObj& obj, int step) {
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  const int newest = main->GetStart() + main->GetCount() - 1;
  auto* bars = static_cast<KBar*>(main->GetDataArray());
  for (KBar* bar : {&bars[newest], &obj.m_displayBars[static_cast<size_t>(newest)]}) {
    bar->close += step % 2 == 0 ? 5 : -5;
    bar->high = std::max(bar->high, bar->close);
    bar->low = std::min(bar->low, bar->close);
    bar->volume += 1;
  }
}

template <typename Run>
void RunCalcBench(benchmark::State& state, Run run, const char* target) {
  KChartBenchMarket market;
  if (!market.Start(kCalcBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  {
    CTAObj obj;
    if (!OpenCalcBenchChart(market, obj, static_cast<int>(state.range(0)))) {
      state.SkipWithError("the chart did not open");
    } else {
      const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
      const int first = main->GetStart(), last = first + kCalcBenchShown - 1;
      int step = 0;
      for (auto _ : state) {
        if (!run(obj, market.key, first, last, step++)) {
          state.SkipWithError("a run failed");
          break;
        }
      }
      state.counters["window bars"] = main->GetCapacity();
      state.SetLabel(target);
    }
  }
  market.Stop();
}

void BM_KChartFullRecomputeFiveIndicators(benchmark::State& state) {
  RunCalcBench(
      state,
      [](CTAObj& obj, CTAStockKey& key, int first, int last, int) {
        return obj.CalcMainChartTA(&key, first, last) && obj.CalcSubChartTA(&key, first, last);
      },
      "after a load; the first frame in all: under 100 ms");
}
BENCHMARK(BM_KChartFullRecomputeFiveIndicators)->Arg(60)->Arg(kCalcBenchAllBars)->Unit(benchmark::kMillisecond);

void BM_KChartTickRecomputeFiveIndicators(benchmark::State& state) {
  RunCalcBench(
      state,
      [](CTAObj& obj, CTAStockKey& key, int first, int last, int step) {
        MergeCalcBenchTick(obj, step);
        return obj.CalcMainChartTAInstant(&key, first, last, 0) && obj.CalcSubChartTAInstant(&key, first, last, 0);
      },
      "a tick; with the newest bars redrawn: under 16 ms");
}
BENCHMARK(BM_KChartTickRecomputeFiveIndicators)->Arg(60)->Arg(kCalcBenchAllBars)->Unit(benchmark::kMillisecond);

}  // namespace
