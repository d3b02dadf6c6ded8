// The ten-level best bid/ask board alone in a tick pane of a page window, on a symbol whose login value opens its
// ten-level book, tall enough for all 22 rows of its single column: one live quote change (a deeper level's volume)
// announced to the pane and the whole board painted onto a surface (its kept table drawing again only the cells the
// change reached), and the paint with nothing changed. Each figure stands beside an anchor measured in the same
// run: one fill of the same surface, the least a repaint can cost.

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsServiceFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "testsupport/TempFolder.h"
#include "tick/TickBestBuySellExWnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kTenBenchSymbol = "8001.E8";
constexpr int kTenBenchExchange = 8;
constexpr int kTenBenchWidth = 1280;
constexpr int kTenBenchHeight = 1000;
constexpr int kTenBenchBoardWidth = 420;
constexpr int kTenBenchRows = 22;
// Few rounds of the password derivation: the login is the bench's set-up, not what it measures.
constexpr int kTenBenchIterations = 2000;

constexpr const char* kTenBenchService = R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="web.example:8080" DB="db.example:80" RT="rt.example:80" RTPull="rt.example:81" RTPort="9100"/>
  <Account Name="bench" FullID="bench@VESKA">
    <Info Item="28" Key="8">68</Info>
  </Account>
</KvsService>
)";

std::string TenBenchPrice(int price) {
  return std::to_string(price / 100) + "." + std::to_string(price / 10 % 10) + std::to_string(price % 10);
}

struct TenBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  TempFolder folder{"vk-tenlevel-bench"};
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickBestBuySellExWnd* board = nullptr;
  CDC surfaceDC;
  CBitmap surface;
  int changes = 0;

  // The login that gives exchange 8 its ten-level value.
  bool LogIn() {
    KVSSetServiceFolder(folder.Path());
    folder.Write(CKvsServiceFile::kFileName, kTenBenchService);
    std::string error;
    if (!CKvsServiceFile::SetPassword(folder / CKvsServiceFile::kFileName, "bench", "Bench-Pass-1", &error,
                                      kTenBenchIterations))
      return false;
    if (!KVSInit(nullptr, "kvs", "kvs proxy") || !KVSInitData2("1.0,TW,VK", "127.0.0.1", FALSE, "1.0,TW,VK,TW") ||
        !KVSAddIP("10.1.1.1:80//kvssvr", "Main", "", FALSE) || !KVSRegisterClassFactory() || !KVSSetNotify(nullptr) ||
        !KVSPInit(nullptr, 1, "kvs proxy") || !KVSRegister("VK", KVSGetNewID("VK")))
      return false;
    if (!KVSLogin(nullptr, "bench", "Bench-Pass-1", "10.1.1.1:80", "kvssvr", "", "")) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!KVSIsLogin() && KVSLastError().empty() && std::chrono::steady_clock::now() < end)
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // The service's worker ends before the program does.
    std::atexit([] { KVSFini(); });
    return KVSIsLogin() != FALSE;
  }

  void Quote() {
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTenBenchExchange, kTenBenchSymbol, "8001", kTenBenchSymbol),
                           CStockAttr(kTenBenchSymbol, kTenBenchExchange, kTickHongKongSymbolType));
    const auto price = [](int field, int value) { CQuoteStore::SetField(kTenBenchSymbol, field, value, TenBenchPrice(value)); };
    price(kFieldReference, 58000);
    CQuoteStore::SetField(kTenBenchSymbol, kFieldTradeUnit, 1);
    CQuoteStore::SetField(kTenBenchSymbol, kBoardFieldStatus, kBoardStatusNormal);
    for (int level = 1; level <= kExBoardLevels; ++level) {
      price(CTickBestBuySellExWnd::LevelPriceField(true, level), 57900 - 100 * (level - 1));
      price(CTickBestBuySellExWnd::LevelPriceField(false, level), 58000 + 100 * (level - 1));
      CQuoteStore::SetField(kTenBenchSymbol, CTickBestBuySellExWnd::LevelPriceField(true, level) + kExVolumeOffset, 10 * level);
      CQuoteStore::SetField(kTenBenchSymbol, CTickBestBuySellExWnd::LevelPriceField(false, level) + kExVolumeOffset, 7 * level);
    }
    price(kBoardFieldBidSummary, 57700);
    price(kBoardFieldAskSummary, 59500);
    CQuoteStore::SetField(kTenBenchSymbol, kBoardFieldBidSummaryVolume, 550);
    CQuoteStore::SetField(kTenBenchSymbol, kBoardFieldAskSummaryVolume, 385);
  }

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kTenBenchWidth, kTenBenchHeight)) || !LogIn()) return false;
    Quote();
    // The board in the chart's place of a single-window layout.
    if (!CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CTickBestBuySellExWnd))) return false;
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kTenBenchSymbol, TRUE, 0);
    data->SetLayout(1);
    data->SetRotatePaneID({kTickKindChart});
    data->SetSubchart(kTickKindChart);
    data->Validate();
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kTenBenchWidth, kTenBenchHeight),
                      &main, 1) ||
        !page->MakeFrames())
      return false;
    pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    board = pane != nullptr ? dynamic_cast<CTickBestBuySellExWnd*>(pane->GetChild(kTickKindChart)) : nullptr;
    if (board == nullptr) return false;
    const int height = kExButtonSize + kTenBenchRows * board->GetRowHeight() + 2;
    board->MoveWindow(0, 0, kTenBenchBoardWidth, height);
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kTenBenchBoardWidth, height)) return false;
    surfaceDC.SelectObject(&surface);
    board->DrawBackground(&surfaceDC, 1);
    return board->GetDrawnRows().size() == static_cast<size_t>(kTenBenchRows);
  }
};

TenBenchWorld& BenchWorld() {
  static TenBenchWorld* world = [] {
    auto* made = new TenBenchWorld();
    if (!made->Make()) made->board = nullptr;
    return made;
  }();
  return *world;
}

bool Ready(const TenBenchWorld& w, benchmark::State& state) {
  if (w.board != nullptr) return true;
  state.SkipWithError("the tick pane with its ten-level board of 22 rows could not be made");
  return false;
}

// The anchor: one fill of the board's surface.
void BM_TenLevelSurfaceFillAnchor(benchmark::State& state) {
  TenBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  const CRect all(0, 0, kTenBenchBoardWidth, w.board->GetTableRect().Height());
  for (auto _ : state) w.surfaceDC.FillSolidRect(all, RGB(0, 0, 0));
}

// One quote change: the eighth ask's volume stored, the pane told, and the whole board painted onto the surface.
void BM_TenLevelQuoteChangeRepaint(benchmark::State& state) {
  TenBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  const int field = CTickBestBuySellExWnd::LevelPriceField(false, 8) + kExVolumeOffset;
  for (auto _ : state) {
    CQuoteStore::SetField(kTenBenchSymbol, field, 56 + (++w.changes % 50));
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsListQuote, reinterpret_cast<LPARAM>(kTenBenchSymbol));
    w.board->DrawBackground(&w.surfaceDC, 1);
  }
  state.counters["rows"] = static_cast<double>(w.board->GetDrawnRows().size());
  state.counters["marks"] = static_cast<double>(w.board->GetDrawnMarks().size());
  // The drawing steps the last repaint drew: a quote change draws its cell and those reaching into it.
  state.counters["steps"] = static_cast<double>(w.board->GetStepsDrawn());
}

void BM_TenLevelRepaintAlone(benchmark::State& state) {
  TenBenchWorld& w = BenchWorld();
  if (!Ready(w, state)) return;
  for (auto _ : state) w.board->DrawBackground(&w.surfaceDC, 1);
  state.counters["rows"] = static_cast<double>(w.board->GetDrawnRows().size());
}

BENCHMARK(BM_TenLevelSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenLevelQuoteChangeRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TenLevelRepaintAlone)->Unit(benchmark::kMicrosecond);

}  // namespace
