// The intraday chart's series over a long day of 50,000 ticks on the tick-index chart of a tick pane: the
// volume-weighted average and the price-difference series built whole, and the step one new tick costs them
// (continued from where the last one left, never summed from the day's start).

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/WinApp.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// Measures two chart series in two ways: built from the first tick on, and carried on by one tick
// at a time. A single world, made on first use, holds the pane, its chart and the key through
// which the chart reads the stored ticks. The whole builds leave the tick data alone, while the
// append benchmark lengthens the day for whatever runs after it. That is why each benchmark asks
// the chart for its tick count instead of using the constant.
constexpr const char* kSeriesBenchSymbol = "2330.TW";
constexpr int kSeriesBenchTicks = 50000;
constexpr int kSeriesBenchOpen = 9 * 3600;
constexpr int kSeriesBenchWidth = 1280;
constexpr int kSeriesBenchHeight = 1000;

// The tick depends on i alone, so a run can be repeated exactly. Three ticks share each second,
// prices stay within 50000 to 50399 and the basis within -20 to 20. For i = 1 the time is 32400,
// the price 50037 and the basis 13 - 20 = -7.
QuoteFields SeriesBenchTick(int i) {
  QuoteFields tick;
  tick[kTickFieldTime].number = kSeriesBenchOpen + i / 3;
  tick[kFieldLast].number = 50000 + (i * 37) % 400;
  tick[kFieldTotalVolume].number = 10 + i * 3 + i % 7;
  tick[kTickFieldBasis].number = (i * 13) % 41 - 20;
  return tick;
}

struct SeriesBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickChartWnd* chart = nullptr;
  CStockKey* key = nullptr;
  // Index of the next tick to store. Make leaves it at 50000 and the append benchmark counts on
  // from there, across runs too.
  int ticks = 0;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kSeriesBenchWidth, kSeriesBenchHeight))) return false;
    if (!CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CTickChartWnd))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kSeriesBenchSymbol, "2330", kSeriesBenchSymbol),
                           CStockAttr(kSeriesBenchSymbol, 1, 1));
    CQuoteStore::SetTradeTimes(kSeriesBenchSymbol, {9001330});
    for (; ticks < kSeriesBenchTicks; ++ticks) CQuoteStore::AddTick(kSeriesBenchSymbol, kTickFreqTrade, SeriesBenchTick(ticks));
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kSeriesBenchSymbol, TRUE, 0);
    data->SetLayout(2);
    data->SetRotatePaneID(std::vector<UINT>{3});
    data->SetSubchart(3);
    data->Validate();
    data->SetChart(kChartKindTickIndex);
    data->SetShowAvgLine(1);
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kSeriesBenchWidth, kSeriesBenchHeight),
                      &main, 1) ||
        !page->MakeFrames())
      return false;
    auto* pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    chart = pane != nullptr ? dynamic_cast<CTickChartWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
    key = pane != nullptr ? pane->GetStockKey() : nullptr;
    if (chart == nullptr || key == nullptr) return false;
    key->UpdateTick(kTickFreqTrade, 0, 0);
    chart->ReloadChartSetup();
    // The chart must draw by ticks and see exactly the stored day through the key; otherwise the
    // world counts as failed and the benchmarks skip.
    return chart->IsDrawSecs() && chart->GetTickCount(key, kTickFreqTrade) == kSeriesBenchTicks;
  }
};

// Make runs once, and a failure is remembered as null rather than tried again. The world is never
// deleted, so its windows last until the process ends.
SeriesBenchWorld* SeriesWorld() {
  static SeriesBenchWorld* world = [] {
    auto* made = new SeriesBenchWorld();
    return made->Make() ? made : nullptr;
  }();
  return world;
}

void BM_AverageSeriesOfTheDay(benchmark::State& state) {
  SeriesBenchWorld* w = SeriesWorld();
  if (w == nullptr) {
    state.SkipWithError("the tick pane with its intraday chart could not be made");
    return;
  }
  const int count = w->chart->GetTickCount(w->key, kTickFreqTrade);
  for (auto _ : state) {
    // FALSE starts the series afresh, so each iteration pays for the whole day and not for a
    // continuation.
    w->chart->BuildAvgSeries(w->key, kTickFreqTrade, FALSE, count);
    // Reading the last element needs a series that is not empty, which the count checked in Make
    // ensures.
    benchmark::DoNotOptimize(w->chart->GetAvgSeries().back().average);
  }
  state.SetItemsProcessed(state.iterations() * count);
}

void BM_PriceDiffSeriesOfTheDay(benchmark::State& state) {
  SeriesBenchWorld* w = SeriesWorld();
  if (w == nullptr) {
    state.SkipWithError("the tick pane with its intraday chart could not be made");
    return;
  }
  const int count = w->chart->GetTickCount(w->key, kTickFreqTrade);
  for (auto _ : state) {
    // Starting at 0 makes every iteration a full build, whatever the previous one left behind.
    w->chart->BuildPriceDiffSeries(w->key, kTickFreqTrade, 0, count);
    benchmark::DoNotOptimize(w->chart->GetPriceDiffMax());
  }
  state.SetItemsProcessed(state.iterations() * count);
}

// One new tick after the day: stored, brought to the key, and both series continued by it alone.
void BM_SeriesAfterOneAppendedTick(benchmark::State& state) {
  SeriesBenchWorld* w = SeriesWorld();
  if (w == nullptr) {
    state.SkipWithError("the tick pane with its intraday chart could not be made");
    return;
  }
  int count = w->chart->GetTickCount(w->key, kTickFreqTrade);
  // Both series are brought up to the present count outside the timed loop, so that the first step
  // has something to continue.
  w->chart->BuildAvgSeries(w->key, kTickFreqTrade, FALSE, count);
  w->chart->BuildPriceDiffSeries(w->key, kTickFreqTrade, 0, count);
  for (auto _ : state) {
    CQuoteStore::AddTick(kSeriesBenchSymbol, kTickFreqTrade, SeriesBenchTick(w->ticks++));
    w->key->UpdateTick(kTickFreqTrade, 0, 0);
    // Taken after the key's update, since the chart counts ticks through the key.
    const int end = w->chart->GetTickCount(w->key, kTickFreqTrade);
    w->chart->BuildAvgSeries(w->key, kTickFreqTrade, TRUE, end);
    // Covers only what is new: on a fresh day the first step runs from 50000 to 50001. Moving
    // count up to end afterwards keeps the next step from taking the same tick again.
    w->chart->BuildPriceDiffSeries(w->key, kTickFreqTrade, count, end);
    count = end;
  }
  state.counters["ticks_held"] = count;
}

BENCHMARK(BM_AverageSeriesOfTheDay)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PriceDiffSeriesOfTheDay)->Unit(benchmark::kMillisecond);
// Every iteration lengthens the day, so the fixed count bounds it: one run on a fresh world ends
// at 55,000 ticks.
BENCHMARK(BM_SeriesAfterOneAppendedTick)->Iterations(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
