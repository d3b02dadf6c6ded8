// The intraday chart's scales over a full day of 50,000 trades: every scale recalculated as a size change or a
// new setting asks (the price range, its levels and label width, the volume scale and its labels), on the time
// chart (the day's minute bars) and on the tick-index chart (every trade), in a tick pane of a page window.

#include <memory>
#include <string>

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

// A symbol of its own: the board benchmarks of this program trade 2330.TW in the same quote store.
constexpr const char* kScaleBenchSymbol = "2317.TW";
constexpr int kScaleBenchTrades = 50000;
constexpr int kScaleBenchOpen = 9 * 3600;
constexpr int kScaleBenchSeconds = 16200;  // 09:00 to 13:30
constexpr int kScaleBenchMinuteHigh = 512;
constexpr int kScaleBenchMinuteLow = 513;
constexpr int kScaleBenchMinuteVolume = 515;
constexpr int kScaleBenchWidth = 1280;
constexpr int kScaleBenchHeight = 1000;

// A walk around 500.00 that reaches both sides of the reference during the day.
int ScaleBenchPrice(int i) { return 50000 + ((i * 37) % 900) - 450; }

struct ScaleBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickModeData* data = nullptr;
  CTickChartWnd* chart = nullptr;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kScaleBenchWidth, kScaleBenchHeight))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kScaleBenchSymbol, "2317", kScaleBenchSymbol),
                           CStockAttr(kScaleBenchSymbol, 1, 1));
    CQuoteStore::SetTradeTimes(kScaleBenchSymbol, {9001330});
    CQuoteStore::SetField(kScaleBenchSymbol, kFieldReference, 50000);
    for (int i = 0; i < kScaleBenchTrades; ++i) {
      QuoteFields tick;
      tick[kTickFieldTime].number = kScaleBenchOpen + static_cast<int>(static_cast<long long>(i) * kScaleBenchSeconds /
                                                                       kScaleBenchTrades);
      tick[kFieldLast].number = ScaleBenchPrice(i);
      tick[kTickFieldVolume].number = 1 + i % 23;
      CQuoteStore::AddTick(kScaleBenchSymbol, kChartDefaultTickFreq, tick);
    }
    for (int m = 0; m < kScaleBenchSeconds / 60; ++m) {
      QuoteFields bar;
      bar[kTickFieldTime].number = kScaleBenchOpen + m * 60;
      bar[kScaleBenchMinuteHigh].number = ScaleBenchPrice(m * 185) + 20;
      bar[kScaleBenchMinuteLow].number = ScaleBenchPrice(m * 185) - 20;
      bar[kScaleBenchMinuteVolume].number = 100 + (m * 53) % 2000;
      CQuoteStore::AddTick(kScaleBenchSymbol, kChartDefaultMinuteFreq, bar);
    }
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    data = dynamic_cast<CTickModeData*>(page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kScaleBenchSymbol, TRUE, 0);
    data->SetLayout(2);
    data->SetRotatePaneID({3});
    data->SetSubchart(3);
    data->SetVolume(2);
    data->SetVolumeScale(1);
    data->Validate();
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kScaleBenchWidth, kScaleBenchHeight),
                      &main, 1) ||
        !page->MakeFrames())
      return false;
    auto* pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    chart = pane != nullptr ? dynamic_cast<CTickChartWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
    if (chart == nullptr || chart->GetStockKey() == nullptr) return false;
    chart->MoveWindow(0, 0, 1000, 500);
    return true;
  }
};

ScaleBenchWorld& ScaleWorld() {
  static ScaleBenchWorld* world = [] {
    auto* made = new ScaleBenchWorld();
    if (!made->Make()) made->chart = nullptr;
    return made;
  }();
  return *world;
}

// Every scale of the chart recalculated once; the argument is the chart kind (the time chart's minute bars, or
// the tick-index chart over every trade of the day).
void BM_TickChartRecalcScales(benchmark::State& state) {
  ScaleBenchWorld& w = ScaleWorld();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with its intraday chart could not be made");
    return;
  }
  w.data->SetChart(static_cast<int>(state.range(0)));
  w.chart->ReloadChartSetup();
  CStockKey* key = w.chart->GetStockKey();
  key->UpdateTick(kChartDefaultTickFreq, 0, 0);
  key->UpdateTick(kChartDefaultMinuteFreq, 0, 0);
  w.chart->SetStartIndex(0);
  for (auto _ : state) {
    w.chart->ResetPriceRange();
    w.chart->ResetVolumeRange();
    benchmark::DoNotOptimize(w.chart->RecalcScales(nullptr, key, TRUE));
  }
  state.counters["trades"] = key->GetTickCurrentIndex(kChartDefaultTickFreq);
  state.counters["price_top"] = w.chart->GetPriceTop();
  state.counters["price_bottom"] = w.chart->GetPriceBottom();
  state.counters["volume_max"] = w.chart->GetVolumeMax();
}

// The price range alone over the whole day of trades on the tick-index chart (every trade's price read).
void BM_TickChartPriceRangeOverTheDay(benchmark::State& state) {
  ScaleBenchWorld& w = ScaleWorld();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with its intraday chart could not be made");
    return;
  }
  w.data->SetChart(kChartKindTickIndex);
  w.chart->ReloadChartSetup();
  CStockKey* key = w.chart->GetStockKey();
  key->UpdateTick(kChartDefaultTickFreq, 0, 0);
  for (auto _ : state) {
    int maximum = 0;
    int minimum = 0;
    benchmark::DoNotOptimize(w.chart->CalcTickPriceRange(key, 0, kScaleBenchTrades - 1, maximum, minimum));
    benchmark::DoNotOptimize(maximum + minimum);
  }
  state.SetItemsProcessed(state.iterations() * kScaleBenchTrades);
}

// Chart setting 0 (any but 3) is the time chart.
BENCHMARK(BM_TickChartRecalcScales)->Arg(0)->Arg(kChartKindTickIndex)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickChartPriceRangeOverTheDay)->Unit(benchmark::kMicrosecond);

}  // namespace
