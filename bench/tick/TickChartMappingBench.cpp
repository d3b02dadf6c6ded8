// The intraday chart in a tick pane of a page window, on a listed stock with a full day of 50,000 trades: what the
// chart computes on every mouse move and every new trade before it paints anything: the layout, the trade under
// the cursor, and the strip a new minute repaints.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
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

constexpr const char* kChartBenchSymbol = "2330.TW";
constexpr int kChartBenchTrades = 50000;
constexpr int kChartBenchOpen = 9 * 3600;
constexpr int kChartBenchDaySeconds = 16200;  // 09:00 to 13:30
constexpr int kChartBenchWidth = 1280;
constexpr int kChartBenchHeight = 900;

QuoteFields ChartBenchTick(int time, int price) {
  QuoteFields tick;
  tick[kTickFieldTime].number = time;
  tick[kFieldLast].number = price;
  return tick;
}

struct ChartBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickChartWnd* chart = nullptr;
  CStockKey* key = nullptr;
  int minutes = 0;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kChartBenchWidth, kChartBenchHeight))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kChartBenchSymbol, "2330", kChartBenchSymbol),
                           CStockAttr(kChartBenchSymbol, 1, 1));
    CQuoteStore::SetTradeTimes(kChartBenchSymbol, {9001330});
    for (int i = 0; i < kChartBenchTrades; ++i) {
      const int time = kChartBenchOpen + static_cast<int>(static_cast<long long>(i) * kChartBenchDaySeconds / kChartBenchTrades);
      CQuoteStore::AddTick(kChartBenchSymbol, 1, ChartBenchTick(time, 50000 + (i * 37) % 400));
    }
    for (; minutes < kChartBenchDaySeconds / 60 - 1; ++minutes)
      CQuoteStore::AddTick(kChartBenchSymbol, kChartDefaultMinuteFreq, ChartBenchTick(kChartBenchOpen + minutes * 60, 50000));
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kChartBenchSymbol, TRUE, 0);
    data->SetLayout(2);
    data->SetChart(0);
    data->Validate();  // fonts and sizes, as a loaded page has them
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kChartBenchWidth, kChartBenchHeight),
                      &main, 1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    chart = pane != nullptr ? dynamic_cast<CTickChartWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
    key = pane != nullptr ? pane->GetStockKey() : nullptr;
    if (chart == nullptr || key == nullptr) return false;
    key->UpdateQuote();
    key->UpdateTick(1, 0, 0);
    key->UpdateTick(kChartDefaultMinuteFreq, 0, 0);
    chart->MoveWindow(0, 0, 900, 600);
    return chart->ReloadChartSetup() != FALSE;
  }
};

ChartBenchWorld& BenchWorld() {
  static ChartBenchWorld* world = [] {
    auto* made = new ChartBenchWorld();
    if (!made->Make()) made->chart = nullptr;
    return made;
  }();
  return *world;
}

// The layout as every paint, hit test and tool conversion asks for it.
void BM_ChartLayout(benchmark::State& state) {
  ChartBenchWorld& w = BenchWorld();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with its chart could not be made");
    return;
  }
  TickChartLayout layout;
  bool made = false;
  for (auto _ : state) {
    made = w.chart->CalcInsetLayout(nullptr, layout);
    benchmark::DoNotOptimize(made);
  }
  if (!made) state.SkipWithError("no layout");
}

// The trade under the cursor, swept across the price area over a day of 50,000 trades.
void BM_ChartTradeUnderCursor(benchmark::State& state) {
  ChartBenchWorld& w = BenchWorld();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with its chart could not be made");
    return;
  }
  TickChartLayout layout;
  if (!w.chart->CalcInsetLayout(nullptr, layout)) {
    state.SkipWithError("no layout");
    return;
  }
  int x = layout.price.left;
  int found = 0;
  for (auto _ : state) {
    int index = -1;
    found += w.chart->XToTickIndex(w.key, layout.price, x, index) ? 1 : 0;
    benchmark::DoNotOptimize(index);
    x = x + 13 < layout.price.right ? x + 13 : layout.price.left;
  }
  state.counters["found"] = found;
  state.counters["ticks"] = w.chart->GetTickCount(w.key, 1);
}

// A new minute arrives: the strip of the price area it repaints.
void BM_ChartPriceStripAfterNewMinute(benchmark::State& state) {
  ChartBenchWorld& w = BenchWorld();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with its chart could not be made");
    return;
  }
  CRect strip;
  for (auto _ : state) {
    benchmark::DoNotOptimize(w.chart->CalcPriceStrip(w.key, strip));
  }
  state.counters["strip_width"] = strip.Width();
}

BENCHMARK(BM_ChartLayout)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartTradeUnderCursor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartPriceStripAfterNewMinute)->Unit(benchmark::kMicrosecond);

// The tool-tip hit test every mouse move over the price area asks (the line under the cursor), and the tool point
// of the cursor a drawing tool asks while it is dragged, over a day of 50,000 trades.
void BM_ChartToolTipHitTest(benchmark::State& state) {
  ChartBenchWorld& w = BenchWorld();
  TickChartLayout layout;
  if (w.chart == nullptr || !w.chart->RecalcPriceRange(nullptr) || !w.chart->CalcInsetLayout(nullptr, layout)) {
    state.SkipWithError("the tick pane with its chart could not be made");
    return;
  }
  PriceScaleParams scale;
  if (!w.chart->GetPriceScaleParams(w.key, layout.price, scale)) {
    state.SkipWithError("no price scale");
    return;
  }
  const int y = w.chart->PriceToY(50000, scale);
  int x = layout.price.left;
  int hits = 0;
  for (auto _ : state) {
    hits += w.chart->OnToolHitTest(CPoint(x, y), nullptr) != 0 ? 1 : 0;
    x = x + 7 < layout.price.right ? x + 7 : layout.price.left;
  }
  state.counters["hits"] = hits;
}

void BM_ChartToolPointFromCursor(benchmark::State& state) {
  ChartBenchWorld& w = BenchWorld();
  TickChartLayout layout;
  if (w.chart == nullptr || !w.chart->RecalcPriceRange(nullptr) || !w.chart->CalcInsetLayout(nullptr, layout)) {
    state.SkipWithError("the tick pane with its chart could not be made");
    return;
  }
  const int y = (layout.price.top + layout.price.bottom) / 2;
  int x = layout.price.left;
  int inside = 0;
  for (auto _ : state) {
    TickToolPoint point;
    inside += w.chart->PointToToolPoint(kChartAreaPrice, CPoint(x, y), point) ? 1 : 0;
    benchmark::DoNotOptimize(point);
    x = x + 13 < layout.price.right ? x + 13 : layout.price.left;
  }
  state.counters["inside"] = inside;
}

BENCHMARK(BM_ChartToolTipHitTest)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartToolPointFromCursor)->Unit(benchmark::kMicrosecond);

}  // namespace
