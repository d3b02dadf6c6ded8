// The time-and-sales list in a tick pane of a page window, holding 50,000 trades of a listed stock: one trade
// notification through the pane to the visible list with the paint it brings about on the window (the lists
// only grow at their tail, the rows on the screen move up and only the new row is painted), the whole list
// painted (what a scroll by the user costs), and one repaint of the best bid/ask board; then a trade notification
// with more trades held than the store keeps. Each figure stands beside an anchor measured in the same run: one
// fill of the same surface, the least a repaint can cost.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPixels.h"
#include "tick/TickBestBuySellWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTSWnd.h"

namespace {

constexpr const char* kTsBenchSymbol = "2330.TW";
constexpr int kTsBenchHeld = 50000;
constexpr int kTsBenchOpen = 9 * 3600;
constexpr int kTsBenchWidth = 1280;
constexpr int kTsBenchHeight = 1000;

// Sixteen trades a second: the most trades the store keeps still trade within the day (the list leaves out a
// trade whose time is past 24:00:00).
constexpr int kTsBenchTradesPerSecond = 16;

// The trades the store holds after `added` were added: past its bound it lets the oldest go a block at a time,
// a block each time a trade goes over it.
int TsBenchTradesKept(int added) {
  if (added <= kQuoteSeriesTickLimit) return added;
  const int over = added - kQuoteSeriesTickLimit;
  const int blocks = (over + CQuoteTickSeries::kBlockTicks - 1) / CQuoteTickSeries::kBlockTicks;
  return added - blocks * CQuoteTickSeries::kBlockTicks;
}

QuoteFields TsBenchTrade(int i) {
  QuoteFields tick;
  tick[kTSCodeTime].number = kTsBenchOpen + i / kTsBenchTradesPerSecond;
  tick[kTSCodePrice].number = 50000 + (i * 37) % 400;
  tick[kTSCodeBid].number = 49950 + (i * 37) % 400;
  tick[kTSCodeAsk].number = 50000 + (i * 37) % 400;
  tick[kTSCodeVolume].number = 1 + i % 17;
  tick[kTSCodeQuantity].number = i;
  tick[kTSCodeSide].number = 1 + i % 2;
  return tick;
}

struct TsBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickTSWnd* list = nullptr;
  CTickBestBuySellWnd board;
  int trades = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kTsBenchWidth, kTsBenchHeight))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kTsBenchSymbol, "2330", kTsBenchSymbol),
                           CStockAttr(kTsBenchSymbol, 1, 1));
    for (int field : {6, 10, 11, 48}) CQuoteStore::SetField(kTsBenchSymbol, field, 50000, "500.00");
    CQuoteStore::SetField(kTsBenchSymbol, kFieldTradeUnit, 1);
    for (int k = 0; k < kBoardLevels; ++k) {
      CQuoteStore::SetField(kTsBenchSymbol, kFieldBookBidPrice + k, 49950 - 50 * k, "499.50");
      CQuoteStore::SetField(kTsBenchSymbol, kFieldBookAskPrice + k, 50000 + 50 * k, "500.00");
      CQuoteStore::SetField(kTsBenchSymbol, kFieldBookBidVolume + k, 10 + k);
      CQuoteStore::SetField(kTsBenchSymbol, kFieldBookAskVolume + k, 20 + k);
    }
    for (; trades < kTsBenchHeld; ++trades) CQuoteStore::AddTick(kTsBenchSymbol, kTickFreqTrade, TsBenchTrade(trades));
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kTsBenchSymbol, TRUE, 0);
    // The list alone in its pane (layout 1): the figure is the list's, not that of a chart beside it, whose own
    // repaint vk_tick_repaint_bench measures.
    data->SetLayout(1);
    data->SetRotatePaneID({kTickKindTimeSalesList});
    data->SetSubchart(kTickKindTimeSalesList);
    data->Validate();
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kTsBenchWidth, kTsBenchHeight), &main,
                      1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    list = pane != nullptr ? dynamic_cast<CTickTSWnd*>(pane->GetChild(kTickKindTimeSalesList)) : nullptr;
    if (list == nullptr || !list->IsWindowVisible()) return false;
    // The list wholly inside the pane, as a trader sees it: a window the pane cuts off paints what the cut
    // uncovers as it scrolls.
    CRect inPane;
    pane->GetClientRect(&inPane);
    list->MoveWindow(0, 0, 420, std::min(600, inPane.Height()));
    // The board as a ladder hosts it: a tick child of the pane.
    board.SetOwnerPane(pane);
    if (!board.CreateInPane(pane, kTickKindLast + 1)) return false;
    board.MoveWindow(0, 0, 420, 200);
    // The board paints into the bench's own surface; on the screen it would lie over the list.
    board.ShowWindow(SW_HIDE);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, 420, 600)) return false;
    surfaceDC.SelectObject(&surface);
    return static_cast<int>(list->GetShownList().size()) == kTsBenchHeld;
  }
};

TsBenchWorld& BenchWorld() {
  static TsBenchWorld* world = [] {
    auto* made = new TsBenchWorld();
    if (!made->Make()) made->list = nullptr;
    return made;
  }();
  return *world;
}

bool Ready(const TsBenchWorld& w, benchmark::State& state) {
  if (w.list != nullptr) return true;
  state.SkipWithError("the tick pane with its time-and-sales list could not be made");
  return false;
}

// The anchor: one fill of the list's surface.
void BM_SurfaceFillAnchor(benchmark::State& state) {
  TsBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  for (auto _ : state) w.surfaceDC.FillSolidRect(CRect(0, 0, 420, 600), RGB(0, 0, 0));
}

// One trade stored, announced to the pane, taken at the list's tail, and what that marked on the window painted
// at once, as the window system would paint it next.
void BM_TickNotificationToVisibleTimeSalesList(benchmark::State& state) {
  TsBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  // The window as it stands on the screen before the first trade comes in (the window system shows it from the
  // message loop).
  CBitmap shown;
  if (!PumpMessagesUntil(
          [&] {
            w.list->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
            return CopyWindowPixels(w.list, &shown) != FALSE;
          },
          5000)) {
    state.SkipWithError("the list was never shown on the screen");
    return;
  }
  for (auto _ : state) {
    CQuoteStore::AddTick(kTsBenchSymbol, kTickFreqTrade, TsBenchTrade(w.trades++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTsBenchSymbol));
    w.list->RedrawWindow(nullptr, RDW_UPDATENOW);
  }
  state.counters["rows_held"] = static_cast<double>(w.list->GetShownList().size());
  state.counters["rows_visible"] = w.list->GetVisibleRowCount();
}

// The notification alone (the lists grown, the widths measured on the visible rows, the rows on the screen
// moved), and the visible rows all painted, as after a scroll by the user.
void BM_TickNotificationAlone(benchmark::State& state) {
  TsBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  for (auto _ : state) {
    CQuoteStore::AddTick(kTsBenchSymbol, kTickFreqTrade, TsBenchTrade(w.trades++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTsBenchSymbol));
  }
}

void BM_TimeSalesListRepaintAlone(benchmark::State& state) {
  TsBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  for (auto _ : state) w.list->DrawBackground(&w.surfaceDC, 1);
}

// The best bid/ask board painted whole, with its bars.
void BM_BestBidAskBoardRepaint(benchmark::State& state) {
  TsBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  for (auto _ : state) w.board.PaintBoard(&w.surfaceDC);
  state.counters["cells"] = static_cast<double>(w.board.GetClickableCells().size());
  state.counters["with_bars"] = w.board.DrewWithBars() ? 1 : 0;
}

// A trade notification with 250,000 trades held (more than a day of the busiest symbol) and with 300,000 added,
// more than the store keeps: the list shows every trade the store holds, the newest last, after it let its oldest
// go (the rows are listed again then, once a block). It runs last: it leaves the store holding its own trades.
void BM_TickNotificationWithManyTradesHeld(benchmark::State& state) {
  TsBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  const int held = static_cast<int>(state.range(0));
  CQuoteStore::ClearTicks(kTsBenchSymbol, kTickFreqTrade);
  for (w.trades = 0; w.trades < held; ++w.trades)
    CQuoteStore::AddTick(kTsBenchSymbol, kTickFreqTrade, TsBenchTrade(w.trades));
  w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTsBenchSymbol));
  for (auto _ : state) {
    CQuoteStore::AddTick(kTsBenchSymbol, kTickFreqTrade, TsBenchTrade(w.trades++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kTsBenchSymbol));
  }
  const int stored = w.list->GetStockKey()->GetTickCurrentIndex(kTickFreqTrade);
  const std::vector<int>& shown = w.list->GetShownList();
  state.counters["trades_added"] = w.trades;
  state.counters["trades_stored"] = stored;
  state.counters["rows_shown"] = static_cast<double>(shown.size());
  int first = -1, last = -1;
  w.list->GetVisibleRowRange(TRUE, first, last);
  // The quantity field numbers the trades as they were added; the view stays at the newest end.
  if (stored != TsBenchTradesKept(w.trades) || static_cast<int>(shown.size()) != stored ||
      w.list->GetTickFieldValue(shown.back(), kTSCodeQuantity) != w.trades - 1 ||
      w.list->GetTickFieldValue(shown.front(), kTSCodeQuantity) != w.trades - stored)
    state.SkipWithError("the list does not show every trade the store holds, oldest first and the newest last");
  else if (last != stored - 1)
    state.SkipWithError("the newest trade is not the list's last visible row");
}

BENCHMARK(BM_SurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickNotificationToVisibleTimeSalesList)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickNotificationAlone)->Iterations(3000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TimeSalesListRepaintAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BestBidAskBoardRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickNotificationWithManyTradesHeld)
    ->Arg(250000)
    ->Arg(300000)
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
