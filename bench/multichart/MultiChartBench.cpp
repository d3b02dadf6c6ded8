// The multi-chart grid of 25 cells on a page of the page window: one trade of a shown symbol through the pane's
// data notification to the repaint of what it invalidated (its cell's newest strip and captions), against 2 ms;
// and a full repaint of the 25 cells, printed beside it. The figures are printed, never asserted.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/testing/PaintNow.h"
#include "ta/kchart/MultiChartModeData.h"
#include "ta/multichart/MultiChartBase.h"
#include "ta/multichart/MultiChartConstants.h"
#include "ta/multichart/MultiChartPaneWnd.h"

namespace {

constexpr int kBenchCells = 25;
// Tick times are seconds since midnight, so 09:00 is 32400 and minute m of the session is 32400 +
// 60 * m.
constexpr int kBenchOpen = 9 * 3600;
constexpr int kBenchMorningMinutes = 120;
// Prices are whole hundredths: 10000 is shown as "100.00".
constexpr int kBenchReference = 10000;
// The morning moves within 1 %, the trades within 0.9 %: the shared scale stays where it is.
constexpr int kBenchMorningSwing = 100;
constexpr int kBenchTradeSwing = 90;
constexpr int kBenchFontSize = 14;
constexpr int kBenchGridWidth = 1200;
constexpr int kBenchGridHeight = 800;
constexpr double kTradeTargetMs = 2.0;

// Gives "1101.TW" for 0 up to "1125.TW" for 24. The market, the grid's list and the trades all
// find a symbol through this, and its name is cut from the first four characters, so the number
// must keep four digits.
std::string BenchSymbol(int i) { return StrFormat("%04d.TW", 1101 + i); }

QuoteFields BenchMinute(int time, int price, int volume) {
  QuoteFields tick;
  tick[kTickFieldTime].number = time;
  tick[kFieldLast].number = price;
  tick[kTickFieldVolume].number = volume;
  return tick;
}

// 25 symbols of one session 09:00-13:30, each with a morning of minutes about its reference price.
std::string MakeBenchMarket() {
  CQuoteStore::Clear();
  std::string joined;
  for (int i = 0; i < kBenchCells; ++i) {
    const std::string id = BenchSymbol(i);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 4), "Name"), CStockAttr(id, 1, 1));
    // The session is packed as open * 10000 + close, both in HHMM: 900 and 1330 give 9001330.
    CQuoteStore::SetTradeTimes(id, {9001330});
    CQuoteStore::SetField(id, kFieldQuoteTime, 1700000000);
    CQuoteStore::SetField(id, kFieldReference, kBenchReference, "100.00");
    CQuoteStore::SetField(id, kFieldLast, kBenchReference, "100.00");
    for (int m = 0; m < kBenchMorningMinutes; ++m) {
      // The remainder lies in 0..200, so the swing stays in -100..100 and is the same in every
      // run. For m = 3 and i = 2 it is 133 - 100 = 33, a price of 10033, and the volume is 10 + 41
      // = 51.
      const int swing = (m * 37 + i * 11) % (2 * kBenchMorningSwing + 1) - kBenchMorningSwing;
      CQuoteStore::AddTick(id, multichart::kMinuteSeries,
                           BenchMinute(kBenchOpen + 60 * m, kBenchReference + swing, 10 + (m * 13 + i) % 50));
    }
    joined += (joined.empty() ? "" : ",") + id;
  }
  return joined;
}

// The application, the page window and its multi-chart pane of 5 x 5 cells with volumes.
struct GridBench {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  // Both pointers are borrowed from the page's window tree and stay null when the setup stops
  // early.
  CMultiChartPaneWnd* pane = nullptr;
  CMultiChartBase* grid = nullptr;
  std::string error;

  // A failed step leaves its reason in error and returns, so a benchmark must test error before it
  // uses pane or grid. The market is filled before the page exists, because the page's list names
  // those symbols.
  GridBench() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kBenchGridWidth, kBenchGridHeight)) ||
        !CMultiChartPaneWnd::Register() || !RegisterMultiChartModeDataClass()) {
      error = "the bench application could not be made";
      return;
    }
    CFontMgr2::SetUserDefaultSize(kBenchFontSize);
    const std::string joined = MakeBenchMarket();
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_MULTICHART}}));
    auto* settings = dynamic_cast<CMultiChartModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_MULTICHART));
    if (settings == nullptr) {
      error = "the page holds no multi-chart settings";
      return;
    }
    // Set before the page window is created, so that the panes start with these settings; 5 x 5
    // must equal kBenchCells, which the last check of the constructor compares with the cells
    // shown.
    settings->SetCol(5);
    settings->SetRow(5);
    settings->SetVolChart(1);
    settings->SetListID(CListID(kListSymbols, joined));
    settings->Validate();
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kBenchGridWidth, kBenchGridHeight),
                      &main, 1) ||
        !page->MakeFrames()) {
      error = "the page could not be made";
      return;
    }
    pane = dynamic_cast<CMultiChartPaneWnd*>(page->Frame(0)->GetCurPane());
    grid = pane != nullptr ? &pane->GetGrid() : nullptr;
    if (grid == nullptr || grid->GetShownCount() != kBenchCells || grid->GetScaleTop() <= 0)
      error = "the pane shows no grid of 25 cells with a scale";
  }
  // Runs after a failed setup too, hence the null test on page. The page window goes before the
  // main frame that is its parent, and the global manager pointer is cleared before the manager's
  // window is destroyed.
  ~GridBench() {
    if (page != nullptr) page->DestroyWindow();
    main.DestroyWindow();
    g_pStockMgr = nullptr;
    stockMgr.DestroyWindow();
    CQuoteStore::Clear();
  }
};

// Each pass stores one trade, notifies the pane, gathers the rectangles the grid invalidates and
// paints their union. The clock covers all of that, including the store writes and the price text.
void BM_MultiChartTradeToPartialRepaint(benchmark::State& state) {
  GridBench bench;
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  std::vector<CRect> repaints;
  const HWND gridWnd = bench.grid->GetSafeHwnd();
  // The observer is shared by all windows, so it filters on the grid's handle. It refers to locals
  // of this function and has to be removed before they go out of scope.
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == gridWnd) repaints.push_back(rect);
  });
  // One untimed full paint, so that the passes start from a grid already drawn.
  PaintNow(bench.grid, nullptr);
  CRect client;
  bench.grid->GetClientRect(&client);
  double totalMs = 0;
  int whole = 0, painted = 0, n = 0;
  for (auto _ : state) {
    const int cell = n % kBenchCells;
    // The trades go round the cells, and each full round opens a new minute after the morning.
    // Pass 52 is cell 2 in minute 122, which is 11:02. The 2000 passes end in minute 199, 12:19;
    // from pass 3750 on the minute would reach the 13:30 close.
    const int minute = kBenchMorningMinutes + n / kBenchCells;
    ++n;
    const std::string id = BenchSymbol(cell);
    // Stays in 9910..10090, inside the scale. Pass 52 gives 1924 % 181 = 114, so 10000 + 114 - 90
    // = 10024, stored with the text "100.24".
    const int price = kBenchReference + (n * 37) % (2 * kBenchTradeSwing + 1) - kBenchTradeSwing;
    const auto start = std::chrono::steady_clock::now();
    CQuoteStore::SetField(id, kFieldLast, price, StrFormat("%d.%02d", price / 100, price % 100));
    CQuoteStore::AddTick(id, multichart::kMinuteSeries, BenchMinute(kBenchOpen + 60 * minute, price, 20));
    // Cleared after the store writes, so that only what the notification invalidates is counted.
    // SendMessage returns once the pane has handled it, so the list is complete by then and the
    // pointer into id is still valid.
    repaints.clear();
    bench.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(id.c_str()));
    // The window system merges what was invalidated before the next paint into one update.
    CRect update;
    for (const CRect& rect : repaints) {
      if (update.IsRectEmpty())
        update = rect;
      else
        update.UnionRect(update, rect);
    }
    // A pass that invalidated nothing paints nothing, which shows as a painted counter below the
    // number of passes.
    if (!update.IsRectEmpty()) painted += PaintNow(bench.grid, &update) ? 1 : 0;
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // Counted after the clock is read; a rectangle as large as the client area means the
    // notification repainted the whole grid instead of one cell.
    for (const CRect& rect : repaints) whole += rect == client ? 1 : 0;
  }
  CWnd::SetInvalidateObserver(nullptr);
  const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["mean_ms"] = totalMs / iterations;
  state.counters["target_ms"] = kTradeTargetMs;
  state.counters["whole_repaints"] = whole;
  state.counters["painted"] = painted;
}

// Nothing changes in the store between passes, so each one draws the same 25 cells; the null
// rectangle asks for the whole window.
void BM_MultiChartFullRepaint(benchmark::State& state) {
  GridBench bench;
  if (!bench.error.empty()) {
    state.SkipWithError(bench.error.c_str());
    return;
  }
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PaintNow(bench.grid, nullptr);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["mean_ms"] = totalMs / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["cells"] = bench.grid->GetShownCount();
}

// The count is fixed because every pass adds to the session: 2000 passes are 80 rounds of the 25
// cells, giving each symbol 80 more minutes.
BENCHMARK(BM_MultiChartTradeToPartialRepaint)->Unit(benchmark::kMillisecond)->Iterations(2000);
BENCHMARK(BM_MultiChartFullRepaint)->Unit(benchmark::kMillisecond)->Iterations(100);

}  // namespace
