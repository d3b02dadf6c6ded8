// The Hong Kong broker queue in a tick pane of a page window, in grid mode: one new broker queue of the symbol
// announced to the pane, taken by the window and the window painted whole off screen; beside it one fill of the
// window's surface and the forty broker numbers such a repaint draws, measured in the same run.

#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "tick/TickConstants.h"
#include "tick/TickHKBrokerWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

constexpr const char* kBenchSymbol = "0005.HK";
constexpr int kBenchWidth = 1280;
constexpr int kBenchHeight = 1000;
constexpr int kQueueWidth = 420;
constexpr int kQueueHeight = 260;
// Each side: five price levels of eight brokers, the queue a busy stock shows.
constexpr int kLevels = 5;
constexpr int kBrokersPerLevel = 8;

// A queue in the explicit layout, its broker numbers shifted by the round so every queue differs.
std::vector<int> Queue(int round) {
  std::vector<int> entries = {kLevels, kLevels};
  for (int side = 0; side < 2; ++side)
    for (int level = 0; level < kLevels; ++level)
      entries.insert(entries.end(), {side == 0 ? 72450 - 50 * level : 72500 + 50 * level, 100 + level, kBrokersPerLevel});
  for (int i = 0; i < 2 * kLevels * kBrokersPerLevel; ++i) entries.push_back(100 + (round + i) % 9000);
  return entries;
}

void StoreQueue(int round) {
  CQuoteStore::ClearTicks(kBenchSymbol, kBrokerQueueExplicitSeries);
  for (int value : Queue(round)) {
    QuoteFields tick;
    tick[48].number = value;
    CQuoteStore::AddTick(kBenchSymbol, kBrokerQueueExplicitSeries, tick);
  }
}

struct QueueBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CTickPaneWnd* pane = nullptr;
  CTickHKBrokerWnd* queue = nullptr;
  int rounds = 0;
  CDC surfaceDC;
  CBitmap surface;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight))) return false;
    // The mode button's picture, from the source tree's resources.
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kBenchSymbol, "0005", kBenchSymbol),
                           CStockAttr(kBenchSymbol, kTickHongKongExchange, kTickHongKongSymbolType));
    CStockKey::SetInfoArray(kBrokerNameInfoKind, {{"0100", "4999", "Broker A"}, {"5000", "9999", "Broker B"}});
    StoreQueue(rounds++);
    // The queue takes the chart's place of a tick page, as the widget tests host it.
    pane = MakeTickBenchPage(page, main, CRect(0, 0, kBenchWidth, kBenchHeight), kBenchSymbol,
                             RUNTIME_CLASS(CTickHKBrokerWnd));
    // The pane makes its children again for the symbol it binds.
    if (pane == nullptr || !pane->SetSymbol(kBenchSymbol, TRUE, FALSE)) return false;
    queue = dynamic_cast<CTickHKBrokerWnd*>(pane->GetChild(kTickKindChart));
    if (queue == nullptr || queue->GetSafeHwnd() == nullptr) return false;
    queue->MoveWindow(0, 0, kQueueWidth, kQueueHeight);
    queue->SetMode(CTickHKBrokerWnd::kModeGrid);
    queue->OnSymbolChanged();
    surfaceDC.CreateCompatibleDC(nullptr);
    if (!surface.CreateCompatibleBitmap(&surfaceDC, kQueueWidth, kQueueHeight)) return false;
    surfaceDC.SelectObject(&surface);
    return queue->GetRows().CountRows(0) > 0 && queue->GetRowCount() > 0 && queue->GetColumnCount() > 0;
  }
};

QueueBenchWorld& World() {
  static QueueBenchWorld* world = [] {
    auto* made = new QueueBenchWorld();
    if (!made->Make()) made->queue = nullptr;
    return made;
  }();
  return *world;
}

// One new queue: stored, announced to the pane, decoded by the window and the window painted whole off screen.
void BM_BrokerQueueNotificationWithRepaint(benchmark::State& state) {
  QueueBenchWorld& w = World();
  if (w.queue == nullptr) {
    state.SkipWithError("the tick pane with its broker queue could not be made");
    return;
  }
  for (auto _ : state) {
    StoreQueue(w.rounds++);
    w.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kBenchSymbol));
    w.queue->DrawBackground(&w.surfaceDC, 1);
  }
  state.counters["bid_rows"] = w.queue->GetRows().CountRows(0);
  state.counters["cells"] = w.queue->GetRowCount() * w.queue->GetColumnCount() * 2;
}

// The anchor: one fill of the window's surface, the least a repaint of it costs on this machine now.
void BM_QueueSurfaceFillAnchor(benchmark::State& state) {
  QueueBenchWorld& w = World();
  if (w.queue == nullptr) {
    state.SkipWithError("the tick pane with its broker queue could not be made");
    return;
  }
  for (auto _ : state) w.surfaceDC.FillSolidRect(CRect(0, 0, kQueueWidth, kQueueHeight), RGB(0, 0, 0));
}

// The second anchor: the surface filled and forty four-digit numbers in the digit font, left-aligned in a grid of
// eight columns and five rows through the same text drawing: what a queue's numbers cost on this machine now.
void BM_QueueNumbersAnchor(benchmark::State& state) {
  QueueBenchWorld& w = World();
  CTickModeData* data = w.pane != nullptr ? w.pane->GetTickModeData() : nullptr;
  CFontRef font = data != nullptr ? data->GetFontRef(1) : nullptr;
  if (w.queue == nullptr || font == nullptr) {
    state.SkipWithError("the tick pane with its broker queue could not be made");
    return;
  }
  constexpr int kColumns = 8;
  constexpr int kRows = 5;
  int number = 1000;
  RunFigureGridAnchor(state, w.surfaceDC, font->GetFont(), kQueueWidth, kQueueHeight, kColumns, kRows,
                      DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX,
                      [&number] { return std::to_string(number++ % 9000 + 1000); });
}

BENCHMARK(BM_QueueSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QueueNumbersAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BrokerQueueNotificationWithRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
