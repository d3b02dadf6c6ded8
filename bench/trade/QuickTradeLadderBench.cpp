// The quick-trade price ladder at the default size (449 x 650, the ladder under a 70-pixel tool bar) with the
// user's working orders at 20 prices: one quote change (a bid volume) taken by the ladder's Refresh and the
// ladder painted off screen (the figure to reach: under 4 ms), beside an anchor in the same run that paints the
// same ladder without the change and the Refresh. The ratio is what reading the quote and refilling the rows
// add to a paint. A second case moves the last price instead, the change every trade brings; a third merges a fill
// of one working order (the figure to reach: under 2 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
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
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QTPriceWnd4.h"

namespace {

constexpr const char* kSymbol = "TXF00.TF";
constexpr int kExchange = 3;
constexpr int kSymbolType = 6;
constexpr int kLast = 23500;
constexpr int kLimitSpan = 2000;
constexpr int kWidth = 449;
constexpr int kLadderHeight = 650 - 70;
constexpr int kOrderPrices = 20;
// The five best bid and ask levels: price fields, then volume fields.
constexpr int kBidPriceField = 17;
constexpr int kBidVolField = 22;
constexpr int kAskPriceField = 27;
constexpr int kAskVolField = 32;

class CBenchHost : public CWnd {};

// The symbol's quote, the stock manager, a host window and the ladder on it with the working orders.
struct LadderSetUp {
  CBenchHost host;
  CQTPriceWnd4 ladder;
  CQTModeData4 settings;
  std::vector<std::unique_ptr<COrder>> orders;
  bool ok = false;

  LadderSetUp() {
    EnsureApplicationInstance();
    kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW");
    CQuoteStore::AddSymbol(SymbolRecord::Make(kExchange, kSymbol, "TXF00", kSymbol, kSymbolType),
                           CStockAttr(kSymbol, kExchange, kSymbolType));
    CQuoteStore::SetField(kSymbol, kFieldLast, kLast);
    CQuoteStore::SetField(kSymbol, kFieldLimitUp, kLast + kLimitSpan);
    CQuoteStore::SetField(kSymbol, kFieldLimitDown, kLast - kLimitSpan);
    for (int level = 0; level < 5; ++level) {
      CQuoteStore::SetField(kSymbol, kBidPriceField + level, kLast - 1 - level);
      CQuoteStore::SetField(kSymbol, kBidVolField + level, 10 + level);
      CQuoteStore::SetField(kSymbol, kAskPriceField + level, kLast + level);
      CQuoteStore::SetField(kSymbol, kAskVolField + level, 20 + level);
    }
    CStockMgr2* stocks = StartStockMgr2();
    if (stocks == nullptr || stocks->AddPoolStockKey(kSymbol, 0) == nullptr) return;
    if (!host.CreateEx(0, "QuickTradeBenchHost", std::string(), WS_VISIBLE, CRect(0, 0, kWidth, kLadderHeight),
                       nullptr, 0) ||
        !ladder.Create(&host))
      return;
    ladder.MoveWindow(CRect(0, 0, kWidth, kLadderHeight));
    settings.SetFiveCenter(0);
    ladder.ApplySettings(&settings);
    if (ladder.SetSymbol(kSymbol, kDealTypeFutures) == 0 || ladder.Refresh() == 0) return;
    // Buys below the last price, sells above it, each working with nothing filled.
    std::vector<COrder*> shown;
    for (int i = 0; i < kOrderPrices; ++i) {
      auto order = std::make_unique<COrder>();
      const bool buy = i % 2 == 0;
      order->side = buy ? kOrderSideBuy : kOrderSideSell;
      order->price = ladder.RowPrice(ladder.GetRows().GetLastRow() + (buy ? 1 + i / 2 : -1 - i / 2));
      order->quantity = 2;
      order->status = kOrderStatusWorking;
      shown.push_back(order.get());
      orders.push_back(std::move(order));
    }
    ok = ladder.SetOrders(&shown) != 0;
  }
};

LadderSetUp& SetUp() {
  static LadderSetUp setUp;
  return setUp;
}

// Each round one quote change (round is its count from 1), the ladder's Refresh and its paint.
template <typename Change>
void ChangeRefreshPaint(benchmark::State& state, Change change) {
  LadderSetUp& s = SetUp();
  if (!s.ok) {
    state.SkipWithError("the ladder could not be set up");
    return;
  }
  int round = 0;
  for (auto _ : state) {
    change(++round);
    s.ladder.Refresh();
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(&s.ladder, &picture));
  }
  state.counters["rows"] = s.ladder.GetRows().GetCount();
}

void BM_QuoteChangeToPaintedLadder(benchmark::State& state) {
  ChangeRefreshPaint(state, [](int round) { CQuoteStore::SetField(kSymbol, kBidVolField, 10 + round % 50); });
}
BENCHMARK(BM_QuoteChangeToPaintedLadder)->Unit(benchmark::kMillisecond);

// A trade that moves the last price one tick and back: the ladder keeps its limit-up to limit-down rows and only
// its last-price row follows.
void BM_LastPriceMoveToPaintedLadder(benchmark::State& state) {
  ChangeRefreshPaint(state, [](int round) { CQuoteStore::SetField(kSymbol, kFieldLast, kLast + round % 2); });
  CQuoteStore::SetField(kSymbol, kFieldLast, kLast);
  SetUp().ladder.Refresh();
}
BENCHMARK(BM_LastPriceMoveToPaintedLadder)->Unit(benchmark::kMillisecond);

// A fill of one working buy: its price's orders handed to the ladder again (the order filled by one lot, then
// back), the rows showing that price refilled, and the ladder painted. The window's targeted read of the filled
// order from the trade service comes before this and is not in the figure.
void BM_FillMergedToPaintedLadder(benchmark::State& state) {
  LadderSetUp& s = SetUp();
  if (!s.ok) {
    state.SkipWithError("the ladder could not be set up");
    return;
  }
  const double price = s.ladder.RowPrice(s.ladder.GetRows().GetLastRow() + 1);
  QTOrderSet atPrice;
  auto order = std::make_unique<COrder>();
  order->side = kOrderSideBuy;
  order->price = price;
  order->quantity = 2;
  order->status = kOrderStatusWorking;
  COrder* filled = order.get();
  atPrice.emplace("B1-66", std::move(order));
  int round = 0;
  for (auto _ : state) {
    filled->filled = ++round % 2;
    s.ladder.UpdatePriceOrders(price, kOrderSideBuy, &atPrice);
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(&s.ladder, &picture));
  }
  state.counters["filled"] = s.ladder.FindPriceOrder(price, kOrderSideBuy) != nullptr
                                 ? s.ladder.FindPriceOrder(price, kOrderSideBuy)->filled
                                 : -1;
}
BENCHMARK(BM_FillMergedToPaintedLadder)->Unit(benchmark::kMillisecond);

void BM_AnchorPaintTheLadderOnly(benchmark::State& state) {
  LadderSetUp& s = SetUp();
  if (!s.ok) {
    state.SkipWithError("the ladder could not be set up");
    return;
  }
  for (auto _ : state) {
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(&s.ladder, &picture));
  }
}
BENCHMARK(BM_AnchorPaintTheLadderOnly)->Unit(benchmark::kMillisecond);

}  // namespace
