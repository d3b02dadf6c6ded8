// The bid/ask detail table in a tick pane of a page window: a stock's whole book of 5,000 levels rebuilt from its
// tick series, and an index's statistics taking one new record of its market through the pane's notification
// with the table's repaint; beside them one fill of the table's surface and the forty new figures such a repaint
// draws, measured in the same run.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "tick/TickBATableWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kBenchStock = "2330.TW";
constexpr const char* kBenchIndex = "TSE.TW";
constexpr int kBenchBookLevels = 5000;
constexpr int kBenchWidth = 1280;
constexpr int kBenchHeight = 1000;
constexpr int kBenchTableWidth = 520;
constexpr int kBenchTableHeight = 420;

// A level of the book: the bids below 500.00, the asks above, every tenth of another side (left out).
QuoteFields BookLevel(int i) {
  QuoteFields tick;
  const bool bid = i % 2 == 0;
  tick[kBATableFieldPrice].number = bid ? 50000 - 5 * (i / 2) : 50005 + 5 * (i / 2);
  tick[kBATableFieldVolume].number = 1 + i % 97;
  const int side = i % 10 == 9 ? '2' : bid ? kBATableSideBid : kBATableSideAsk;
  tick[kBATableFieldSide].number = side;
  tick[kBATableFieldSide].text = std::string(1, static_cast<char>(side));
  tick[kBATableFieldSide].hasText = true;
  return tick;
}

QuoteFields MarketRecord(int i) {
  QuoteFields tick;
  const int fields[] = {40, 41, 42, 43, 97, 98, 351, 352, 353, 354};
  for (int k = 0; k < 10; ++k) tick[fields[k]].number = (i + 1) * (k + 3) * 100;
  return tick;
}

struct TableBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickBATableWnd* table = nullptr;
  int records = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBenchStock, "2330", kBenchStock), CStockAttr(kBenchStock, 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBenchIndex, "TSE", kBenchIndex),
                           CStockAttr(kBenchIndex, 1, kBATableIndexType));
    for (int i = 0; i < kBenchBookLevels; ++i) CQuoteStore::AddTick(kBenchStock, kBATableFreqBook, BookLevel(i));
    for (; records < 1000; ++records) CQuoteStore::AddTick(kBenchIndex, kBATableFreqMarket1, MarketRecord(records));
    // The table takes the chart's place of a tick page, as the widget tests host it.
    pane = MakeTickBenchPage(page, main, CRect(0, 0, kBenchWidth, kBenchHeight), kBenchIndex,
                             RUNTIME_CLASS(CTickBATableWnd));
    table = pane != nullptr ? dynamic_cast<CTickBATableWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
    if (table == nullptr) return false;
    table->MoveWindow(0, 0, kBenchTableWidth, kBenchTableHeight);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kBenchTableWidth, kBenchTableHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return true;
  }
};

// The pane on a symbol, and its table (the pane may make its children again for the symbol).
bool ShowSymbol(TableBenchWorld& w, const char* symbol) {
  if (w.table == nullptr) return false;
  const CStockKey* key = w.pane->GetStockKey();
  if (key != nullptr && key->GetSymbolID() == symbol) return true;
  if (!w.pane->SetSymbol(symbol, TRUE, FALSE)) return false;
  w.table = dynamic_cast<CTickBATableWnd*>(w.pane->GetChild(kTickKindChart));
  if (w.table == nullptr) return false;
  w.table->MoveWindow(0, 0, kBenchTableWidth, kBenchTableHeight);
  w.table->OnSymbolChanged();
  return true;
}

TableBenchWorld& World() {
  static TableBenchWorld* world = [] {
    auto* made = new TableBenchWorld();
    if (!made->Make()) made->table = nullptr;
    return made;
  }();
  return *world;
}

// The stock's book of 5,000 levels rebuilt from the key's series: both sides sorted, their sums added.
void BM_StockBookRebuiltFrom5000Levels(benchmark::State& state) {
  TableBenchWorld& w = World();
  if (!ShowSymbol(w, kBenchStock)) {
    state.SkipWithError("the tick pane with its bid/ask table could not be made");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(w.table->BuildBookLevels());
  state.counters["bids"] = w.table->GetBidBook().GetUsedCount();
  state.counters["asks"] = w.table->GetAskBook().GetUsedCount();
}

// One new record of the index's market: stored, announced to the pane, taken by the table and the table painted
// whole off screen through its own drawing.
void BM_IndexRecordNotificationWithRepaint(benchmark::State& state) {
  TableBenchWorld& w = World();
  if (!ShowSymbol(w, kBenchIndex)) {
    state.SkipWithError("the tick pane with its bid/ask table could not be made");
    return;
  }
  for (auto _ : state) {
    CQuoteStore::AddTick(kBenchIndex, kBATableFreqMarket1, MarketRecord(w.records++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBenchIndex));
    w.table->DrawBackground(&w.surfaceDC, 1);
  }
  state.counters["records_held"] = w.table->GetStockKey()->GetTickCurrentIndex(kBATableFreqMarket1);
  state.counters["rows_drawn"] = w.table->GetStatRowsDrawn();
}

// The anchor: one fill of the table's surface, the least a repaint of it costs on this machine now.
void BM_TableSurfaceFillAnchor(benchmark::State& state) {
  TableBenchWorld& w = World();
  if (w.table == nullptr) {
    state.SkipWithError("the tick pane with its bid/ask table could not be made");
    return;
  }
  for (auto _ : state) w.surfaceDC.FillSolidRect(CRect(0, 0, kBenchTableWidth, kBenchTableHeight), RGB(0, 0, 0));
}

// The second anchor: the surface filled and forty figures in the table's digit font that differ at every paint (as
// a new record's do), right-aligned in the cells of a table of four columns and ten rows through the same text
// drawing: what the figures of a table cost to lay out and draw on this machine now.
void BM_TableFiguresAnchor(benchmark::State& state) {
  TableBenchWorld& w = World();
  CTickModeData* data = w.pane != nullptr ? w.pane->GetTickModeData() : nullptr;
  CFontRef font = data != nullptr ? data->GetFontRef(1) : nullptr;
  if (w.table == nullptr || font == nullptr) {
    state.SkipWithError("the tick pane with its bid/ask table could not be made");
    return;
  }
  constexpr int kColumns = 4;
  constexpr int kRows = 10;
  int figure = 100000;
  RunFigureGridAnchor(state, w.surfaceDC, font->GetFont(), kBenchTableWidth, kBenchTableHeight, kColumns, kRows,
                      DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, [&figure] { return std::to_string(figure++); });
}

BENCHMARK(BM_TableSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TableFiguresAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_StockBookRebuiltFrom5000Levels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_IndexRecordNotificationWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
