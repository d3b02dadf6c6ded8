// One statistics tick through the bar-graph pane to its bar's repaint: the index's tick of order totals reaches
// the quote store, the pane's data notification takes the key's new ticks, invalidates the bars that read that
// index and series, and the invalidated bar is repainted at once (its values over the day's ticks, its shares,
// segments and tip). Six bars of six indices over a day of 4,000 ticks each. Target 1 ms. The anchor, measured in
// the same run, is the pane's client area filled with its background alone.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "config/ColorIndex.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "market/bar/BarPaneWnd.h"
#include "market/bar/BarStats.h"
#include "pages/model/BarModeData.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/testing/PaintNow.h"

namespace {

constexpr int kBenchOpen = 9 * 3600;
constexpr int kBenchTicks = 4000;
constexpr double kBenchTargetMs = 1.0;
constexpr int kBenchFontSize = 16;
const std::vector<UINT> kBenchBars = {3, 103, 1, 101, 11, 601};

QuoteFields StatsTick(int time, int n) {
  QuoteFields t;
  t[kTickFieldTime].number = time;
  for (int field : {40, 41, 42, 43, 54, 55, 56, 57, 58, 59, 60, 117, 118}) t[field].number = 1000 + n * 3 + field;
  return t;
}

struct BenchPage {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CBarPaneWnd* pane = nullptr;
  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kWidth, kHeight)) || !CBarPaneWnd::Register()) return false;
    CFontMgr2::SetUserDefaultSize(kBenchFontSize);
    CQuoteStore::Clear();
    for (int s = 0; s < CBarStats::kSourceCount; ++s) {
      const std::string id = CBarStats::GetSourceSymbol(s);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), CStockAttr(id, 1, 2));
      for (int series : {2, 4, 6})
        for (int n = 0; n < kBenchTicks; ++n) CQuoteStore::AddTick(id, series, StatsTick(kBenchOpen + n * 3, n));
    }
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_BAR}}));
    auto* settings =
        dynamic_cast<CBarModeData*>(page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_BAR));
    if (settings == nullptr) return false;
    settings->Validate();
    settings->SetBarIDs(kBenchBars);
    settings->SetSelection(kBenchBars);
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CBarPaneWnd*>(page->Frame(0)->GetCurPane());
    return pane != nullptr;
  }
  ~BenchPage() {
    if (page) page->DestroyWindow();
    main.DestroyWindow();
    g_pStockMgr = nullptr;
    stockMgr.DestroyWindow();
    CQuoteStore::Clear();
  }
};

void BM_BarStatsTickToBarRepaint(benchmark::State& state) {
  BenchPage bench;
  if (!bench.Make()) {
    state.SkipWithError("the bench page could not be made");
    return;
  }
  CBarPaneWnd* pane = bench.pane;
  PaintNow(pane, nullptr);
  if (pane->GetRecords().empty() || pane->GetRecords().front().rect.IsRectEmpty()) {
    state.SkipWithError("the bars were not laid out");
    return;
  }
  CRect client;
  pane->GetClientRect(&client);
  CDC background;
  CBitmap surface;
  if (!background.CreateCompatibleDC(nullptr) || !surface.CreateScreenBitmap(client.Width(), client.Height())) {
    state.SkipWithError("no surface for the anchor");
    return;
  }
  CBitmap* old = background.SelectObject(&surface);
  const COLORREF back = GetWndColor(pane, CLR_BACKGROUND);
  int n = kBenchTicks;
  double tickMs = 0, anchorMs = 0, repaints = 0;
  std::vector<CRect> invalidated;
  const HWND hwnd = pane->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND wnd, const CRect& rect) {
    if (wnd == hwnd) invalidated.push_back(rect);
  });
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // TSE.TW's order totals (series 2), which its first bar (id 3) reads.
    CQuoteStore::AddTick("TSE.TW", 2, StatsTick(kBenchOpen + n * 3, n));
    ++n;
    invalidated.clear();
    pane->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>("TSE.TW"));
    // The repaint the invalidation asks for, done now (an offscreen window is never exposed to paint it).
    for (const CRect& rect : invalidated) PaintNow(pane, &rect);
    repaints += static_cast<double>(invalidated.size());
    const auto middle = std::chrono::steady_clock::now();
    background.FillSolidRect(client, back);
    const auto end = std::chrono::steady_clock::now();
    tickMs += std::chrono::duration<double, std::milli>(middle - start).count();
    anchorMs += std::chrono::duration<double, std::milli>(end - middle).count();
  }
  CWnd::SetInvalidateObserver(nullptr);
  background.SelectObject(old);
  const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["mean_ms"] = tickMs / iterations;
  state.counters["anchor_background_ms"] = anchorMs / iterations;
  state.counters["target_ms"] = kBenchTargetMs;
  state.counters["bars"] = static_cast<double>(pane->GetRecords().size());
  state.counters["repaints_per_tick"] = repaints / iterations;
}

BENCHMARK(BM_BarStatsTickToBarRepaint)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
