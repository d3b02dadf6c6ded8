// The multi-symbol tick table in a tick pane of a page window, in the layout of the trades of related symbols
// (HTType 2) over a day of 20,000 entries: ten new entries stored, announced to the pane, taken by the table (its
// rows grown by ten, the bar moved) and the uncovered band painted off screen through the table's own drawing; beside it one fill of
// that band and the band's sixty figures drawn in the table's digit font, measured in the same run.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StaticKey.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "tick/TickConstants.h"
#include "tick/TickHTCTableWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kBenchStock = "2330.TW";
constexpr const char* kBenchRowStock = "2303.TW";
constexpr int kBenchSeries = 39;
constexpr int kBenchLayout = 2;
constexpr int kBenchDayEntries = 20000;
constexpr int kBenchNewRows = 10;
constexpr int kBenchWidth = 1280;
constexpr int kBenchHeight = 1000;
constexpr int kBenchTableWidth = 520;
constexpr int kBenchTableHeight = 400;

QuoteFields Entry(int i) {
  QuoteFields e;
  e[kFieldSymbolID] = QuoteValue{0, kBenchRowStock, true};
  e[kTickFieldTime].number = 32400 + i / 4;
  e[kFieldLast].number = 5000 + 5 * (i % 7);
  e[kFieldBid].number = 4995 + 5 * (i % 7);
  e[kFieldAsk].number = 5005 + 5 * (i % 7);
  e[kTickFieldVolume].number = 1 + i % 9;
  return e;
}

struct TableBenchWorld {
  // The stock manager's folder, made unique and removed with the world (after the manager that writes in it).
  TempFolder folder{"vk-htctable-bench"};
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickHTCTableWnd* table = nullptr;
  int entries = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight))) return false;
    // The stock manager's symbol table, which the rows' symbols are looked up in as the program's are.
    if (!stockMgr.Init(folder.Path())) return false;
    for (const char* id : {kBenchStock, kBenchRowStock}) {
      CStockAttr attr(id, 1, 1);
      attr.SetDecimalPt(2);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, std::string(id).substr(0, 4), id), attr);
      CStaticKey::Register(attr);
      if (stockMgr.GetSymbolTableMgr() != nullptr) stockMgr.GetSymbolTableMgr()->AddSymbol(id, id);
    }
    CQuoteStore::SetField(kBenchStock, kFieldTradeUnit, 1);
    for (; entries < kBenchDayEntries; ++entries) CQuoteStore::AddTick(kBenchStock, kBenchSeries, Entry(entries));
    pane = MakeTickBenchPage(page, main, CRect(0, 0, kBenchWidth, kBenchHeight), kBenchStock,
                             RUNTIME_CLASS(CTickHTCTableWnd), [](CTickModeData& data) { data.SetHTType(kBenchLayout); });
    table = pane != nullptr ? dynamic_cast<CTickHTCTableWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
    if (table == nullptr) return false;
    table->MoveWindow(0, 0, kBenchTableWidth, kBenchTableHeight);
    table->OnActivateChild(1);
    table->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kBenchTableWidth, kBenchTableHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return static_cast<int>(table->GetRows().size()) == kBenchDayEntries;
  }
  // The band ten new rows uncover at the page's bottom.
  CRect NewRowsBand() const {
    const CRect& area = table->GetRowArea();
    const int bottom = area.top + table->GetVisibleRowCount() * table->GetRowHeight();
    return CRect(area.left, bottom - kBenchNewRows * table->GetRowHeight(), area.right, bottom);
  }
};

TableBenchWorld& World() {
  static TableBenchWorld* world = [] {
    auto* made = new TableBenchWorld();
    if (!made->Make()) made->table = nullptr;
    return made;
  }();
  return *world;
}

// Ten new entries of a day of 20,000: stored, announced, taken, and the rows they bring painted.
void BM_TenNewRowsAppendedAndPainted(benchmark::State& state) {
  TableBenchWorld& w = World();
  if (w.table == nullptr) {
    state.SkipWithError("the tick pane with the multi-symbol tick table could not be made");
    return;
  }
  const int paintedBefore = w.table->GetPaintedRowCount();
  for (auto _ : state) {
    for (int k = 0; k < kBenchNewRows; ++k) CQuoteStore::AddTick(kBenchStock, kBenchSeries, Entry(w.entries++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBenchStock));
    // The band the new rows uncover, painted through the table's own drawing off screen.
    w.table->DrawArea(&w.surfaceDC, w.NewRowsBand());
  }
  state.counters["rows_held"] = static_cast<double>(w.table->GetRows().size());
  state.counters["rows_painted_per_step"] =
      state.iterations() > 0 ? static_cast<double>(w.table->GetPaintedRowCount() - paintedBefore) /
                                   static_cast<double>(state.iterations())
                             : 0;
  state.counters["target_us"] = 200;
}

// The anchor: one fill of the band ten rows take, the least their repaint costs on this machine now.
void BM_TenRowBandFillAnchor(benchmark::State& state) {
  TableBenchWorld& w = World();
  if (w.table == nullptr) {
    state.SkipWithError("the tick pane with the multi-symbol tick table could not be made");
    return;
  }
  const CRect band = w.NewRowsBand();
  for (auto _ : state) w.surfaceDC.FillSolidRect(band, RGB(0, 0, 0));
}

// The second anchor: the ten rows' six figures each in the table's digit font, differing at every paint.
void BM_TenRowFiguresAnchor(benchmark::State& state) {
  TableBenchWorld& w = World();
  CTickModeData* data = w.pane != nullptr ? w.pane->GetTickModeData() : nullptr;
  CFontRef font = data != nullptr ? data->GetSmallerFontRef(1) : nullptr;
  if (w.table == nullptr || font == nullptr) {
    state.SkipWithError("the tick pane with the multi-symbol tick table could not be made");
    return;
  }
  constexpr int kColumns = 6;
  int figure = 100000;
  RunFigureGridAnchor(state, w.surfaceDC, font->GetFont(), kBenchTableWidth, w.table->GetRowHeight(), kColumns,
                      kBenchNewRows, DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX,
                      [&figure] { return std::to_string(figure++); });
}

BENCHMARK(BM_TenRowBandFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenRowFiguresAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenNewRowsAppendedAndPainted)->Unit(benchmark::kMicrosecond);

}  // namespace
