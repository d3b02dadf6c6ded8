// The repaint after one new trade on the intraday chart of a day of 50,000 trades: the trade's data notification,
// the strip it invalidates, and the paint of that strip by the window system, measured against the 16 ms of one
// frame at 60 Hz (printed, never asserted).

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// Builds one tick pane in a page window, once per process, then times the way from a stored trade
// to its finished paint. Make fills the quote store, creates the windows, brings the key up to
// date and waits for a first full paint. World keeps the result for the benchmark. Two probes
// report back: the chart subclass counts paints, and an invalidation observer keeps the last
// rectangle. Each iteration passes the trade to the store, then the key, then the chart, and pumps
// messages until the paint count rises.
constexpr const char* kRepaintSymbol = "2330.TW";
constexpr int kRepaintTrades = 50000;
constexpr int kRepaintOpen = 9 * 3600;
constexpr int kRepaintDaySeconds = 16200;  // 09:00 to 13:30
constexpr int kRepaintWidth = 1280;
constexpr int kRepaintHeight = 900;
constexpr int kRepaintBasePrice = 50000;
constexpr int kRepaintPriceSpread = 400;
constexpr int kRepaintMinuteOpen = 511;
constexpr int kRepaintMinuteClose = 514;
constexpr int kRepaintMinuteVolume = 515;
constexpr DWORD kRepaintPaintWaitMs = 2000;
constexpr double kRepaintFrameMs = 16.0;  // one frame at 60 Hz

// The chart with a count of its paints and the clip of the last one.
class CRepaintBenchChart : public CTickChartWnd {
  // Gives the class its runtime class, which Make registers so that the pane creates this chart
  // for its chart slot.
  DECLARE_DYNCREATE(CRepaintBenchChart, CTickChartWnd)

 public:
  int paints = 0;
  CRect lastClip;

 protected:
  void OnPaintEnd(CDC* dc) override {
    CTickChartWnd::OnPaintEnd(dc);
    dc->GetClipBox(&lastClip);
    // Counted last, so whoever waits for the count to rise finds lastClip already set by the same
    // paint.
    ++paints;
  }
};

QuoteFields RepaintTick(int time, int price, int volume) {
  QuoteFields tick;
  tick[kTickFieldTime].number = time;
  tick[kFieldLast].number = price;
  tick[kTickFieldVolume].number = volume;
  return tick;
}

QuoteFields RepaintMinute(int time, int price, int volume) {
  QuoteFields minute = RepaintTick(time, price, volume);
  // All four fields from 511 to 514 get the same price, so the bar is flat.
  for (int field = kRepaintMinuteOpen; field <= kRepaintMinuteClose; ++field) minute[field].number = price;
  minute[kRepaintMinuteVolume].number = volume;
  return minute;
}

// The page is owned here; chart and key are borrowed from its pane and stay null until Make has
// found them. A null chart also marks a world that could not be made.
struct RepaintWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CRepaintBenchChart* chart = nullptr;
  CStockKey* key = nullptr;
  CRect lastInvalidated;
  int invalidations = 0;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kRepaintWidth, kRepaintHeight))) return false;
    // Must come before the frames are made: with another class in the slot, the cast to
    // CRepaintBenchChart below gives null and Make fails.
    if (!CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CRepaintBenchChart))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kRepaintSymbol, "2330", kRepaintSymbol),
                           CStockAttr(kRepaintSymbol, 1, 1));
    CQuoteStore::SetTradeTimes(kRepaintSymbol, {9001330});
    CQuoteStore::SetField(kRepaintSymbol, kFieldReference, kRepaintBasePrice);
    for (int i = 0; i < kRepaintTrades; ++i) {
      // Spreads the trades evenly, about three a second: trade 0 falls on 32400 and trade 49999 on
      // 32400 + 16199 = 48599, the day's last second.
      const int time = kRepaintOpen + static_cast<int>(static_cast<long long>(i) * kRepaintDaySeconds / kRepaintTrades);
      CQuoteStore::AddTick(kRepaintSymbol, 1, RepaintTick(time, kRepaintBasePrice + (i * 37) % kRepaintPriceSpread, 1));
    }
    // Makes 269 bars, the last starting at 48480 (13:28), so the closing minute has trades but no
    // bar from here.
    for (int minute = 0; minute < kRepaintDaySeconds / 60 - 1; ++minute) {
      CQuoteStore::AddTick(kRepaintSymbol, kChartDefaultMinuteFreq,
                           RepaintMinute(kRepaintOpen + minute * 60, kRepaintBasePrice + (minute * 7) % 300, 200));
    }
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kRepaintSymbol, TRUE, 0);
    data->SetLayout(2);
    data->SetChart(0);
    data->SetVolume(kVolumeSettingSeparate);
    data->Validate();
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kRepaintWidth, kRepaintHeight), &main,
                      1) ||
        !page->MakeFrames())
      return false;
    auto* pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    chart = pane != nullptr ? dynamic_cast<CRepaintBenchChart*>(pane->GetChild(kTickKindChart)) : nullptr;
    key = pane != nullptr ? pane->GetStockKey() : nullptr;
    if (chart == nullptr || key == nullptr) return false;
    key->UpdateQuote();
    key->UpdateTick(1, 0, 0);
    key->UpdateTick(kChartDefaultMinuteFreq, 0, 0);
    if (!chart->ReloadChartSetup()) return false;
    chart->OnDataNotify(kHqsTick, kRepaintSymbol, 1);
    // Installed after the setup, so earlier invalidations are not recorded. The lambda holds this
    // world's address, which stays valid because World never deletes it.
    CWnd::SetInvalidateObserver([this](HWND hwnd, const CRect& rect) {
      if (chart != nullptr && hwnd == chart->GetSafeHwnd()) {
        lastInvalidated = rect;
        ++invalidations;
      }
    });
    // The first full paint, so that every later one is a strip.
    const int before = chart->paints;
    chart->Invalidate(TRUE);
    // A first paint that does not come within 2000 ms fails the whole setup.
    return PumpMessagesUntil([&] { return chart->paints > before; }, kRepaintPaintWaitMs) != FALSE;
  }
};

RepaintWorld& World() {
  static RepaintWorld* world = [] {
    auto* made = new RepaintWorld();
    const bool ok = made->Make();
    // Make can fail after chart was found, for instance when the first paint times out, so the
    // pointer is cleared to make the benchmark skip. The observer ignores a null chart too.
    if (!ok) made->chart = nullptr;
    return made;
  }();
  return *world;
}

// One trade in the day's last minute: its notification, the strip it invalidates and the paint of that strip.
void BM_ChartRepaintAfterOneTrade(benchmark::State& state) {
  RepaintWorld& w = World();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with its chart could not be made");
    return;
  }
  const int lastTime = kRepaintOpen + kRepaintDaySeconds - 1;
  int n = 0;
  int missedPaints = 0;
  int widest = 0;
  double totalMs = 0;
  double worstMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Every trade carries the same last second; only the price moves, within 50000 to 50399. For n
    // = 11 it is 50000 + 407 % 400 = 50007.
    CQuoteStore::AddTick(kRepaintSymbol, 1, RepaintTick(lastTime, kRepaintBasePrice + (n++ * 37) % kRepaintPriceSpread, 1));
    w.key->UpdateTick(1, 0, 0);
    // Read just before the notification, so a paint finished earlier cannot be taken for this
    // trade's.
    const int before = w.chart->paints;
    w.chart->OnDataNotify(kHqsTick, kRepaintSymbol, 1);
    // On a timeout the loop goes on, and the time spent waiting still enters the mean and the
    // worst case.
    if (!PumpMessagesUntil([&] { return w.chart->paints > before; }, kRepaintPaintWaitMs)) ++missedPaints;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    totalMs += ms;
    worstMs = std::max(worstMs, ms);
    widest = std::max(widest, w.lastInvalidated.Width());
  }
  const double mean = state.iterations() > 0 ? totalMs / static_cast<double>(state.iterations()) : 0;
  state.counters["mean_ms"] = mean;
  state.counters["worst_ms"] = worstMs;
  state.counters["frame_ms"] = kRepaintFrameMs;
  // A mean of 4 ms gives 0.25, a quarter of the frame.
  state.counters["share_of_frame"] = mean / kRepaintFrameMs;
  state.counters["strip_px"] = widest;
  CRect client;
  w.chart->GetClientRect(&client);
  state.counters["client_px"] = client.Width();
  state.counters["clip_px"] = w.chart->lastClip.Width();
  state.counters["missed_paints"] = missedPaints;
  state.counters["ticks"] = w.chart->GetTickCount(w.key, 1);
}

// The count is fixed because each iteration leaves its trade in the store: one run adds 200 to the
// day's 50,000.
BENCHMARK(BM_ChartRepaintAfterOneTrade)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
