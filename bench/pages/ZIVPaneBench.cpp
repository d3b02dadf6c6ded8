// The time-and-sales pane of a 2,000-symbol list in a page window: a change-text notification checked against
// every symbol of the list (target 1 ms), and one 16 ms frame of a busy market, 160 trade notifications relayed to
// the match grids with the repaint they bring about (target 4 ms). Each figure stands beside an anchor
// measured in the same run: one fill of the pane's surface, the least a repaint can cost.

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "data/MatchStockBuffer.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/SeamModeData.h"
#include "pages/panes/ZIVConstants.h"
#include "pages/panes/ZIVPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "tick/ZIVMatchGrids.h"

namespace {

constexpr int kSymbols = 2000;
constexpr int kTradesPerFrame = 160;
constexpr int kWidth = 1000;
constexpr int kHeight = 700;
constexpr int kChangeCode = 7;
constexpr double kChangeTargetMs = 1.0;
constexpr double kFrameTargetMs = 4.0;
constexpr const char* kListId = "BIG";
// The trades' times: from 09:00 through the session.
constexpr int kOpenSeconds = 9 * 3600;
constexpr int kSecondsOfSession = 4 * 3600 + 30 * 60;

std::string SymbolOf(int i) { return "S" + std::to_string(10000 + i) + ".TW"; }

struct ZIVBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  ZIVPaneWnd* pane = nullptr;
  ZIVMatchGrids* view = nullptr;
  std::vector<int> volumes;
  int next = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kWidth, kHeight))) return false;
    CFontMgr2::SetUserDefaultSize(14);
    if (!RegisterSeamModeDataClasses() || !ZIVPaneWnd::Register()) return false;
    ZIVMatchGrids::Register();
    std::string joined;
    for (int i = 0; i < kSymbols; ++i) {
      const std::string id = SymbolOf(i);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 6), id), CStockAttr(id, 1, 1));
      CQuoteStore::SetField(id, kFieldLast, 1000 + i);
      joined += (joined.empty() ? "" : ",") + id;
    }
    volumes.assign(kSymbols, 0);
    CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
    if (lists == nullptr || !lists->AddSymbolList(kListId, kListUser, "Big", joined, 1)) return false;
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TS}}));
    auto* data = dynamic_cast<ZIVModeData*>(page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TS));
    if (data == nullptr) return false;
    data->SetUIType(0);
    data->SetType(kZIVTypeMatchGrids);
    data->SetColumn(3);
    data->SetFontSize(14);
    data->SetListID(CListID(kListUser, kListId));
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<ZIVPaneWnd*>(page->Frame(0)->GetCurPane());
    view = pane != nullptr ? dynamic_cast<ZIVMatchGrids*>(pane->GetView()) : nullptr;
    if (view == nullptr || static_cast<int>(pane->GetListSymbols().size()) != kSymbols) return false;
    // The change code's text names symbols of another list: the check reads every list symbol.
    std::vector<char> change(HQ_NOTIFY_SIZE, 0);
    std::memcpy(change.data() + kZIVChangeTextOffset, "OTHER.TW", 8);
    const std::int16_t code = kChangeCode;
    std::memcpy(change.data() + kZIVChangeCodeOffset, &code, sizeof(code));
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kZIVNotifySymbolChange, reinterpret_cast<LPARAM>(change.data()));
    surfaceDC.CreateCompatibleDC(nullptr);
    surface.CreateCompatibleBitmap(&surfaceDC, kWidth, kHeight);
    surfaceDC.SelectObject(&surface);
    return true;
  }

  // One trade of the next symbol: a tick in the store's trade series, announced to the pane as the feed announces
  // it (the symbol id alone).
  void Trade() {
    const int i = next++ % kSymbols;
    const std::string id = SymbolOf(i);
    QuoteFields tick;
    tick[kTickFieldTime].number = kOpenSeconds + next % kSecondsOfSession;
    tick[kFieldLast].number = 1000 + i + next % 7;
    tick[kTickFieldVolume].number = ++volumes[static_cast<size_t>(i)];
    CQuoteStore::AddTick(id, CMatchStockBuffer::kTradeTickFrequency, tick);
    std::fill(notice.begin(), notice.end(), 0);
    std::memcpy(notice.data(), id.data(), id.size());
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(notice.data()));
  }
  std::vector<char> notice = std::vector<char>(HQ_NOTIFY_SIZE, 0);
};

ZIVBenchWorld& World() {
  static ZIVBenchWorld* world = [] {
    auto* made = new ZIVBenchWorld();
    if (!made->Make()) made->view = nullptr;
    return made;
  }();
  return *world;
}

bool Ready(const ZIVBenchWorld& w, benchmark::State& state) {
  if (w.view != nullptr) return true;
  state.SkipWithError("the time-and-sales pane over the 2,000-symbol list could not be made");
  return false;
}

// The anchor: one fill of the pane's surface.
void BM_PaneSurfaceFillAnchor(benchmark::State& state) {
  ZIVBenchWorld& w = World();
  if (!Ready(w, state)) return;
  for (auto _ : state) w.surfaceDC.FillSolidRect(CRect(0, 0, kWidth, kHeight), RGB(0, 0, 0));
}

// A type-36 notification: the code's text searched for every one of the 2,000 list symbols (none is in it).
void BM_ChangeTextCheckedAgainst2000Symbols(benchmark::State& state) {
  ZIVBenchWorld& w = World();
  if (!Ready(w, state)) return;
  std::vector<char> payload(HQ_NOTIFY_SIZE, 0);
  const std::int16_t code = kChangeCode;
  std::memcpy(payload.data(), &code, sizeof(code));
  const int builds = w.pane->GetBuildCount();
  for (auto _ : state)
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kZIVNotifyChangeText, reinterpret_cast<LPARAM>(payload.data()));
  state.counters["list_symbols"] = static_cast<double>(w.pane->GetListSymbols().size());
  state.counters["rebuilds"] = w.pane->GetBuildCount() - builds;
  state.counters["target_ms"] = kChangeTargetMs;
}

// One frame of a busy market: 160 trades relayed to the grids, then the grids painted as the window system
// paints them next.
void BM_FrameOf160TradesToTheGrids(benchmark::State& state) {
  ZIVBenchWorld& w = World();
  if (!Ready(w, state)) return;
  for (auto _ : state) {
    for (int t = 0; t < kTradesPerFrame; ++t) w.Trade();
    for (int g = 0; g < w.view->GetGridCount(); ++g) w.view->GetGrid(g)->RedrawWindow(nullptr, RDW_UPDATENOW);
  }
  state.counters["trades_shown"] = static_cast<double>(w.view->GetCircle().GetRing().GetCount());
  state.counters["rows_per_grid"] = w.view->GetCircle().GetRowsPerGrid();
  state.counters["target_ms"] = kFrameTargetMs;
}

BENCHMARK(BM_PaneSurfaceFillAnchor)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChangeTextCheckedAgainst2000Symbols)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameOf160TradesToTheGrids)->Unit(benchmark::kMillisecond);

}  // namespace
