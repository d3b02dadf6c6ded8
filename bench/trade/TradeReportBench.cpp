// The stock order report of 10,000 orders in virtual mode, its rows queried from the simulated broker over
// https on loopback through the trade-service plug-in: a repaint of the report's visible rows (the figure to
// reach: under 8 ms), a sort by price and one by the symbol's text (each under 100 ms) and one notified order merged (under 1 ms). Each is timed
// in alternation with an anchor in the same run: the same repaint and sort of a report of 100 orders (a virtual
// report draws and sorts only what it must, so the repaint's ratio should be about 1), and, for the merge, the
// proxy's refresh of that order alone (it asks the broker for the account's day, so it costs what 10,000 orders
// cost to send and read), which the merge's figure leaves out: merge_ms is the merge of the refresh's answer
// into the report, timed by itself; refresh_and_merge_ms is the whole notice path (QueryMulti, its refresh on
// the refresh's worker and the merge of its answer on the window's thread).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/trade/BenchTradeServer.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"
#include "trade/reports/QuickStockAuthQuery.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/TradeAuthStockReport.h"
#include "trade/tests/ReportHostWindow.h"

namespace {

constexpr const char* kBenchTsid = "REPORT";
constexpr int kBenchOrders = 10000;
constexpr int kAnchorOrders = 100;
constexpr DWORD kBenchAnswerWaitMs = 120000;

double Ms(std::chrono::steady_clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The broker, the logged-in server and two reports of the run: one of kBenchOrders orders, one of
// kAnchorOrders.
class ReportRoad {
 public:
  // Opened as it is made: the window layer's own statics it starts then outlive it at the program's end.
  ReportRoad() : opened_(Open()) {}
  bool Opened() const { return opened_; }
  bool Open() {
    EnsureApplicationInstance();
    if (!StartBenchTradeServer(dir_, sim_, kBenchTsid) || !StartDealMgr()->SetActService(0)) return false;
    SetModalResponder([](const ModalRequest&) { return IDOK; });
    ITSObject* object = CDealMgr::GetTSObject(kBenchTsid);
    if (object == nullptr) return false;
    bool ready = object->SetState(HVP_STATE_CONNECTED);
    for (const char* id : {"A001", "A002"}) {
      sim_.AddAccount(id, "pw");
      AccInfo account{};
      account.kind = kReportAccountStock;
      std::strcpy(account.tradeId, id);
      std::strcpy(account.password, "pw");
      ready = ready && object->AddAccount(&account);
    }
    object->Release();
    if (!ready) return Fail("the server and its accounts");
    if (!Book("A001", kBenchOrders) || !Book("A002", kAnchorOrders)) return Fail("booking the orders");
    if (!Show(subject, "A001") || !Show(anchor, "A002")) return Fail("querying the reports");
    return true;
  }
  ~ReportRoad() { Close(); }
  void Close() {
    if (closed_) return;
    closed_ = true;
    subject.Unmake();
    anchor.Unmake();
    SetModalResponder(nullptr);
    StopDealMgr();
    HVPFini();
    HVFini();
    sim_.Stop();
  }
  CSimBroker& Broker() { return sim_; }
  const std::string& Failure() const { return failure_; }

  ReportHostWindow subject;
  ReportHostWindow anchor;

 private:
  // Orders of the account at prices spread over a range, each posted to the broker's order page as its
  // server takes a post, in this process: the orders are the set-up, not what is timed, and ten thousand
  // posts over https would take minutes (the reports' query still goes over https).
  bool Book(const char* account, int count) {
    for (int n = 0; n < count; ++n) {
      CSimBroker::Recorded post;
      post.page = "trade/eOrder.aspx";
      post.body = StrFormat("p0=%s&p1=0&p3=%s&p4=2330&p5=1&p6=L&p7=%d.5", account, n % 2 == 0 ? "B" : "S",
                            500 + n * 37 % 200);
      int status = 200;  // as the server starts an answer; a failing page sets another
      std::vector<std::pair<std::string, std::string>> headers;
      std::string answer;
      sim_.Handle(post, status, headers, answer);
      if (status != 200) return false;
    }
    return true;
  }
  bool Show(ReportHostWindow& host, const char* account) {
    if (!host.Make()) return false;
    int count = 0;
    const VeskaFieldReport* table = CTradeAuthStockReport::GetColumnTable(&count);
    host.orders.GetReportHeader()->InitHeader(table, count);
    host.orderModel = std::make_unique<CTradeAuthStockReport>(&host.orders, &host);
    AccInfo selected{};
    selected.kind = kReportAccountStock;
    std::strcpy(selected.tradeId, account);
    host.SetSelectedAccount(&selected);
    host.SetForcedQuery(TRUE);
    if (!host.orderModel->RequestQuery(TRUE)) return false;
    PumpMessagesUntil([&] { return !host.answers.empty(); }, kBenchAnswerWaitMs);
    return host.orders.GetRowCount() > 0;
  }

  bool Fail(const std::string& step) {
    failure_ = "the reports' set-up failed at " + step;
    return false;
  }

  TempFolder dir_;
  CSimBroker sim_{VK_BENCH_TS_SECRETS};
  std::string failure_;
  bool closed_ = false;
  bool opened_ = false;
};

// The run's reports, opened once; null when they could not be (the reason in the failure text).
ReportRoad* Road(std::string* failure) {
  static ReportRoad road;
  if (!road.Opened() && failure != nullptr) *failure = road.Failure();
  return road.Opened() ? &road : nullptr;
}

bool RoadReady(benchmark::State& state) {
  std::string failure;
  if (Road(&failure) != nullptr) return true;
  state.SkipWithError(failure.c_str());
  return false;
}

double Repaint(ReportHostWindow& host) {
  CBitmap bitmap;
  const auto start = std::chrono::steady_clock::now();
  RenderWindowToBitmap(&host.orders, &bitmap);
  return Ms(std::chrono::steady_clock::now() - start);
}

void BM_OrderReportRepaint(benchmark::State& state) {
  if (!RoadReady(state)) return;
  ReportRoad& road = *Road(nullptr);
  double subjectMs = 0, anchorMs = 0;
  for (auto _ : state) {
    subjectMs += Repaint(road.subject);
    anchorMs += Repaint(road.anchor);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["rows"] = road.subject.orders.GetRowCount();
  state.counters["report_ms"] = subjectMs / n;
  state.counters["anchor_ms"] = anchorMs / n;
  state.counters["ratio_to_anchor"] = anchorMs > 0 ? subjectMs / anchorMs : 0;
}
BENCHMARK(BM_OrderReportRepaint)->Unit(benchmark::kMillisecond);

double SortByColumn(ReportHostWindow& host, int item) {
  CKvtReportCtrl& report = host.orders;
  const CReportColumn* column = nullptr;
  for (int c = 0; c < report.GetColumnCount(); ++c)
    if (report.GetColumn(c)->GetItemIndex() == item) column = report.GetColumn(c);
  const auto start = std::chrono::steady_clock::now();
  // The heading's click: the model takes the column, the heading's sort notice sorts the rows.
  report.ClickHeaderAsUser(column);
  return Ms(std::chrono::steady_clock::now() - start);
}

double SortByPrice(ReportHostWindow& host) { return SortByColumn(host, CQuickStockAuthQuery::kPrice); }

void BM_OrderReportSortByPrice(benchmark::State& state) {
  if (!RoadReady(state)) return;
  ReportRoad& road = *Road(nullptr);
  double subjectMs = 0, anchorMs = 0;
  for (auto _ : state) {
    subjectMs += SortByPrice(road.subject);
    anchorMs += SortByPrice(road.anchor);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["report_ms"] = subjectMs / n;
  state.counters["anchor_ms"] = anchorMs / n;
}
BENCHMARK(BM_OrderReportSortByPrice)->Unit(benchmark::kMillisecond);

// A text column's sort, the symbol's (the figure to reach: under 100 ms): every record imported once for its
// key, the keys compared as bytes.
void BM_OrderReportSortBySymbol(benchmark::State& state) {
  if (!RoadReady(state)) return;
  ReportRoad& road = *Road(nullptr);
  double subjectMs = 0, anchorMs = 0;
  for (auto _ : state) {
    subjectMs += SortByColumn(road.subject, CQuickStockAuthQuery::kSymbol);
    anchorMs += SortByColumn(road.anchor, CQuickStockAuthQuery::kSymbol);
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["report_ms"] = subjectMs / n;
  state.counters["anchor_ms"] = anchorMs / n;
}
BENCHMARK(BM_OrderReportSortBySymbol)->Unit(benchmark::kMillisecond);

void BM_OrderReportMergeOne(benchmark::State& state) {
  if (!RoadReady(state)) return;
  ReportRoad& road = *Road(nullptr);
  const std::string orderNo = road.Broker().StockOrders()[kBenchOrders / 2].orderNo;
  HVP_NOTIFY notice{};
  std::strcpy(notice.tsid, kBenchTsid);
  std::strcpy(notice.account, "A001");
  notice.market = kReportAccountStock;
  notice.order.count = 1;
  std::strcpy(notice.order.orderId[0], orderNo.c_str());
  ITSObject* service = CDealMgr::GetTSObject(kBenchTsid);
  HVP_ACCOUNT_INFO account{};
  road.subject.BuildAccountRequestFor(service, "A001", kReportAccountStock, &account);
  const HVP_ORDER_KEY key = [&] {
    HVP_ORDER_KEY k{};
    std::strcpy(k.orderNo, orderNo.c_str());
    return k;
  }();
  auto* report = static_cast<CTradeAuthStockReport*>(road.subject.orderModel.get());
  double noticeMs = 0, refreshMs = 0, mergeMs = 0;
  int merged = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    // The notice asks; its refresh answers the window, which merges the order.
    report->QueryMulti(&notice);
    if (!road.subject.RefreshesAnswered()) state.SkipWithError("the notice's refresh did not answer");
    noticeMs += Ms(std::chrono::steady_clock::now() - start);
    start = std::chrono::steady_clock::now();
    ITSResultStockOrderMatch* answer = nullptr;
    const bool refreshed = HVPGet_QueryOrderMatch2(service, &account, &key, &answer) && answer != nullptr;
    refreshMs += Ms(std::chrono::steady_clock::now() - start);
    if (!refreshed) continue;
    start = std::chrono::steady_clock::now();
    merged += report->MergeAnswer(answer) ? 1 : 0;
    mergeMs += Ms(std::chrono::steady_clock::now() - start);
    answer->Release();
  }
  service->Release();
  if (merged != state.iterations()) state.SkipWithError("the refreshed order was not merged every time");
  const double n = static_cast<double>(state.iterations());
  state.counters["refresh_and_merge_ms"] = noticeMs / n;
  state.counters["refresh_alone_ms"] = refreshMs / n;
  state.counters["merge_ms"] = mergeMs / n;
}
BENCHMARK(BM_OrderReportMergeOne)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
