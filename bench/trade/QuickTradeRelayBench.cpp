// A burst of 1,000 trades of the Taiwan stock and futures markets reaching a quick-trade window through the whole
// notification road (the figure to reach: the burst under 1 s). The simulated market trades while the window
// thread is busy, so the data service coalesces its notices per symbol and kind. The thread then takes each one
// through the data-service manager, the program's stock manager (which writes the quote into the quote store and
// relays it), the trade library's stock manager (which relays only the symbols its pool holds) and the
// quick-trade window, whose ladder refreshes for its own symbol; the window is then painted off screen at
// 449 x 650. A second case takes the notices after each millisecond of market time instead, as an idle window
// thread takes them while they come (fewer are coalesced). The anchor in the same run makes the same kind of
// burst with the window not registered with the trade library's stock manager: the road and the paint without
// the ladder's refreshes. "road_ms" is the window thread's share alone (the market's own trading left out);
// "bursts_behind" counts the bursts after which the ladder did not show the market's last price (the figure
// counts only at 0; the anchor's window lags).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_set>
#include <vector>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/HQTradeFeed.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/StockMgr2.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHq.h"
#include "trade/quicktrade/QTLadderRows.h"
#include "trade/quicktrade/QTModeData4.h"
#include "trade/quicktrade/QTPriceWnd4.h"
#include "trade/quicktrade/QuickTradeWnd4.h"

namespace {

// The mini index futures month: the ladder benchmark beside this one gives the index futures month a quote of
// its own making, with other decimals than the market's.
constexpr const char* kSymbol = "MXF00.TF";
constexpr int kFuturesMarket = 1;
constexpr int kBurstTrades = 1000;
// The market's pace while it makes a burst, and the step it is moved by (a few trades a step).
constexpr int kTradesPerSecond = 20000;
constexpr int kStepMs = 1;
constexpr int kWidth = 449;
constexpr int kHeight = 650;
constexpr std::uint64_t kSeed = 7;
constexpr DWORD kPumpLimitMs = 10000;

// Counts the trades of the subscribed symbols (told on the thread that moves the market).
class CTradeCounter : public IHQTradeListener {
 public:
  void OnMarketTrade(const HQMarketTrade& trade) override {
    std::lock_guard<std::mutex> lock(mutex_);
    if (subscribed_.count(trade.symbolId) == 0) return;
    ++trades_;
    if (trade.symbolId == kSymbol) ++ladderTrades_;
    traded_.insert(trade.symbolId);
  }
  void Subscribe(const std::string& id) { subscribed_.insert(id); }
  void Restart() {
    std::lock_guard<std::mutex> lock(mutex_);
    trades_ = 0;
    traded_.clear();
  }
  int Trades() {
    std::lock_guard<std::mutex> lock(mutex_);
    return trades_;
  }
  int Symbols() {
    std::lock_guard<std::mutex> lock(mutex_);
    return static_cast<int>(traded_.size());
  }
  int LadderTrades() {
    std::lock_guard<std::mutex> lock(mutex_);
    return ladderTrades_;
  }

 private:
  std::mutex mutex_;
  std::unordered_set<std::string> subscribed_;
  std::unordered_set<std::string> traded_;
  int trades_ = 0;
  int ladderTrades_ = 0;
};

class CBenchHost : public CWnd {};

// The data service over a fresh market, its manager, both stock managers, and a quick-trade window trading the
// futures month on a host at the dialog's default size.
struct RelaySetUp {
  CWnd frame;
  CMgrHq hq;
  CBenchHost host;
  CQuickTradeWnd4 window;
  CQTModeData4 settings;
  CTradeCounter counter;
  bool ok = false;

  RelaySetUp() {
    EnsureApplicationInstance();
    kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW");
    HQTestReset(kSeed);
    HQServerOK();
    HQTestSetRate(kTradesPerSecond);
    CreateStockMgr();
    if (g_pStockMgr == nullptr || !g_pStockMgr->Create(nullptr, kStockMgrCtrlId) || !g_pStockMgr->Init() ||
        !LoadMarketSymbols(*g_pStockMgr))
      return;
    g_pStockMgr->SetMarketFeed(TRUE);
    frame.CreateHidden("QuickTradeRelayBenchFrame");
    CStockMgr2* trade = StartStockMgr2();
    if (trade == nullptr || !trade->Create(&frame, 1) || !g_pStockMgr->AddNotifyWnd(trade->GetSafeHwnd())) return;
    // The manager relays to the program's stock manager, which relays to the trade library's.
    if (!hq.InitPos(&frame)) return;
    HQRTConnectInfo info;
    info.pushServer = "rt.demo.local";
    HQRTConnect(info);
    std::string all;
    for (int exchange : {HQ_EXCH_TW, HQ_EXCH_TF}) {
      HQAddExchange(exchange);
      SymbolInfo* records = nullptr;
      int count = 0;
      HQGetExchSymbols(exchange, &records, &count);
      for (int i = 0; i < count; ++i) {
        all += std::string(all.empty() ? "" : ",") + records[i].id;
        counter.Subscribe(records[i].id);
      }
      delete[] records;
    }
    HQAddQuote(all, HQ_SUB_QUOTE | HQ_SUB_TICK, 1);
    HQAddTradeListener(&counter);
    if (!host.CreateEx(0, "QuickTradeRelayBenchHost", std::string(), WS_VISIBLE, CRect(0, 0, kWidth, kHeight),
                       nullptr, 0) ||
        !window.Create(&host))
      return;
    window.MoveWindow(CRect(0, 0, kWidth, kHeight));
    window.SetOwner(settings, nullptr);
    if (window.SetSymbol(kSymbol, kFuturesMarket, 0) == 0) return;
    ok = PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kPumpLimitMs) != FALSE;
  }
  ~RelaySetUp() { HQRemoveTradeListener(&counter); }

  // The ladder's last-price row holds the market's last price of the symbol.
  bool LadderFollowsTheMarket() {
    HQQuoteRecord quote;
    if (!HQGetQuoteRecord(kSymbol, &quote) || quote.last <= 0) return false;
    CQTPriceWnd4* ladder = window.GetLadder();
    const int row = ladder->GetRows().GetLastRow();
    return row >= 0 && std::fabs(ladder->RowPrice(row) - quote.last) < 1e-6;
  }
};

RelaySetUp& SetUp() {
  static RelaySetUp setUp;
  return setUp;
}

bool TakeEveryNotice() { return PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kPumpLimitMs); }

// Each round: a burst of the market's trades, every coalesced notice taken through the road, and the window
// painted. With stepwise, the window thread takes the notices after each step of the market (as an idle thread
// does while they come), so fewer are taken into one; otherwise only after the whole burst. Returns the bursts
// after which the ladder did not show the market's last price (-1 when the notices were not all taken): the
// window's own one-second refresh cannot keep up with bursts a few dozen milliseconds apart, only the relay can.
int RunBursts(benchmark::State& state, RelaySetUp& s, bool stepwise) {
  double roadMs = 0;
  double symbols = 0;
  double trades = 0;
  double steps = 0;
  int behind = 0;
  const int ladderTradesBefore = s.counter.LadderTrades();
  for (auto _ : state) {
    s.counter.Restart();
    double takenMs = 0;
    while (s.counter.Trades() < kBurstTrades) {
      HQTestAdvance(kStepMs);
      ++steps;
      if (!stepwise) continue;
      const auto start = std::chrono::steady_clock::now();
      if (!TakeEveryNotice()) {
        state.SkipWithError("the notices were not all taken");
        return -1;
      }
      takenMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    const auto start = std::chrono::steady_clock::now();
    if (!TakeEveryNotice()) {
      state.SkipWithError("the notices were not all taken");
      return -1;
    }
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(&s.window, &picture));
    roadMs += takenMs + std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    symbols += s.counter.Symbols();
    trades += s.counter.Trades();
    if (!s.LadderFollowsTheMarket()) ++behind;
  }
  const double rounds = static_cast<double>(state.iterations());
  state.counters["road_ms"] = roadMs / rounds;
  state.counters["trades"] = trades / rounds;
  state.counters["steps"] = steps / rounds;
  state.counters["symbols"] = symbols / rounds;
  state.counters["ladder_symbol_trades"] = (s.counter.LadderTrades() - ladderTradesBefore) / rounds;
  state.counters["bursts_behind"] = behind;
  return behind;
}

void BM_RelayedBurstToPaintedQuickTrade(benchmark::State& state) {
  RelaySetUp& s = SetUp();
  if (!s.ok) {
    state.SkipWithError("the road could not be set up");
    return;
  }
  // The figure counts only when the ladder showed what the market did after every burst.
  if (RunBursts(state, s, state.range(0) != 0) > 0)
    state.SkipWithError("the ladder did not show the market's last price after a burst");
}
// 0: the burst taken once it is over; 1: taken as it comes.
BENCHMARK(BM_RelayedBurstToPaintedQuickTrade)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnchorRelayedBurstWithoutTheLadder(benchmark::State& state) {
  RelaySetUp& s = SetUp();
  if (!s.ok) {
    state.SkipWithError("the road could not be set up");
    return;
  }
  CStockMgr2* trade = StockMgr();
  trade->RemoveNotifyWnd(s.window.GetSafeHwnd());
  // Unregistered, the window lags the market (bursts_behind counts how often): the check above can fail.
  RunBursts(state, s, state.range(0) != 0);
  trade->AddNotifyWnd(s.window.GetSafeHwnd());
}
BENCHMARK(BM_AnchorRelayedBurstWithoutTheLadder)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
