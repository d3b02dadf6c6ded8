// A page of two tick panes over one listed stock, as the tick page shows them: the left pane on the integrated
// information window with its four cells made by class name (registered as the program's start-up registers them),
// the right pane on the benchmark board. One trade of the stock in the middle of its day: the quote's last price
// and five levels, the trade and the minute it falls in stored (the feed's part), announced to both panes, and the
// rectangles it marks painted by the window system, beside the anchor of one fill of the page's surface. Two
// layouts: the tick page's, where what the panes show beside those windows (their titles, quote boards and
// intraday charts) repaints for the trade too, and the two windows alone in their panes, where the trade's cost
// is theirs. Each layout's window sizes are counters (width * 10000 + height).

#include <algorithm>
#include <array>
#include <memory>
#include <numeric>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/MarketClasses.h"
#include "market/panes/PaneChartWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/attr/IntegratedInfoWnd.h"
#include "tick/benchmark/BenchMarkWnd.h"
#include "tick/chartcalc/ChartCalcConstants.h"

namespace {

constexpr const char* kInfoStock = "2330.TW";
constexpr const char* kInfoIndex = "TSE.TW";
constexpr int kInfoIndexType = 2;
constexpr int kInfoReference = 5000, kInfoLimitUp = 5500, kInfoLimitDown = 4500;
constexpr int kInfoIndexReference = 2300000;
// The stock trades every second of a four-and-a-half-hour day; half of it has traded.
constexpr int kInfoDayTrades = 16200;
constexpr int kInfoOpen = 9 * 3600;
constexpr int kInfoMinuteSeconds = 60;
// The trades wander 200 ticks either side of the reference, inside the limits.
constexpr int kInfoSwing = 400, kInfoSwingStep = 37;
constexpr int kInfoTickSize = 1;
constexpr int kInfoTradeVolume = 3;
constexpr int kInfoLevelVolume = 40;
// The quote's five asks (price fields from the best up, volumes beside them) and five bids.
constexpr int kInfoAskPrice1 = 27, kInfoAskVolume1 = 32, kInfoBidPrice1 = 17, kInfoBidVolume1 = 22;
constexpr int kInfoLevels = 5;
constexpr int kInfoWidth = 1280, kInfoHeight = 900;
// The grid's cells in place order.
constexpr size_t kKCell = 0, kAskCell = 1, kBidCell = 2, kMinuteCell = 3;
// The windows as large as a trader's tick page gives them, whatever the pane's own layout leaves.
constexpr int kInfoGridWidth = 560, kInfoGridHeight = 640;
constexpr int kInfoBoardWidth = 420, kInfoBoardHeight = 460;
constexpr DWORD kInfoFirstPaintWaitMs = 5000;

int TradePrice(int i) { return kInfoReference + ((i * kInfoSwingStep) % kInfoSwing) - kInfoSwing / 2; }

QuoteFields Trade(int i) {
  QuoteFields tick;
  tick[kTickFieldTime].number = kInfoOpen + i;
  tick[kFieldLast].number = TradePrice(i);
  tick[kTickFieldVolume].number = kInfoTradeVolume;
  return tick;
}

// The minute trade i falls in, closing at its price.
QuoteFields Minute(int i) {
  QuoteFields minute;
  minute[kTickFieldTime].number = kInfoOpen + (i / kInfoMinuteSeconds) * kInfoMinuteSeconds;
  minute[kMinuteFieldClose].number = TradePrice(i);
  return minute;
}

// The quote after trade i: its last price with the book a tick apart on either side.
void QuoteAfter(int i) {
  const int last = TradePrice(i);
  CQuoteStore::SetField(kInfoStock, kFieldLast, last);
  for (int level = 0; level < kInfoLevels; ++level) {
    CQuoteStore::SetField(kInfoStock, kInfoAskPrice1 + level, last + (level + 1) * kInfoTickSize);
    CQuoteStore::SetField(kInfoStock, kInfoAskVolume1 + level, kInfoLevelVolume + level + i % kInfoLevels);
    CQuoteStore::SetField(kInfoStock, kInfoBidPrice1 + level, last - (level + 1) * kInfoTickSize);
    CQuoteStore::SetField(kInfoStock, kInfoBidVolume1 + level, kInfoLevelVolume + level + (i + 2) % kInfoLevels);
  }
}

// Trade i stored as the feed stores it: the quote, the trade, and the minute it opens or closes anew.
void StoreTrade(int i) {
  QuoteAfter(i);
  CQuoteStore::AddTick(kInfoStock, 1, Trade(i));
  if (i % kInfoMinuteSeconds == 0) {
    CQuoteStore::AddTick(kInfoStock, chartcalc::kFreqMinutes, Minute(i));
    return;
  }
  int minutes = 0;
  CQuoteStore::GetTickCount(kInfoStock, chartcalc::kFreqMinutes, minutes);
  CQuoteStore::ReplaceTicksFrom(kInfoStock, chartcalc::kFreqMinutes, minutes - 1, {Minute(i)});
}

CTickModeData* PaneData(TestPageWnd& page, int frame) {
  return dynamic_cast<CTickModeData*>(
      page.pageSet.GetActivePage()->GetFrame(frame)->GetPanes()[0]->GetModeData(PM_TICK));
}

struct InfoBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* gridPane = nullptr;
  CTickPaneWnd* boardPane = nullptr;
  CIntegratedInfoWnd* grid = nullptr;
  CBenchMarkWnd* board = nullptr;
  std::array<HWND, CIntegratedInfoWnd::kChildren> cells{};
  // Rectangles marked on each cell, on the grid and on the board since the last look.
  std::array<int, CIntegratedInfoWnd::kChildren> cellMarks{};
  int gridMarks = 0, boardMarks = 0;
  int trades = 0;
  bool made = false, isAlone = false;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kInfoWidth, kInfoHeight))) return false;
    // The K chart cell and the trade list draw their buttons from the program's pictures.
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    RegisterMarketPaneClasses();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kInfoStock, "2330", kInfoStock), CStockAttr(kInfoStock, 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kInfoIndex, "TSE", kInfoIndex),
                           CStockAttr(kInfoIndex, 1, kInfoIndexType));
    for (const char* id : {kInfoStock, kInfoIndex}) CQuoteStore::SetTradeTimes(id, {9001330});
    CQuoteStore::SetField(kInfoStock, kFieldReference, kInfoReference);
    CQuoteStore::SetField(kInfoStock, kFieldLimitUp, kInfoLimitUp);
    CQuoteStore::SetField(kInfoStock, kFieldLimitDown, kInfoLimitDown);
    CQuoteStore::SetField(kInfoIndex, kFieldReference, kInfoIndexReference);
    CQuoteStore::SetField(kInfoIndex, kFieldLast, kInfoIndexReference);
    for (; trades < kInfoDayTrades / 2; ++trades) StoreTrade(trades);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kInfoWidth, kInfoHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return true;
  }

  // The page of the two panes, each on its window beside the pane's quote board (as the tick page shows them), or
  // each on its window alone, filling its pane: then a trade repaints the two windows and nothing around them.
  bool Open(bool alone) {
    CWnd::SetInvalidateObserver(nullptr);
    if (page && page->GetSafeHwnd() != nullptr) page->DestroyWindow();
    grid = nullptr;
    board = nullptr;
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}, {PM_TICK}}));
    const std::array<UINT, 2> kinds{static_cast<UINT>(CIntegratedInfoWnd::kKind),
                                    static_cast<UINT>(CBenchMarkWnd::kKind)};
    for (int frame = 0; frame < 2; ++frame) {
      CTickModeData* data = PaneData(*page, frame);
      if (data == nullptr) return false;
      const UINT kind = kinds[static_cast<size_t>(frame)];
      data->SetSymbolID(kInfoStock, TRUE, 0);
      if (alone) {
        data->SetLayout(1);
        data->SetRotatePaneID({kind});
        data->SetSubchart(kind);
      } else {
        data->SetLayout(4);
        data->SetRotatePaneID({3, kind});
      }
      data->Validate();  // fonts and sizes, as a loaded page has them
    }
    const CRect area = alone ? CRect(0, 0, kInfoGridWidth + kInfoBoardWidth, kInfoGridHeight)
                             : CRect(0, 0, kInfoWidth, kInfoHeight);
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, area, &main, 1) || !page->MakeFrames())
      return false;
    // Alone, each window fills its column of the page (the split window made over the whole page); beside the
    // quote boards, each is moved to its size on a trader's page over the pane's own layout.
    if (alone) page->split.MoveWindow(area);
    gridPane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    boardPane = dynamic_cast<CTickPaneWnd*>(page->Frame(1)->GetCurPane());
    if (gridPane == nullptr || boardPane == nullptr || !gridPane->SelectKind(CIntegratedInfoWnd::kKind) ||
        !boardPane->SelectKind(CBenchMarkWnd::kKind))
      return false;
    auto* madeGrid = dynamic_cast<CIntegratedInfoWnd*>(gridPane->GetChild(CIntegratedInfoWnd::kKind));
    auto* madeBoard = dynamic_cast<CBenchMarkWnd*>(boardPane->GetChild(CBenchMarkWnd::kKind));
    if (madeGrid == nullptr || madeBoard == nullptr || madeBoard->GetBenchmarkKey() == nullptr) return false;
    if (!alone) {
      madeGrid->MoveWindow(0, 0, kInfoGridWidth, kInfoGridHeight);
      madeBoard->MoveWindow(0, 0, kInfoBoardWidth, kInfoBoardHeight);
    }
    for (int cell = 0; cell < CIntegratedInfoWnd::kChildren; ++cell) {
      CTickChildWnd* child = madeGrid->GetChildAt(cell);
      if (child == nullptr || child->GetSafeHwnd() == nullptr || !child->IsWindowVisible()) return false;
      cells[static_cast<size_t>(cell)] = child->GetSafeHwnd();
    }
    CWnd::SetInvalidateObserver([this](HWND hwnd, const CRect& /*rect*/) {
      for (size_t cell = 0; cell < cells.size(); ++cell) cellMarks[cell] += hwnd == cells[cell] ? 1 : 0;
      gridMarks += hwnd == grid->GetSafeHwnd() ? 1 : 0;
      boardMarks += hwnd == board->GetSafeHwnd() ? 1 : 0;
    });
    grid = madeGrid;
    board = madeBoard;
    isAlone = alone;
    // The first whole paint, so that every later one paints what a trade marks.
    const auto* minuteChart = dynamic_cast<const CPaneChartWnd*>(grid->GetChildAt(kMinuteCell));
    return minuteChart != nullptr &&
           PumpMessagesUntil([&] { return !minuteChart->GetDrawn().clip.IsRectEmpty(); }, kInfoFirstPaintWaitMs);
  }

  int Marks() const { return std::accumulate(cellMarks.begin(), cellMarks.end(), gridMarks + boardMarks); }

  void Look() {
    cellMarks.fill(0);
    gridMarks = boardMarks = 0;
  }
};

// The bench world with its page laid out as asked: the panes' windows beside their quote boards, or alone.
InfoBenchWorld& InfoWorld(bool alone) {
  static InfoBenchWorld* world = [] {
    auto* w = new InfoBenchWorld();
    w->made = w->Make();
    return w;
  }();
  if (world->made && (world->grid == nullptr || world->isAlone != alone) && !world->Open(alone)) world->grid = nullptr;
  return *world;
}

bool Ready(const InfoBenchWorld& w, benchmark::State& state) {
  if (w.grid != nullptr) return true;
  state.SkipWithError("the integrated window with its four cells and the benchmark board could not be made");
  return false;
}

// The anchor: one fill of the page's surface.
void BM_IntegratedInfoSurfaceFillAnchor(benchmark::State& state) {
  InfoBenchWorld& w = InfoWorld(false);
  if (!Ready(w, state)) return;
  const CRect all(0, 0, kInfoWidth, kInfoHeight);
  for (auto _ : state) w.surfaceDC.FillSolidRect(all, RGB(0, 0, 0));
}

// One trade of the stock: stored, announced to both panes as the feed announces it, and what it marked painted.
void BM_IntegratedInfoTradeRepaint(benchmark::State& state) {
  InfoBenchWorld& w = InfoWorld(state.range(0) != 0);
  if (!Ready(w, state)) return;
  w.Look();
  int quietTrades = 0;
  // Paints of the minute chart for less than its whole window: the window system painted a trade's strip (the
  // first paint of the set-up covered the whole window).
  int minuteStrips = 0, widestStrip = 0;
  const auto* minuteChart = dynamic_cast<const CPaneChartWnd*>(w.grid->GetChildAt(kMinuteCell));
  CRect minute;
  w.grid->GetChildAt(kMinuteCell)->GetClientRect(&minute);
  for (auto _ : state) {
    if (w.trades >= kInfoDayTrades) {
      state.PauseTiming();
      CQuoteStore::ClearTicks(kInfoStock, 1);
      CQuoteStore::ClearTicks(kInfoStock, chartcalc::kFreqMinutes);
      w.trades = 0;
      state.ResumeTiming();
    }
    const int marksBefore = w.Marks();
    StoreTrade(w.trades++);
    for (CTickPaneWnd* pane : {w.gridPane, w.boardPane})
      pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kInfoStock));
    // One pass of the event loop: the window system paints what the trade marked.
    PumpMessagesUntil([] { return true; }, 0);
    quietTrades += w.Marks() == marksBefore ? 1 : 0;
    const CRect& painted = minuteChart->GetDrawn().clip;
    if (!painted.IsRectEmpty() && painted.Width() < minute.Width()) {
      ++minuteStrips;
      widestStrip = std::max(widestStrip, painted.Width());
    }
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["k_marks"] = w.cellMarks[kKCell] / rounds;
  state.counters["ask_marks"] = w.cellMarks[kAskCell] / rounds;
  state.counters["bid_marks"] = w.cellMarks[kBidCell] / rounds;
  state.counters["minute_marks"] = w.cellMarks[kMinuteCell] / rounds;
  state.counters["board_marks"] = w.boardMarks / rounds;
  state.counters["quiet_trades"] = quietTrades;
  state.counters["minute_px"] = minute.Width();
  state.counters["strip_paints"] = minuteStrips / rounds;
  state.counters["strip_px"] = widestStrip;
  CRect gridRect, boardRect;
  w.grid->GetClientRect(&gridRect);
  w.board->GetClientRect(&boardRect);
  state.counters["grid_px"] = gridRect.Width() * 10000 + gridRect.Height();
  state.counters["board_px"] = boardRect.Width() * 10000 + boardRect.Height();
  // A trade that moves the last price and the book must repaint the levels and the minute line. The small K chart
  // has no daily bars here and the board follows its benchmark, so neither is asked to repaint.
  if (w.cellMarks[kAskCell] == 0 || w.cellMarks[kBidCell] == 0 || w.cellMarks[kMinuteCell] == 0)
    state.SkipWithError("the trades left the ask levels, the bid levels or the minute chart unmarked");
  else if (minuteStrips == 0)
    state.SkipWithError("the window system painted none of the minute chart's strips");
}

BENCHMARK(BM_IntegratedInfoSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
// Argument 0: the tick page's panes, the windows beside the quote boards; 1: the two windows alone in their panes.
BENCHMARK(BM_IntegratedInfoTradeRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
