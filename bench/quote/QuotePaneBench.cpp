// A quote pane over a list of 2,000 symbols in a page window, fed 10,000 quotes a second through the stock
// manager's relay: one benchmark iteration is one 16 ms frame's share (160 quotes) plus the repaint of the
// grids they invalidate, with the quotes spread over the whole list or all on the visible rows; each must stay
// under a frame (16 ms) on one core. And sorting by the live price column and repainting: a table of 10,000 rows
// beside the 2,000-row table, timed in alternation in one run, after every seventh row's price moved (a re-sort:
// within a frame) and after every row's moved (every row is read again, as after a fetch of the whole list).

#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/SysParam.h"
#include "data/QuoteDataBuf.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/QuoteStore.h"
#include "pages/model/QuoteModeData.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WinApp.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneRelated.h"
#include "quote/QuotePaneWnd.h"

namespace {

constexpr int kBenchSymbols = 2000;
constexpr int kUpdatesPerFrame = 10000 * 16 / 1000;
constexpr int kBenchPrice = 48;
constexpr int kLargeSymbols = 10000;
constexpr UINT kSmallTableId = 1;
constexpr UINT kLargeTableId = 2;
// Between two sorts the price of every seventh row moves (a re-sort after some of the list traded), or of every
// row (the first sort after the whole list was fetched).
constexpr int kMovedRowStep = 7;
constexpr int kEveryRowMoves = 1;

std::string BenchSymbol(int i) { return StrFormat("%04d.TW", 1000 + i); }

// One quote table: a page window with its quote pane over a user list, and the off-screen bitmap its grids
// paint into.
struct QuoteBenchTable {
  std::unique_ptr<TestPageWnd> page;
  CQuotePaneWnd* pane = nullptr;
  CDC surfaceDC;
  CBitmap surface;

  bool Make(TestMainFrame& main, UINT id) {
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_QUOTE}}));
    auto* data = dynamic_cast<CQuoteModeData*>(page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_QUOTE));
    if (data == nullptr) return false;
    data->SetListID(CListID(kListUser, ListName(id)));
    data->SetTitleListID("T1");
    data->SetRow(1);
    data->SetColumn(2);
    data->Validate();
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, id) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CQuotePaneWnd*>(page->Frame(0)->GetCurPane());
    return pane != nullptr && pane->GetRowsPerGrid() > 0 && MakeSurface();
  }
  static std::string ListName(UINT id) { return StrFormat("BIG%u", id); }
  // Paints every grid whole into an off-screen bitmap through the grid's own paint code (the offscreen
  // platform leaves a widget repaint undone), an upper bound of painting only the invalidated cells.
  void Repaint() {
    for (int g = 0; g < pane->GetGridCount(); ++g) pane->GetGrid(g)->Paint(surfaceDC);
  }
  bool MakeSurface() {
    CRect client;
    pane->GetGrid(0)->GetClientRect(&client);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (client.IsRectEmpty() || !surface.CreateCompatibleBitmap(&surfaceDC, client.Width(), client.Height())) return false;
    surfaceDC.SelectObject(&surface);
    return true;
  }
};

// The stock manager, the main frame and the 2,000-row table, made once for all benchmarks; the 10,000-row
// table only when the sort benchmark first asks for it, so the frame benchmarks relay their quotes to one pane.
struct QuoteBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  QuoteBenchTable small;
  std::unique_ptr<QuoteBenchTable> large;
  CQuotePaneWnd* pane = nullptr;
  std::mt19937 random{7};
  std::vector<std::string> ids;

  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kWidth, kHeight)) || !CQuotePaneWnd::Register()) return false;
    AddSymbols(kBenchSymbols, kSmallTableId);
    CKVTitle set("T1", "Basic", 0);
    for (int field : {1, 2, kBenchPrice, 78, 49, 50, 51}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);
    if (!small.Make(main, kSmallTableId)) return false;
    pane = small.pane;
    return true;
  }
  // The symbols up to `count` into the store, and a user list of the first `count` symbols.
  void AddSymbols(int count, UINT listId) {
    std::string joined;
    for (int i = 0; i < count; ++i) {
      if (i >= static_cast<int>(ids.size())) {
        ids.push_back(BenchSymbol(i));
        CStockAttr attr(ids.back(), 1, 1);
        attr.SetHeaderSize(0);
        CQuoteStore::AddSymbol(SymbolRecord::Make(1, ids.back(), ids.back().substr(0, 4), ids.back()), attr);
        SetPrice(i, 10000 + i);
      }
      joined += (joined.empty() ? "" : ",") + ids[static_cast<size_t>(i)];
    }
    stockMgr.GetSymbolListMgr()->AddSymbolList(QuoteBenchTable::ListName(listId), kListUser, "Big", joined, 1);
  }
  QuoteBenchTable* Large() {
    if (large) return large->pane != nullptr ? large.get() : nullptr;
    AddSymbols(kLargeSymbols, kLargeTableId);
    large = std::make_unique<QuoteBenchTable>();
    if (!large->Make(main, kLargeTableId)) large->pane = nullptr;
    return large->pane != nullptr ? large.get() : nullptr;
  }
  void SetPrice(int i, int price) {
    CQuoteStore::SetField(ids[static_cast<size_t>(i)], kBenchPrice, price, StrFormat("%d.%02d", price / 100, price % 100));
  }
  // One quote: the store takes the new price (the feed's part) and the stock manager relays the notice.
  void Quote(int i) {
    SetPrice(i, 10000 + static_cast<int>(random() % 5000));
    stockMgr.SendMessage(WM_HQ_DATA_NOTIFY, 3, reinterpret_cast<LPARAM>(ids[static_cast<size_t>(i)].c_str()));
  }
  void Repaint() { small.Repaint(); }
};

QuoteBenchWorld& World() {
  static QuoteBenchWorld* world = [] {
    auto* made = new QuoteBenchWorld();
    if (!made->Make()) made->pane = nullptr;
    return made;
  }();
  return *world;
}

// visibleOnly: every quote names a row on screen; else the quotes spread over the whole list.
void RunFrames(benchmark::State& state, bool visibleOnly) {
  QuoteBenchWorld& w = World();
  if (w.pane == nullptr) {
    state.SkipWithError("the quote pane could not be made");
    return;
  }
  const int start = w.pane->GetQuoteModeData()->GetScreenStart();
  const int visible = w.pane->GetRowsPerGrid();
  std::vector<int> visibleEntries;
  for (int r = start; r < start + visible && r < static_cast<int>(w.pane->GetRows().size()); ++r)
    if (w.pane->GetRows()[static_cast<size_t>(r)].IsSymbol()) visibleEntries.push_back(w.pane->GetRows()[static_cast<size_t>(r)].entry);
  for (auto _ : state) {
    for (int u = 0; u < kUpdatesPerFrame; ++u) {
      const int i = visibleOnly ? visibleEntries[w.random() % visibleEntries.size()]
                                : static_cast<int>(w.random() % kBenchSymbols);
      w.Quote(i);
    }
    w.Repaint();
  }
  // Evidence that the quotes reached the pane: the visible rows whose price cell carries a change mark.
  int marked = 0;
  for (int entry : visibleEntries)
    if (w.pane->GetQuoteDataBuffer() != nullptr && w.pane->GetQuoteDataBuffer()->GetFieldFlag(entry, kBenchPrice) == 1)
      ++marked;
  state.counters["marked_visible_rows"] = marked;
  state.counters["grids_painted"] = w.pane->GetGridCount();
  state.counters["quotes_per_frame"] = kUpdatesPerFrame;
  state.counters["visible_rows"] = static_cast<double>(visibleEntries.size());
}

void BM_QuoteFrameSpreadOverTheList(benchmark::State& state) { RunFrames(state, false); }
void BM_QuoteFrameAllOnVisibleRows(benchmark::State& state) { RunFrames(state, true); }

// Moves the prices of every `step`-th row of the table, then sorts it by the live price column and repaints its
// grids; answers the seconds of the sort and the repaint.
double SortAndRepaint(QuoteBenchWorld& w, QuoteBenchTable& table, int rows, int step) {
  for (int i = 0; i < rows; i += step) w.SetPrice(i, 10000 + static_cast<int>(w.random() % 5000));
  const auto start = std::chrono::steady_clock::now();
  table.pane->SortRows(kBenchPrice);
  table.Repaint();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The 10,000-row table sorted and repainted, alternated with the 2,000-row table in every iteration, with every
// seventh row's price or every row's moved before each sort (the argument); the time shown is the 10,000-row
// table's, the counters give both, their ratio and how many rows the sort read afresh.
void BM_SortTenThousandRowsByLivePrice(benchmark::State& state) {
  QuoteBenchWorld& w = World();
  QuoteBenchTable* large = w.pane != nullptr ? w.Large() : nullptr;
  if (large == nullptr) {
    state.SkipWithError("the quote panes could not be made");
    return;
  }
  for (QuoteBenchTable* table : {&w.small, large})
    if (table->pane->GetSortDir() == 0) table->pane->OnSortColumn(kBenchPrice, TRUE);
  const int step = static_cast<int>(state.range(0));
  double anchorSeconds = 0;
  double subjectSeconds = 0;
  for (auto _ : state) {
    anchorSeconds += SortAndRepaint(w, w.small, kBenchSymbols, step);
    const double subject = SortAndRepaint(w, *large, kLargeSymbols, step);
    subjectSeconds += subject;
    state.SetIterationTime(subject);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["rows"] = static_cast<double>(large->pane->GetRows().size());
  state.counters["anchor_rows"] = static_cast<double>(w.small.pane->GetRows().size());
  state.counters["ms"] = subjectSeconds * 1000 / iterations;
  state.counters["anchor_ms"] = anchorSeconds * 1000 / iterations;
  state.counters["ratio_to_anchor"] = anchorSeconds > 0 ? subjectSeconds / anchorSeconds : 0;
  state.counters["rows_read"] = large->pane->GetLastSortReads();
}

// The repaint of both grids whole, alone: what a frame pays at most for drawing.
void BM_RepaintBothGridsWhole(benchmark::State& state) {
  QuoteBenchWorld& w = World();
  if (w.pane == nullptr) {
    state.SkipWithError("the quote pane could not be made");
    return;
  }
  for (auto _ : state) {
    w.Repaint();
  }
}

// A warrant row's quote with computed columns refreshes its underlying's historical volatility from the data
// service's daily closes: the cost that path adds to each such quote.
void BM_UnderlyingVolatilityFromDailyCloses(benchmark::State& state) {
  if (QuoteHistoricalVolatility("2330.TW") <= 0) {
    state.SkipWithError("the market gives no daily closes");
    return;
  }
  double sum = 0;
  for (auto _ : state) sum += QuoteHistoricalVolatility("2330.TW");
  benchmark::DoNotOptimize(sum);
}

BENCHMARK(BM_UnderlyingVolatilityFromDailyCloses)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RepaintBothGridsWhole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuoteFrameSpreadOverTheList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuoteFrameAllOnVisibleRows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SortTenThousandRowsByLivePrice)
    ->ArgName("moved_every")
    ->Arg(kMovedRowStep)
    ->Arg(kEveryRowMoves)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
