// The module lists' base in a tick pane of a page window, holding a day of 50,000 trades: one new trade stored,
// announced to the pane, taken by the list (its lists grown by the one trade, the bar moved) and the newest row
// painted off screen through the list's own drawing; beside it one fill of that row's band and the six figures of
// one row drawn in the list's digit font, measured in the same run.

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
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/ZIVBaseWnd.h"

namespace {

constexpr const char* kBenchStock = "2330.TW";
constexpr int kBenchDayTrades = 50000;
constexpr int kBenchWidth = 1280;
constexpr int kBenchHeight = 1000;
constexpr int kBenchListWidth = 420;
constexpr int kBenchListHeight = 400;

QuoteFields Trade(int i) {
  QuoteFields tick;
  tick[kTSCodeTime].number = 32400 + i / 4;
  tick[kTSCodePrice].number = 58000 + 50 * (i % 7);
  tick[kTSCodeBid].number = 57950 + 50 * (i % 7);
  tick[kTSCodeAsk].number = 58000 + 50 * (i % 7);
  tick[kTSCodeVolume].number = 1 + i % 9;
  tick[kTSCodeQuantity].number = i + 1;
  tick[kTSCodeSide].number = 1 + i % 2;
  return tick;
}

struct ListBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  ZIVBaseWnd* list = nullptr;
  int trades = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBenchStock, "2330", kBenchStock), CStockAttr(kBenchStock, 1, 1));
    CQuoteStore::SetField(kBenchStock, kFieldReference, 58000, "580.00");
    CQuoteStore::SetField(kBenchStock, kFieldTradeUnit, 1);
    for (; trades < kBenchDayTrades; ++trades) CQuoteStore::AddTick(kBenchStock, kTickFreqTrade, Trade(trades));
    pane = MakeTickBenchPage(page, main, CRect(0, 0, kBenchWidth, kBenchHeight), kBenchStock,
                             RUNTIME_CLASS(ZIVBaseWnd));
    list = pane != nullptr ? dynamic_cast<ZIVBaseWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
    if (list == nullptr) return false;
    list->MoveWindow(0, 0, kBenchListWidth, kBenchListHeight);
    list->OnSymbolChanged();
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kBenchListWidth, kBenchListHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return list->GetShownCount() == kBenchDayTrades;
  }
  // The newest row's band in the row area.
  CRect NewestRow() const {
    const CRect area = list->GetRowAreaRect(nullptr, TRUE);
    int first = -1, last = -1;
    list->GetVisibleRowRange(TRUE, first, last);
    const int top = area.top + (last - first) * list->GetRowHeight();
    return CRect(area.left, top, area.right, top + list->GetRowHeight());
  }
};

ListBenchWorld& World() {
  static ListBenchWorld* world = [] {
    auto* made = new ListBenchWorld();
    if (!made->Make()) made->list = nullptr;
    return made;
  }();
  return *world;
}

// One new trade of a day of 50,000: stored, announced, taken, and the newest row painted.
void BM_NewTradeOfAFullDayWithItsRowPainted(benchmark::State& state) {
  ListBenchWorld& w = World();
  if (w.list == nullptr) {
    state.SkipWithError("the tick pane with the module lists' base could not be made");
    return;
  }
  for (auto _ : state) {
    CQuoteStore::AddTick(kBenchStock, kTickFreqTrade, Trade(w.trades++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBenchStock));
    w.list->DrawArea(&w.surfaceDC, w.NewestRow());
  }
  state.counters["rows_held"] = w.list->GetShownCount();
}

// The anchor: one fill of the newest row's band, the least its repaint costs on this machine now.
void BM_RowBandFillAnchor(benchmark::State& state) {
  ListBenchWorld& w = World();
  if (w.list == nullptr) {
    state.SkipWithError("the tick pane with the module lists' base could not be made");
    return;
  }
  const CRect row = w.NewestRow();
  for (auto _ : state) w.surfaceDC.FillSolidRect(row, RGB(0, 0, 0));
}

// The second anchor: one row's six figures in the list's digit font that differ at every paint, right-aligned in
// six cells through the same text drawing.
void BM_RowFiguresAnchor(benchmark::State& state) {
  ListBenchWorld& w = World();
  CTickModeData* data = w.pane != nullptr ? w.pane->GetTickModeData() : nullptr;
  CFontRef font = data != nullptr ? data->GetSmallerFontRef(1) : nullptr;
  if (w.list == nullptr || font == nullptr) {
    state.SkipWithError("the tick pane with the module lists' base could not be made");
    return;
  }
  constexpr int kColumns = 6;
  constexpr int kRows = 1;
  int figure = 100000;
  RunFigureGridAnchor(state, w.surfaceDC, font->GetFont(), kBenchListWidth, w.list->GetRowHeight(), kColumns, kRows,
                      DT_RIGHT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX, [&figure] { return std::to_string(figure++); });
}

BENCHMARK(BM_RowBandFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RowFiguresAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewTradeOfAFullDayWithItsRowPainted)->Unit(benchmark::kMicrosecond);

}  // namespace
