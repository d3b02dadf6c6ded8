// The tick pane's related-futures list over the simulated market's symbols, on a listed stock with three related
// futures, registered as the program's start-up registers it. One quote of a listed future: its last price and the
// day's volume stored (the feed's part), announced to the pane as the feed announces it, taken by the list into its
// row and the row's mark painted by the window system, beside the anchor of one fill of the list's surface.

#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/MarketClasses.h"
#include "market/panes/TickRelatedFuture.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "tick/TickGrid.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr std::uint64_t kRelatedSeed = 29;
constexpr const char* kRelatedStock = "2330.TW";
constexpr int kRelatedWidth = 1280, kRelatedHeight = 900;
constexpr int kListWidth = 900, kListHeight = 400;
constexpr int kRelatedPrice = 104500, kRelatedSwing = 400, kRelatedStep = 37;
constexpr int kRelatedDecimals = 2;
constexpr DWORD kFirstPaintWaitMs = 5000;
// The quotes' times, seconds since 1970, a second apart.
constexpr int kRelatedQuoteTime = 1798766400;

struct RelatedBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickRelatedFuture* list = nullptr;
  std::string future;
  char payload[HQ_NOTIFY_SIZE] = {};
  int quotes = 0;
  int gridMarks = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    HQTestReset(kRelatedSeed);
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kRelatedWidth, kRelatedHeight))) return false;
    if (!LoadMarketSymbols(stockMgr)) return false;
    RegisterMarketPaneClasses();
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kRelatedStock, TRUE, 0);
    data->SetLayout(4);
    data->SetRotatePaneID({3, static_cast<UINT>(CTickRelatedFuture::kKind)});
    data->Validate();  // fonts and sizes, as a loaded page has them
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kRelatedWidth, kRelatedHeight), &main,
                      1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    if (pane == nullptr || !pane->SelectKind(CTickRelatedFuture::kKind)) return false;
    list = dynamic_cast<CTickRelatedFuture*>(pane->GetChild(CTickRelatedFuture::kKind));
    if (list == nullptr || list->GetList().empty()) return false;
    list->MoveWindow(0, 0, kListWidth, kListHeight);
    future = list->GetList().front();
    std::memcpy(payload, future.c_str(), future.size());
    const HWND grid = list->GetGrid()->GetSafeHwnd();
    CWnd::SetInvalidateObserver([this, grid](HWND hwnd, const CRect& /*rect*/) { gridMarks += hwnd == grid ? 1 : 0; });
    // The first whole paint, so that every later one paints what a quote marks.
    if (!PumpMessagesUntil([&] { return list->IsWindowVisible() && list->GetGrid()->IsWindowVisible(); },
                           kFirstPaintWaitMs))
      return false;
    list->GetGrid()->UpdateWindow();
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kListWidth, kListHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return true;
  }

  // The feed's part of one quote of the future: its time, a new last price and the volume grown by one contract.
  void StoreQuote(int i) {
    CQuoteStore::SetField(future, kFieldQuoteTime, kRelatedQuoteTime + i);
    const int last = kRelatedPrice + (i * kRelatedStep) % kRelatedSwing - kRelatedSwing / 2;
    CQuoteStore::SetField(future, kFieldLast, last, std::to_string(last / 100) + "." +
                                                        std::to_string(100 + last % 100).substr(1, kRelatedDecimals));
    CQuoteStore::SetField(future, kFieldTotalVolume, 1000 + i, std::to_string(1000 + i));
  }
};

RelatedBenchWorld& RelatedWorld() {
  static RelatedBenchWorld* world = [] {
    auto* made = new RelatedBenchWorld();
    if (!made->Make()) made->list = nullptr;
    return made;
  }();
  return *world;
}

bool Ready(const RelatedBenchWorld& w, benchmark::State& state) {
  if (w.list != nullptr) return true;
  state.SkipWithError("the tick pane with its related-futures list could not be made");
  return false;
}

// The anchor: one fill of the list's surface.
void BM_RelatedFuturesSurfaceFillAnchor(benchmark::State& state) {
  RelatedBenchWorld& w = RelatedWorld();
  if (!Ready(w, state)) return;
  const CRect all(0, 0, kListWidth, kListHeight);
  for (auto _ : state) w.surfaceDC.FillSolidRect(all, RGB(0, 0, 0));
}

// One quote of the list's first future: stored, announced to the pane, taken into its row, and the row painted.
void BM_RelatedFuturesQuoteRepaint(benchmark::State& state) {
  RelatedBenchWorld& w = RelatedWorld();
  if (!Ready(w, state)) return;
  w.gridMarks = 0;
  int quiet = 0;
  for (auto _ : state) {
    const int before = w.gridMarks;
    w.StoreQuote(w.quotes++);
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(w.payload));
    // One pass of the event loop: the window system paints what the quote marked.
    PumpMessagesUntil([] { return true; }, 0);
    quiet += w.gridMarks == before ? 1 : 0;
  }
  state.counters["rows"] = static_cast<double>(w.list->GetList().size());
  state.counters["row_marks"] = w.gridMarks / static_cast<double>(state.iterations());
  state.counters["quiet_quotes"] = quiet;
  if (w.gridMarks == 0) state.SkipWithError("the quotes marked none of the list's rows");
}

BENCHMARK(BM_RelatedFuturesSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RelatedFuturesQuoteRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
