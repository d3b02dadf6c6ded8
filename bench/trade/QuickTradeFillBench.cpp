// The quick-trade window's answer to one fill notice, on the demo after its trade login (the figure to reach:
// under 2 ms): the notice through the account filter, the targeted read of the filled order (the day's orders
// and fills asked of the trade service and the order picked out of them), its merge into the order book and the
// ladder's rows, the open interest read again as a futures fill asks, and the ladder's visible rows painted off
// screen. The anchor in the same run paints the same ladder alone. The proxy's line is a recording: the broker's
// answers to the read are taken once through the trade-service plug-in and the simulated broker, then given back
// at once, so the figure is the window's work and not the loopback round trips (the order benchmark times those).
// "notice_ms" is the notice's share alone, from the notice until its answers reached the window (the reads run
// on the refresh's worker; the paint left out), "full_queries" counts the whole-day queries the notices started
// (the figure counts only at 0), "filled" the filled quantity the ladder shows at the order's price afterwards.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/BrowserEngineStartup.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/ToolBarPaint.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/QuickTradeLadderDemo.h"

namespace {

constexpr const char* kSymbol = "TXF00.TF";

// The notice's work is over: the orders it named were read and the open interest it asked again came.
bool NoticeAnswered(const CQuickTradeWnd4& window) {
  return !window.IsOrderRefreshPending() && !window.IsQueryPending(1);
}
constexpr int kFuturesSlot = 1;
// The order: two contracts below the market, one of them filled.
constexpr int kRowsBelow = 3;
constexpr const char* kContracts = "2";

// The proxy's line as a recording. While it records, every request goes on to the program's own line (the
// trade-service plug-in and the broker) and is kept; Keep takes the broker's answer of each kept request by its
// kind. Once it replays, a request of a kind it holds an answer for is answered at once with it; others go on.
class CRecordingLine final : public ITSTransport {
 public:
  CRecordingLine() : line_(HVPGetTransport()) { HVPSetTransport(this); }
  ~CRecordingLine() {
    HVPSetTransport(line_);
    for (CTSRequest* request : sent_) request->Release();
    for (auto& answer : answers_) answer.second->Release();
  }
  CRecordingLine(const CRecordingLine&) = delete;
  CRecordingLine& operator=(const CRecordingLine&) = delete;

  int Send(CTSRequest* request) override {
    ITSResult* answer = nullptr;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      auto kept = answers_.find(request->GetKind());
      if (replaying_ && kept != answers_.end()) {
        answer = kept->second;
        answer->AddRef();
        ++replayed_;
      } else if (!replaying_) {
        request->AddRef();
        sent_.push_back(request);
      }
    }
    if (answer == nullptr) return line_->Send(request);
    request->Complete(answer, std::string());
    answer->Release();
    return 0;
  }
  void Cancel(CTSRequest* request) override { line_->Cancel(request); }

  // Keeps the answers of the requests sent so far and replays them from now on; how many kinds it holds.
  std::size_t KeepAndReplay() {
    std::lock_guard<std::mutex> lock(mutex_);
    for (CTSRequest* request : sent_) {
      ITSResult* result = nullptr;
      if (request->GetResult(&result) && result != nullptr) {
        auto& kept = answers_[request->GetKind()];
        if (kept != nullptr) kept->Release();
        kept = result;
      }
      request->Release();
    }
    sent_.clear();
    replaying_ = true;
    return answers_.size();
  }
  bool Holds(TSRequestKind kind) {
    std::lock_guard<std::mutex> lock(mutex_);
    return answers_.count(kind) != 0;
  }
  int Replayed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return replayed_;
  }

 private:
  ITSTransport* line_;
  std::mutex mutex_;
  bool replaying_ = false;
  std::vector<CTSRequest*> sent_;
  std::map<TSRequestKind, ITSResult*> answers_;
  int replayed_ = 0;
};

// The demo with a quick-trade dialog on the futures month, a buy of two contracts below the market of which the
// broker filled one, the fill's notice, and the line holding the broker's answers to that notice's reads.
struct FillSetUp {
  quick_trade_demo::LadderDemo demo{"quick-trade-fill-bench"};
  CRecordingLine* line = nullptr;
  HVP_NOTIFY notice{};
  double price = 0;
  std::string error;

  FillSetUp() {
    if (!demo.Open(kFuturesSlot, kSymbol)) {
      error = "the demo did not open the quick-trade dialog";
      return;
    }
    CQuickTradeWnd4* window = demo.window;
    CQTPriceWnd4* ladder = window->GetLadder();
    CTradeDlg* form = window->GetToolBar()->GetActiveBar()->GetActiveTradeDlgInterface();
    price = ladder->RowPrice(ladder->GetRows().GetLastRow() + kRowsBelow);
    if (form == nullptr || !form->GetDlgItemAs<CEdit>(kTradeBarQuantityId)->TypeText(kContracts) ||
        window->PlaceOrder(kOrderSideBuy, kOrderPriceLimit, price) == 0 ||
        !PumpMessagesUntil([&] { return ladder->FindPriceOrder(price, kOrderSideBuy) != nullptr; }, kDemoWaitMs)) {
      error = "the buy was not shown";
      return;
    }
    const std::string orderNo = demo.broker->FutureOrders().back().orderNo;
    demo.broker->FutureTrade(kDemoFuturesContract, price, 1);
    if (!PumpMessagesUntil(
            [&] {
              const QTPriceOrder* shown = ladder->FindPriceOrder(price, kOrderSideBuy);
              return shown != nullptr && shown->filled > 0;
            },
            kDemoWaitMs)) {
      error = "the fill was not shown";
      return;
    }
    // What the fill's own notices started is over before the line records.
    PumpMessagesUntil([] { return false; }, 500);
    AccInfo account{};
    window->GetToolBar()->GetAccount(&account);
    std::snprintf(notice.tsid, sizeof notice.tsid, "%s", DealMgr()->GetActServiceTSID().c_str());
    std::snprintf(notice.account, sizeof notice.account, "%s",
                  RecordFieldText(account.tradeId, sizeof account.tradeId).c_str());
    notice.market = account.kind;
    std::snprintf(notice.match.orderNo, sizeof notice.match.orderNo, "%s", orderNo.c_str());
    notice.match.fillQty = 1;
    line = new CRecordingLine;
    HVP_NOTIFY first = notice;
    window->SendMessage(WM_TRADE_NOTIFY, HVP_NOTIFY_MATCH, reinterpret_cast<LPARAM>(&first));
    // The notice's reads run on the refresh's worker and the open interest on its own query: both are recorded
    // once their answers reached the window.
    if (!PumpMessagesUntil([&] { return NoticeAnswered(*window); }, kDemoWaitMs)) {
      error = "the notice's reads were not answered";
      return;
    }
    line->KeepAndReplay();
    if (!line->Holds(TSRequestKind::TfxQueryAll) || !line->Holds(TSRequestKind::TfxQueryMatch) ||
        !line->Holds(TSRequestKind::TfxQueryOI))
      error = "the notice's reads did not all go to the broker";
  }
  ~FillSetUp() { delete line; }
};

FillSetUp* g_setUp = nullptr;

void BM_FillNoticeReadMergedAndPainted(benchmark::State& state) {
  if (g_setUp == nullptr || !g_setUp->error.empty()) {
    state.SkipWithError(g_setUp != nullptr ? g_setUp->error.c_str() : "no set-up");
    return;
  }
  CQuickTradeWnd4* window = g_setUp->demo.window;
  CQTPriceWnd4* ladder = window->GetLadder();
  const int queries = window->GetOrderQueryCount();
  const int reads = window->GetOrderReadCount();
  std::chrono::steady_clock::duration notices{};
  for (auto _ : state) {
    HVP_NOTIFY notice = g_setUp->notice;
    const auto start = std::chrono::steady_clock::now();
    window->SendMessage(WM_TRADE_NOTIFY, HVP_NOTIFY_MATCH, reinterpret_cast<LPARAM>(&notice));
    if (!PumpMessagesUntil([&] { return NoticeAnswered(*window); }, kDemoWaitMs)) {
      state.SkipWithError("a notice's reads were not answered");
      return;
    }
    notices += std::chrono::steady_clock::now() - start;
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(ladder, &picture));
  }
  // The notice's share (read, merge, open interest), the paint left out.
  state.counters["notice_ms"] =
      state.iterations() > 0 ? std::chrono::duration<double, std::milli>(notices).count() / state.iterations() : 0;
  const QTPriceOrder* shown = ladder->FindPriceOrder(g_setUp->price, kOrderSideBuy);
  state.counters["filled"] = shown != nullptr ? shown->filled : -1;
  state.counters["reads"] = window->GetOrderReadCount() - reads;
  state.counters["full_queries"] = window->GetOrderQueryCount() - queries;
  state.counters["replayed"] = g_setUp->line->Replayed();
}
BENCHMARK(BM_FillNoticeReadMergedAndPainted)->Unit(benchmark::kMillisecond);

void BM_AnchorPaintTheLadderOnly(benchmark::State& state) {
  if (g_setUp == nullptr || !g_setUp->error.empty()) {
    state.SkipWithError(g_setUp != nullptr ? g_setUp->error.c_str() : "no set-up");
    return;
  }
  CQTPriceWnd4* ladder = g_setUp->demo.window->GetLadder();
  for (auto _ : state) {
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(ladder, &picture));
  }
}
BENCHMARK(BM_AnchorPaintTheLadderOnly)->Unit(benchmark::kMillisecond);

}  // namespace

// The demo is started before the benchmarks run and stopped before the process ends (its windows must go
// before the toolkit does).
int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  // The demo's pages hold browser panes: the engine starts as the program starts it, without the GPU.
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 0);
  PrepareBrowserEngine(IsRunningAsRoot());
  EnsureApplicationInstance();
  // A modal nobody answers fails at once instead of waiting for a person.
  SetModalResponderRequired(true);
  {
    FillSetUp setUp;
    g_setUp = &setUp;
    benchmark::RunSpecifiedBenchmarks();
    g_setUp = nullptr;
  }
  DestroyAllWindows();
  benchmark::Shutdown();
  return 0;
}
