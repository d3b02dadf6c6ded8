// One breadth sample through the market-breadth pane to its full repaint: the breadth symbol's snapshot reaches
// the quote store, the pane's data notification takes the sample and reloads the view's samples from the shared
// cache, the ranges are rounded for the layout and the whole pane is painted (both charts, labels and title).
// Target 5 ms. The anchor, measured in the same run, is the pane's client area filled with its background alone, so
// the figure reads against what a paint of that size costs on the machine now.

#include <chrono>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/breadth/AdvPaneWnd.h"
#include "market/breadth/AdvSampleCaches.h"
#include "pages/model/AdvModeData.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/testing/PaintNow.h"

namespace {

constexpr const char* kBenchIndex = "TSE.TW";
constexpr const char* kBenchBreadth = "TSEADV.TW";
constexpr int kBenchOpen = 9 * 3600;
constexpr int kBenchIndexTicks = 3000;
constexpr double kBenchTargetMs = 5.0;
constexpr int kBenchFontSize = 16;

QuoteFields IndexTick(int time, int n) {
  QuoteFields t;
  t[kTickFieldTime].number = time;
  t[kFieldLast].number = 2300000 + (n * 37) % 4000 - 2000;
  t[kTickFieldVolume].number = 100 + n % 50;
  t[kFieldTotalVolume].number = 100 * n;
  return t;
}

void Snapshot(int time, int n) {
  QuoteFields t;
  t[kTickFieldTime].number = time;
  t[kFieldLast].number = 2300000 + (n * 53) % 4000 - 2000;
  t[kTickFieldVolume].number = 100000 + n * 40;
  CQuoteStore::ClearTicks(kBenchBreadth, 11);
  CQuoteStore::AddTick(kBenchBreadth, 11, t);
}

struct BenchPage {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CAdvPaneWnd* pane = nullptr;
  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kWidth, kHeight)) || !CAdvPaneWnd::Register()) return false;
    CFontMgr2::SetUserDefaultSize(kBenchFontSize);
    CQuoteStore::Clear();
    CAdvSampleCaches::Get().Reset();
    for (const char* id : {kBenchIndex, kBenchBreadth}) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id), CStockAttr(id, 1, 2));
      CQuoteStore::SetTradeTimes(id, {9001330});
      CQuoteStore::SetField(id, kFieldReference, 2300000);
      CQuoteStore::SetField(id, kFieldStatus, 48);
    }
    for (int n = 0; n < kBenchIndexTicks; ++n) CQuoteStore::AddTick(kBenchIndex, 1, IndexTick(kBenchOpen + n * 3, n));
    Snapshot(kBenchOpen + kBenchIndexTicks * 3, 0);
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_ADV}}));
    CModeData* settings = page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_ADV);
    if (settings == nullptr) return false;
    settings->Validate();
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CAdvPaneWnd*>(page->Frame(0)->GetCurPane());
    return pane != nullptr;
  }
  ~BenchPage() {
    if (page) page->DestroyWindow();
    main.DestroyWindow();
    g_pStockMgr = nullptr;
    stockMgr.DestroyWindow();
    CQuoteStore::Clear();
    CAdvSampleCaches::Get().Reset();
  }
};

void BM_AdvSampleToFullPaint(benchmark::State& state) {
  BenchPage bench;
  if (!bench.Make()) {
    state.SkipWithError("the bench page could not be made");
    return;
  }
  CAdvPaneWnd* pane = bench.pane;
  PaintNow(pane, nullptr);
  CRect client;
  pane->GetClientRect(&client);
  int n = 0;
  double sampleMs = 0, anchorMs = 0;
  // The anchor draws into a bitmap of the pane's size.
  CDC background;
  CBitmap surface;
  if (!background.CreateCompatibleDC(nullptr) || !surface.CreateScreenBitmap(client.Width(), client.Height())) {
    state.SkipWithError("no surface for the anchor");
    return;
  }
  CBitmap* old = background.SelectObject(&surface);
  for (auto _ : state) {
    ++n;
    const auto start = std::chrono::steady_clock::now();
    Snapshot(kBenchOpen + kBenchIndexTicks * 3 + n, n);
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kBenchBreadth));
    pane->CalcScales();
    PaintNow(pane, nullptr);
    const auto middle = std::chrono::steady_clock::now();
    // The anchor: the pane's client area filled with its background alone.
    pane->DrawBackground(&background);
    const auto end = std::chrono::steady_clock::now();
    sampleMs += std::chrono::duration<double, std::milli>(middle - start).count();
    anchorMs += std::chrono::duration<double, std::milli>(end - middle).count();
  }
  background.SelectObject(old);
  const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["mean_ms"] = sampleMs / iterations;
  state.counters["anchor_background_ms"] = anchorMs / iterations;
  state.counters["target_ms"] = kBenchTargetMs;
  state.counters["samples"] = pane->GetBreadthPointCount();
  state.counters["index_points"] = pane->GetIndexPointCount();
}

BENCHMARK(BM_AdvSampleToFullPaint)->Unit(benchmark::kMillisecond)->Iterations(500);

}  // namespace
