// One statistics update of the market through the bid/ask pane to the repaint of its chart's newest span: the
// update reaches the quote store, the pane's data notification places the newest row, the split window asks the
// chart what to repaint and that part of the chart is painted. Target 1 ms. The pane sits on a page of the page
// window as the program shows it; the rows sample by five minutes as the pane does by default, so most updates
// replace the newest row and some open a new one or move the range (a whole repaint).

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "market/panes/BidAskPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/testing/PaintNow.h"
#include "tick/bidask/BidAskChart.h"
#include "tick/bidask/BidAskConstants.h"
#include "tick/bidask/BidAskModeData.h"

namespace {

constexpr const char* kUpdateMarket = "TSE.TW";
constexpr int kUpdateOpen = 9 * 3600;
constexpr int kUpdateStep = 5;  // seconds between two updates of the market
constexpr int kMorningUpdates = 1200;
constexpr double kUpdateTargetMs = 1.0;
constexpr int kUpdateFontSize = 16;

QuoteFields MarketUpdate(int time, int n) {
  QuoteFields tick;
  tick[47].number = time;
  const int fields[] = {40, 41, 42, 43, 97, 98};
  for (int f = 0; f < 6; ++f) tick[fields[f]].number = n * (f + 2) * 1000 + (n * 37 + f * 11) % 500;
  for (int f : {351, 352, 353, 354}) tick[f].number = 0;
  return tick;
}

void BM_BidAskUpdateToStrip(benchmark::State& state) {
  CStockMgr stockMgr;
  TestMainFrame main;
  if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kWidth, kHeight)) || !CBidAskPaneWnd::Register() ||
      !RegisterBidAskModeDataClass()) {
    state.SkipWithError("the bench application could not be made");
    return;
  }
  // Fonts of a size that measures, as the program's start-up sets them.
  CFontMgr2::SetUserDefaultSize(kUpdateFontSize);
  CQuoteStore::Clear();
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, kUpdateMarket, "TSE", kUpdateMarket), CStockAttr(kUpdateMarket, 1, 2));
  CQuoteStore::SetTradeTimes(kUpdateMarket, {9001330});
  int n = 0;
  for (; n < kMorningUpdates; ++n)
    CQuoteStore::AddTick(kUpdateMarket, bidask::kSeriesFreqWhole, MarketUpdate(kUpdateOpen + kUpdateStep * n, n + 1));
  auto page = std::make_unique<TestPageWnd>();
  page->pageSet.InsertPage(-1, MakePage({{PM_BIDASK}}));
  // The settings as a page's load leaves them (its fonts' faces and size filled in).
  CModeData* settings = page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_BIDASK);
  if (settings == nullptr) {
    state.SkipWithError("the page holds no bid/ask settings");
    return;
  }
  settings->Validate();
  if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 1) ||
      !page->MakeFrames()) {
    state.SkipWithError("the page could not be made");
    return;
  }
  auto* pane = dynamic_cast<CBidAskPaneWnd*>(page->Frame(0)->GetCurPane());
  CBidAskChart* chart = pane != nullptr ? pane->GetChart() : nullptr;
  if (chart == nullptr || pane->GetRowCount() == 0) {
    state.SkipWithError("the pane shows no chart over the morning");
    return;
  }
  // What the pane's notification asks to repaint of the chart, painted as the screen would.
  std::vector<CRect> repaints;
  const HWND chartWnd = chart->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == chartWnd) repaints.push_back(rect);
  });
  PaintNow(chart, nullptr);
  double totalMs = 0;
  int whole = 0, painted = 0;
  CRect client;
  chart->GetClientRect(&client);
  for (auto _ : state) {
    ++n;
    const auto start = std::chrono::steady_clock::now();
    CQuoteStore::AddTick(kUpdateMarket, bidask::kSeriesFreqWhole, MarketUpdate(kUpdateOpen + kUpdateStep * n, n));
    repaints.clear();
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kUpdateMarket));
    for (const CRect& rect : repaints) painted += PaintNow(chart, &rect) ? 1 : 0;
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const CRect& rect : repaints) whole += rect == client ? 1 : 0;
  }
  CWnd::SetInvalidateObserver(nullptr);
  const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["mean_ms"] = totalMs / iterations;
  state.counters["target_ms"] = kUpdateTargetMs;
  state.counters["whole_repaints"] = whole;
  state.counters["painted"] = painted;
  state.counters["rows"] = pane->GetRowCount();
  page->DestroyWindow();
  main.DestroyWindow();
  g_pStockMgr = nullptr;
  stockMgr.DestroyWindow();
  CQuoteStore::Clear();
}

BENCHMARK(BM_BidAskUpdateToStrip)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
