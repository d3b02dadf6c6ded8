// The Hong Kong page of 0005.HK as kind 38 of a tick pane of a page window: one trade of the symbol stored, its
// notice handed to the pane (and on to the page and its modules) and every module of the page painted off screen;
// beside it one fill of the page's surface, measured in the same run.

#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "tick/HKModuleViewWnd.h"
#include "tick/HKPageWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickHKWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kBenchSymbol = "0005.HK";
constexpr int kBenchWidth = 1280;
constexpr int kBenchHeight = 1000;
constexpr int kPageWidth = 1200;
constexpr int kPageHeight = 700;
constexpr int kFirstTradeSecond = 9 * 3600 + 30 * 60;
constexpr int kBasePrice = 7900;

void StoreTrade(int round) {
  const int price = kBasePrice + round % 20 * 5;
  QuoteFields tick;
  tick[kTickFieldTime].number = kFirstTradeSecond + round;
  tick[kFieldLast].number = price;
  tick[kTickFieldVolume].number = 400 + round % 7 * 100;
  tick[kFieldTotalVolume].number = 1000 * (round + 1);
  CQuoteStore::AddTick(kBenchSymbol, kTickFreqTrade, tick);
  CQuoteStore::SetField(kBenchSymbol, kFieldLast, price);
}

struct PageBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> window;
  CTickPaneWnd* pane = nullptr;
  CHKPageWnd* page = nullptr;
  int rounds = 0;
  CDC surfaceDC;
  CBitmap surface;
  CRect pageRect;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight))) return false;
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kBenchSymbol, "0005", kBenchSymbol),
                           CStockAttr(kBenchSymbol, kTickHongKongExchange, kTickHongKongSymbolType, 2));
    StoreTrade(rounds++);
    pane = MakeTickBenchPage(window, main, CRect(0, 0, kBenchWidth, kBenchHeight), kBenchSymbol,
                             RUNTIME_CLASS(CTickHKWnd));
    if (pane == nullptr || !pane->SetSymbol(kBenchSymbol, TRUE, FALSE)) return false;
    auto* hk = dynamic_cast<CTickHKWnd*>(pane->GetChild(kTickKindChart));
    if (hk == nullptr || hk->GetModuleView() == nullptr) return false;
    // The page as large as a trader's screen shows it.
    hk->MoveWindow(CRect(0, 0, kPageWidth, kPageHeight));
    page = hk->GetModuleView()->GetPage();
    if (page == nullptr) return false;
    page->GetClientRect(&pageRect);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (pageRect.IsRectEmpty() || !surface.CreateCompatibleBitmap(&surfaceDC, pageRect.Width(), pageRect.Height()))
      return false;
    surfaceDC.SelectObject(&surface);
    return page->GetModule(0) != nullptr;
  }
};

PageBenchWorld& World() {
  static PageBenchWorld* world = [] {
    auto* made = new PageBenchWorld();
    if (!made->Make()) made->page = nullptr;
    return made;
  }();
  return *world;
}

// One trade: stored, announced to the pane, taken by the page's modules, and every module painted off screen.
void BM_HKPageTradeWithRepaint(benchmark::State& state) {
  PageBenchWorld& w = World();
  if (w.page == nullptr) {
    state.SkipWithError("the tick pane with the Hong Kong page could not be made");
    return;
  }
  for (auto _ : state) {
    StoreTrade(w.rounds++);
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBenchSymbol));
    w.page->PrintContent(&w.surfaceDC, 1);
  }
  state.counters["page_width"] = w.pageRect.Width();
  state.counters["page_height"] = w.pageRect.Height();
}

// The anchor: one fill of the page's surface, the least a repaint of it costs on this machine now.
void BM_HKPageSurfaceFillAnchor(benchmark::State& state) {
  PageBenchWorld& w = World();
  if (w.page == nullptr) {
    state.SkipWithError("the tick pane with the Hong Kong page could not be made");
    return;
  }
  for (auto _ : state) w.surfaceDC.FillSolidRect(w.pageRect, RGB(0, 0, 0));
}

BENCHMARK(BM_HKPageSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_HKPageTradeWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
