// The quote board in a tick pane of a page window, on a listed stock with a day of trades behind it: one trade
// notification through the pane to the visible board with its repaint (the feed's part, storing the trade, is
// included), and a day's minute flow built as the trades come, one notification's worth at a time, beside the
// fill of the board's surface in the same run.

#include <memory>
#include <set>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WinApp.h"
#include "tick/QuoteBoardFlow.h"
#include "tick/QuoteBoardWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/TickTSWnd.h"

namespace {

constexpr const char* kBoardBenchSymbol = "2330.TW";
// A trading day of four and a half hours with a trade every second.
constexpr int kBoardBenchDayTrades = 16200;
constexpr int kBoardBenchOpen = 9 * 3600;
// A page as large as a desktop's, so the layout gives the board its full height.
constexpr int kBoardBenchWidth = 1280;
constexpr int kBoardBenchHeight = 1000;

QuoteFields BoardBenchTrade(int i) {
  QuoteFields tick;
  tick[47].number = kBoardBenchOpen + i;
  tick[48].number = 50000 + (i * 37) % 400;
  tick[51].number = 1 + i % 17;
  tick[53].number = 1 + i % 2;
  tick[53].text = std::to_string(1 + i % 2);
  tick[53].hasText = true;
  return tick;
}

struct TickBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickQuoteWnd* board = nullptr;
  int trades = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kBoardBenchWidth, kBoardBenchHeight))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBoardBenchSymbol, "2330", kBoardBenchSymbol),
                           CStockAttr(kBoardBenchSymbol, 1, 1));
    for (int field : {6, 8, 9, 10, 11, 48, 17, 27}) CQuoteStore::SetField(kBoardBenchSymbol, field, 50000, "500.00");
    // Half the day has traded when the page opens.
    for (; trades < kBoardBenchDayTrades / 2; ++trades)
      CQuoteStore::AddTick(kBoardBenchSymbol, kTickFreqTrade, BoardBenchTrade(trades));
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kBoardBenchSymbol, TRUE, 0);
    data->SetLayout(4);
    data->SetRotatePaneID({3, 5, 6});
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kBoardBenchWidth, kBoardBenchHeight), &main, 1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    board = pane != nullptr ? dynamic_cast<CTickQuoteWnd*>(pane->GetChild(kTickKindQuote)) : nullptr;
    if (board == nullptr || !board->IsWindowVisible()) return false;
    // The board at the size a desktop layout gives it (the offscreen platform measures the settings' fonts as
    // empty, which would leave the place a single row high).
    board->MoveWindow(0, 0, 420, 460);
    CRect client;
    board->GetClientRect(&client);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (client.IsRectEmpty() || !surface.CreateCompatibleBitmap(&surfaceDC, client.Width(), client.Height()))
      return false;
    surfaceDC.SelectObject(&surface);
    return true;
  }
};

TickBenchWorld& BenchWorld() {
  static TickBenchWorld* world = [] {
    auto* made = new TickBenchWorld();
    if (!made->Make()) made->board = nullptr;
    return made;
  }();
  return *world;
}

bool Ready(const TickBenchWorld& w, benchmark::State& state) {
  if (w.board != nullptr) return true;
  state.SkipWithError("the tick pane with its quote board could not be made");
  return false;
}

// The anchor: one fill of the board's surface, the least a repaint of the board costs.
void BM_BoardSurfaceFillAnchor(benchmark::State& state) {
  TickBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  CRect client;
  w.board->GetClientRect(&client);
  for (auto _ : state) w.surfaceDC.FillSolidRect(client, RGB(0, 0, 0));
}

// One trade: stored (the feed's part), announced to the pane, taken into the board's flow, and the board painted
// whole off screen through its own drawing (the offscreen platform leaves a widget repaint undone).
void BM_TradeNotificationToVisibleQuoteBoard(benchmark::State& state) {
  TickBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  const size_t before = w.board->GetFlow().GetRecords().size();
  for (auto _ : state) {
    if (w.trades >= kBoardBenchDayTrades) {
      state.PauseTiming();
      CQuoteStore::ClearTicks(kBoardBenchSymbol, kTickFreqTrade);
      w.trades = 0;
      state.ResumeTiming();
    }
    CQuoteStore::AddTick(kBoardBenchSymbol, kTickFreqTrade, BoardBenchTrade(w.trades++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBoardBenchSymbol));
    w.board->DrawBackground(&w.surfaceDC, 1);
  }
  state.counters["trades_held"] = w.trades;
  state.counters["minute_records"] = static_cast<double>(w.board->GetFlow().GetRecords().size());
  state.counters["records_at_start"] = static_cast<double>(before);
  state.counters["items_drawn"] = static_cast<double>(w.board->GetClickAreas().size());
}

// One trade notification through the pane to the board (without the paint, measured alone below) with a given
// number of trades already held, 1k, 10k and 50k: the road takes only the new trade, so the time stays flat as
// the day grows. The second argument is the notification type: a tick (the board grows its flow) or a quote (the
// time-and-sales list beside it appends the trades that came in, as the board does).
void BM_TradeNotificationWithTradesHeld(benchmark::State& state) {
  TickBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  const int held = static_cast<int>(state.range(0));
  const int type = static_cast<int>(state.range(1));
  CQuoteStore::ClearTicks(kBoardBenchSymbol, kTickFreqTrade);
  for (w.trades = 0; w.trades < held; ++w.trades)
    CQuoteStore::AddTick(kBoardBenchSymbol, kTickFreqTrade, BoardBenchTrade(w.trades));
  w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kBoardBenchSymbol));
  for (auto _ : state) {
    CQuoteStore::AddTick(kBoardBenchSymbol, kTickFreqTrade, BoardBenchTrade(w.trades++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, type, reinterpret_cast<LPARAM>(kBoardBenchSymbol));
  }
  const int trades = w.board->GetStockKey()->GetTickCurrentIndex(kTickFreqTrade);
  state.counters["trades_held_at_start"] = held;
  state.counters["key_trades"] = trades;
  state.counters["flow_end"] = w.board->GetFlow().GetEndIndex();
  // The time-and-sales list beside the board took every trade too, whichever notification brought it.
  const auto* list = dynamic_cast<CTickTSWnd*>(w.pane->GetChild(kTickKindTimeSalesList));
  if (list == nullptr || static_cast<int>(list->GetShownList().size()) != trades)
    state.SkipWithError("the time-and-sales list does not show every trade the key holds");
}

// A day's trades (16,200) gathered into minute records one trade at a time, as the notifications bring them.
void BM_DayMinuteFlowBuiltIncrementally(benchmark::State& state) {
  CStockKey key(CStockAttr(kBoardBenchSymbol, 1, 1));
  for (int i = 0; i < kBoardBenchDayTrades; ++i) key.AddTick(kTickFreqTrade, BoardBenchTrade(i));
  const std::set<int> excluded;
  size_t records = 0;
  for (auto _ : state) {
    CQuoteBoardFlow flow;
    for (int end = 1; end <= kBoardBenchDayTrades; ++end) flow.AddTicks(key, flow.GetEndIndex(), end, excluded);
    records = flow.GetRecords().size();
    benchmark::DoNotOptimize(records);
  }
  state.counters["minute_records"] = static_cast<double>(records);
  state.SetItemsProcessed(state.iterations() * kBoardBenchDayTrades);
}

// The board painted whole off screen, alone: the drawing's share of a notification.
void BM_QuoteBoardRepaintAlone(benchmark::State& state) {
  TickBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  for (auto _ : state) w.board->DrawBackground(&w.surfaceDC, 1);
  state.counters["items_drawn"] = static_cast<double>(w.board->GetClickAreas().size());
  CRect client;
  w.board->GetClientRect(&client);
  state.counters["board_height"] = client.Height();
}

BENCHMARK(BM_BoardSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QuoteBoardRepaintAlone)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TradeNotificationToVisibleQuoteBoard)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TradeNotificationWithTradesHeld)
    ->ArgsProduct({{1000, 10000, 50000}, {kHqsTick, kHqsQuote}})
    ->Iterations(2000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DayMinuteFlowBuiltIncrementally)->Unit(benchmark::kMillisecond);

}  // namespace
