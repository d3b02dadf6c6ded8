// The benchmark board in a tick pane of a page window, on a listed stock whose benchmark (the index) has half a
// day of trades behind it: one trade of the benchmark through the pane to the board (its range computed anew) with
// the board painted whole, beside the anchor of one fill of the board's surface.

#include <memory>
#include <string>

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
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/benchmark/BenchMarkWnd.h"

namespace {

constexpr const char* kBoardStock = "2330.TW";
constexpr const char* kBoardIndex = "TSE.TW";
constexpr int kBoardIndexType = 2;
constexpr int kBoardReference = 2300000;
// The index trades every second of a four-and-a-half-hour day; half of it has traded.
constexpr int kBoardDayTrades = 16200;
constexpr int kBoardOpen = 9 * 3600;
constexpr int kBoardWidth = 1280, kBoardHeight = 1000;
constexpr int kBoardWindowWidth = 420, kBoardWindowHeight = 460;

QuoteFields IndexTrade(int i) {
  QuoteFields tick;
  tick[kTickFieldTime].number = kBoardOpen + i;
  tick[kFieldLast].number = kBoardReference + ((i * 37) % 4000) - 2000;
  return tick;
}

struct BoardBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CBenchMarkWnd* board = nullptr;
  int trades = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kBoardWidth, kBoardHeight))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBoardStock, "2330", kBoardStock), CStockAttr(kBoardStock, 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBoardIndex, "TSE", kBoardIndex),
                           CStockAttr(kBoardIndex, 1, kBoardIndexType));
    CQuoteStore::SetTradeTimes(kBoardIndex, {9001330});
    CQuoteStore::SetField(kBoardIndex, kFieldReference, kBoardReference);
    for (; trades < kBoardDayTrades / 2; ++trades) CQuoteStore::AddTick(kBoardIndex, 1, IndexTrade(trades));
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kBoardStock, TRUE, 0);
    data->SetLayout(4);
    data->SetRotatePaneID({3, static_cast<UINT>(CBenchMarkWnd::kKind)});
    data->Validate();  // fonts and sizes, as a loaded page has them
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kBoardWidth, kBoardHeight), &main, 1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    if (pane == nullptr || !pane->SelectKind(CBenchMarkWnd::kKind)) return false;
    board = dynamic_cast<CBenchMarkWnd*>(pane->GetChild(CBenchMarkWnd::kKind));
    if (board == nullptr || board->GetBenchmarkKey() == nullptr) return false;
    board->MoveWindow(0, 0, kBoardWindowWidth, kBoardWindowHeight);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kBoardWindowWidth, kBoardWindowHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return true;
  }
};

BoardBenchWorld& BenchWorld() {
  static BoardBenchWorld* world = [] {
    auto* made = new BoardBenchWorld();
    if (!made->Make()) made->board = nullptr;
    return made;
  }();
  return *world;
}

bool Ready(const BoardBenchWorld& w, benchmark::State& state) {
  if (w.board != nullptr) return true;
  state.SkipWithError("the tick pane with its benchmark board could not be made");
  return false;
}

// The anchor: one fill of the board's surface.
void BM_BenchBoardSurfaceFillAnchor(benchmark::State& state) {
  BoardBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  const CRect all(0, 0, kBoardWindowWidth, kBoardWindowHeight);
  for (auto _ : state) w.surfaceDC.FillSolidRect(all, RGB(0, 0, 0));
}

// One trade of the benchmark: stored (the feed's part), announced to the pane, taken by the board's key with its
// range computed over the day's ticks, and the board painted whole onto the surface.
void BM_BenchBoardTradeRepaint(benchmark::State& state) {
  BoardBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  for (auto _ : state) {
    if (w.trades >= kBoardDayTrades) {
      state.PauseTiming();
      CQuoteStore::ClearTicks(kBoardIndex, 1);
      w.trades = 0;
      state.ResumeTiming();
    }
    CQuoteStore::AddTick(kBoardIndex, 1, IndexTrade(w.trades++));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBoardIndex));
    w.board->DrawBackground(&w.surfaceDC, 1);
  }
  state.counters["ticks_held"] = w.board->GetBenchmarkKey()->GetTickCurrentIndex(1);
  state.counters["labels"] = static_cast<double>(w.board->GetPriceLabels().size());
}

BENCHMARK(BM_BenchBoardSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BenchBoardTradeRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
