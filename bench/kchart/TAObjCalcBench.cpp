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

// Opens the chart over a started market, runs the benchmark's loop over it and lets the market go.
template <typename Loop>
void WithCalcBenchChart(benchmark::State& state, Loop loop, const char* target) {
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
      loop(market, obj, main->GetStart(), main->GetStart() + kCalcBenchShown - 1);
      state.counters["window bars"] = main->GetCapacity();
      state.SetLabel(target);
    }
  }
  market.Stop();
}

template <typename Run>
void RunCalcBench(benchmark::State& state, Run run, const char* target) {
  WithCalcBenchChart(
      state,
      [&](KChartBenchMarket& market, CTAObj& obj, int first, int last) {
        int step = 0;
        for (auto _ : state) {
          if (!run(obj, market.key, first, last, step++)) {
            state.SkipWithError("a run failed");
            break;
          }
        }
      },
      target);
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

// ---- A trade of the market merged into the newest bar the way a data notification merges it ----
namespace {

constexpr int kCalcBenchTrades = 1000;

// Runs the market until the symbol trades again and brings the key up to it, as the feed's notification does;
// false when the market stays quiet for a simulated minute.
bool NextCalcBenchTrade(KChartBenchMarket& market) {
  const int before = market.key.GetTickCurrentIndex(1);
  for (int waited = 0; waited < 60000 && market.key.GetTickCurrentIndex(1) == before; waited += 50) {
    HQTestAdvance(50);
    ::SendMessage(market.mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote,
                  reinterpret_cast<LPARAM>(market.key.GetSymbolID().c_str()));
    market.key.UpdateQuote();
    market.key.UpdateTick(1, 0, 0);
  }
  return market.key.GetTickCurrentIndex(1) > before;
}

// Each step: the market trades once (not timed), then today's bar is rebuilt from the quote and merged into the
// window (UpdateRealtimeBars, UpdateRealtime) and the five indicators run incrementally.
void BM_KChartTradeMergedRecomputeFiveIndicators(benchmark::State& state) {
  WithCalcBenchChart(
      state,
      [&](KChartBenchMarket& market, CTAObj& obj, int first, int last) {
        const BarWindowNumbers numbers = BarWindowNumbers::Of(*obj.GetMainDataSet());
        for (auto _ : state) {
          state.PauseTiming();
          const bool traded = NextCalcBenchTrade(market);
          state.ResumeTiming();
          const int added = obj.UpdateRealtimeBars(&market.key);
          if (!traded || !obj.UpdateRealtime(&market.key, added, numbers) ||
              !obj.CalcMainChartTAInstant(&market.key, first, last, added) ||
              !obj.CalcSubChartTAInstant(&market.key, first, last, added)) {
            state.SkipWithError("a step failed");
            break;
          }
        }
      },
      "a trade merged and recomputed; with the newest bars redrawn: under 16 ms");
}
// A fixed number of trades keeps the run inside the trading session (the market stops trading at its close).
BENCHMARK(BM_KChartTradeMergedRecomputeFiveIndicators)
    ->Arg(60)
    ->Arg(kCalcBenchAllBars)
    ->Iterations(kCalcBenchTrades)
    ->Unit(benchmark::kMillisecond);

}  // namespace
