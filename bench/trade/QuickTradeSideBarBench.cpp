// The quick-trade futures and options side bar at its default size (the 0.3 share of a 1,074-pixel window under
// a 70-pixel tool bar) with 200 of the day's orders of the traded product: UpdateOrders counting them into the
// order table and the bar painted off screen (the figure to reach: under 2 ms), beside an anchor in the same run
// that paints the same bar without the orders being counted again. The ratio is what the counting and the table's
// refill add to a paint.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "trade/quicktrade/QTSideBar4.h"

namespace {

constexpr const char* kSymbol = "TXF00.TF";
constexpr int kExchange = 3;
constexpr int kSymbolType = 6;
constexpr int kOrders = 200;
constexpr int kWidth = 322;
constexpr int kHeight = 650 - 70;

class CBenchHost : public CWnd {};

struct SideBarSetUp {
  CBenchHost host;
  CQTSideBar4 bar;
  std::vector<std::unique_ptr<COrder>> orders;
  std::vector<COrder*> shown;
  bool ok = false;

  SideBarSetUp() {
    EnsureApplicationInstance();
    kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW");
    CQuoteStore::AddSymbol(SymbolRecord::Make(kExchange, kSymbol, "TXF00", kSymbol, kSymbolType),
                           CStockAttr(kSymbol, kExchange, kSymbolType));
    if (StartStockMgr2() == nullptr) return;
    if (!host.CreateEx(0, "QuickTradeSideBarBenchHost", std::string(), WS_VISIBLE, CRect(0, 0, kWidth, kHeight),
                       nullptr, 0) ||
        !bar.Create(&host, 2))
      return;
    bar.MoveWindow(CRect(0, 0, kWidth, kHeight));
    if (!bar.SetSymbol(kSymbol, kDealTypeFutures, 0)) return;
    // Buys and sells, working, part filled, cancelled and failed.
    for (int i = 0; i < kOrders; ++i) {
      auto order = std::make_unique<COrder>();
      order->symbolId = kSymbol;
      order->side = i % 2 == 0 ? kOrderSideBuy : kOrderSideSell;
      order->quantity = 1 + i % 5;
      order->filled = i % 3 == 0 ? 1 : 0;
      order->cancelled = i % 7 == 0 ? 1 : 0;
      order->status = i % 11 == 0 ? -7 : kOrderStatusWorking;
      shown.push_back(order.get());
      orders.push_back(std::move(order));
    }
    ok = bar.UpdateOrders(&shown) != FALSE;
  }
};

SideBarSetUp& SetUp() {
  static SideBarSetUp setUp;
  return setUp;
}

void BM_UpdateOrdersToPaintedSideBar(benchmark::State& state) {
  SideBarSetUp& s = SetUp();
  if (!s.ok) {
    state.SkipWithError("the side bar could not be set up");
    return;
  }
  for (auto _ : state) {
    s.bar.UpdateOrders(&s.shown);
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(&s.bar, &picture));
  }
  state.counters["orders"] = kOrders;
}
BENCHMARK(BM_UpdateOrdersToPaintedSideBar)->Unit(benchmark::kMillisecond);

void BM_AnchorPaintTheSideBarOnly(benchmark::State& state) {
  SideBarSetUp& s = SetUp();
  if (!s.ok) {
    state.SkipWithError("the side bar could not be set up");
    return;
  }
  for (auto _ : state) {
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(&s.bar, &picture));
  }
}
BENCHMARK(BM_AnchorPaintTheSideBarOnly)->Unit(benchmark::kMillisecond);

}  // namespace
