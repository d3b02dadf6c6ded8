// The bid/ask chart over the day in a tick pane of a page window: an index's full day of running totals (a tick
// every five seconds, 09:00 to 13:30) held, and one more tick announced to the pane, taken by the chart and the strip
// it invalidates painted; beside it one fill of the chart's surface, measured in the same run.

#include <algorithm>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "tick/BAMinuteRecords.h"
#include "tick/TickBAChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kBenchIndex = "TSE.TW";
constexpr int kBenchIndexType = 2;
constexpr int kBenchWidth = 1280;
constexpr int kBenchHeight = 1000;
constexpr int kBenchChartWidth = 900;
constexpr int kBenchChartHeight = 420;
constexpr int kDayStart = 9 * 3600;
constexpr int kTickSeconds = 5;
constexpr int kDayTicks = (4 * 3600 + 30 * 60) / kTickSeconds;

QuoteFields TotalsTick(int i) {
  QuoteFields tick;
  // The ticks past the day's repeat its last one: the newest minute takes them and the range never changes.
  const int at = std::min(i, kDayTicks);
  tick[47].number = kDayStart + at * kTickSeconds;
  tick[40].number = 1000000 + 37 * at;
  tick[42].number = 900000 + 41 * at;
  tick[97].number = 50 * at;
  return tick;
}

struct ChartBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickBAChartWnd* chart = nullptr;
  int ticks = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBenchIndex, "TSE", kBenchIndex),
                           CStockAttr(kBenchIndex, 1, kBenchIndexType));
    CQuoteStore::SetTradeTimes(kBenchIndex, {9001330});
    for (; ticks < kDayTicks; ++ticks)
      CQuoteStore::AddTick(kBenchIndex, CBAMinuteRecords::kTickSetOrderTotals, TotalsTick(ticks));
    // The chart takes the chart's place of a tick page, reading the index's own totals.
    pane = MakeTickBenchPage(page, main, CRect(0, 0, kBenchWidth, kBenchHeight), kBenchIndex,
                             RUNTIME_CLASS(CTickBAChartWnd),
                             [](CTickModeData& data) { data.SetSubMarket(CBAMinuteRecords::kSubMarketWhole); });
    chart = pane != nullptr ? dynamic_cast<CTickBAChartWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
    if (chart == nullptr) return false;
    pane->GetStockKey()->UpdateQuote();
    chart->MoveWindow(0, 0, kBenchChartWidth, kBenchChartHeight);
    chart->OnSymbolChanged();
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kBenchChartWidth, kBenchChartHeight)) return false;
    surfaceDC.SelectObject(&surface);
    CRect client(0, 0, kBenchChartWidth, kBenchChartHeight);
    chart->DrawRegion(&surfaceDC, client);
    return chart->GetRecords().GetRecords().size() > 200;
  }
};

ChartBenchWorld& World() {
  static ChartBenchWorld* world = [] {
    auto* made = new ChartBenchWorld();
    if (!made->Make()) made->chart = nullptr;
    return made;
  }();
  return *world;
}

// One tick of the index: stored, announced to the pane, taken by the chart and the strip it invalidated painted.
void BM_TickExtendsAFullDayWithItsStripRepainted(benchmark::State& state) {
  ChartBenchWorld& w = World();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with its bid/ask chart could not be made");
    return;
  }
  int wholeRepaints = 0;
  for (auto _ : state) {
    CQuoteStore::AddTick(kBenchIndex, CBAMinuteRecords::kTickSetOrderTotals, TotalsTick(w.ticks++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>(kBenchIndex));
    CRect strip = w.chart->GetLatestStrip();
    if (strip.IsRectEmpty()) {
      ++wholeRepaints;
      strip = CRect(0, 0, kBenchChartWidth, kBenchChartHeight);
    }
    const int saved = w.surfaceDC.SaveDC();
    w.surfaceDC.IntersectClipRect(strip);
    w.chart->DrawRegion(&w.surfaceDC, strip);
    w.surfaceDC.RestoreDC(saved);
  }
  state.counters["records"] = static_cast<double>(w.chart->GetRecords().GetRecords().size());
  state.counters["whole_repaints"] = wholeRepaints;
  state.counters["target_us"] = 300;
}

// The anchor: one fill of the chart's surface, the least a repaint of it costs on this machine now.
void BM_ChartSurfaceFillAnchor(benchmark::State& state) {
  ChartBenchWorld& w = World();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with its bid/ask chart could not be made");
    return;
  }
  for (auto _ : state) w.surfaceDC.FillSolidRect(CRect(0, 0, kBenchChartWidth, kBenchChartHeight), RGB(0, 0, 0));
}

}  // namespace

BENCHMARK(BM_TickExtendsAFullDayWithItsStripRepainted)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChartSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
