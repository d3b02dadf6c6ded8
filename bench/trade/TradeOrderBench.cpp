// The order round trip: CDealMgr::SendOrder of one securities order, through the proxy's channel and the
// trade-service plug-in (its M1-encrypted request) to the simulated broker over https on loopback, the broker
// booking it and answering M1-encrypted, and the answer written back into the order. Alternated in the same run
// with a plain libcurl client posting the plug-in's order request to the same broker, on a kept and on a new
// connection. Reports the medians, the ratio to libcurl on a kept connection, the orders a second and the
// connections the broker accepted per 100 orders of the plug-in.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <vector>

#include "bench/trade/BenchTradeServer.h"
#include "bench/trade/BrokerAnchor.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kBenchTsid = "BENCH";

// The program folder, the broker and the logged-in server of the run.
class OrderRoad {
 public:
  bool Open() {
    // The answer mode and the account are set before the proxy starts: the broker serves them from then on.
    sim_.SetAnswerMode(CSimBroker::AnswerMode::M1);
    sim_.AddAccount("A001", "pw");
    if (!StartBenchTradeServer(dir_, sim_, kBenchTsid)) return false;
    deal_ = StartDealMgr();
    const bool ready = LogInBenchAccount(deal_, kBenchTsid, "A001", "pw");
    // The answer box of each send is answered at once.
    SetModalResponder([](const ModalRequest&) { return IDOK; });
    return ready;
  }
  ~OrderRoad() {
    SetModalResponder(nullptr);
    StopDealMgr();
    HVFini();
    sim_.Stop();
    HVSetProgramFolder(std::string());
  }
  CDealMgr* Deal() { return deal_; }
  CSimBroker& Sim() { return sim_; }
  // Sends one new order; milliseconds, negative when the broker did not book it.
  double SendOrder() {
    COrder order;
    order.account = "A001";
    order.symbolId = "2330.TW";
    order.side = kOrderSideBuy;
    order.quantity = 1000;
    order.price = 500;
    std::vector<COrder*> orders = {&order};
    const auto start = std::chrono::steady_clock::now();
    const int sent = deal_->SendOrder(orders, kOrderActionNew, nullptr, nullptr, nullptr, TRUE, 0);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return sent != 0 && !order.orderNo.empty() ? ms : -1;
  }

 private:
  TempFolder dir_;
  CSimBroker sim_{VK_BENCH_TS_SECRETS};
  CDealMgr* deal_ = nullptr;
};

void BM_OrderRoundTrip(benchmark::State& state) {
  OrderRoad road;
  if (!road.Open()) {
    state.SkipWithError("the order road cannot be opened");
    return;
  }
  // The first order starts the service's plug-in and gives the anchor the request to post; the connections made
  // meanwhile count with the others (the service's event follower may open its own then).
  const int beforeFirst = road.Sim().AcceptedConnections();
  if (road.SendOrder() < 0) {
    state.SkipWithError("the broker did not book the order");
    return;
  }
  int connects = road.Sim().AcceptedConnections() - beforeFirst;
  CSimBroker::Recorded request = road.Sim().LastRequest("trade/eOrder.aspx");
  CBrokerAnchor anchor(road.Sim().BaseUrl() + request.page, request, VK_BENCH_CERT);
  RoundTrips trips;
  for (auto _ : state) {
    const bool ok = RunAlternated(state, anchor, trips, [&] {
      const int before = road.Sim().AcceptedConnections();
      const double ms = road.SendOrder();
      connects += road.Sim().AcceptedConnections() - before;
      return ms;
    });
    if (!ok) return;
  }
  const double orders = static_cast<double>(trips.subject.size() + 1);
  const double median = ReportRoundTrips(state, trips);
  state.counters["orders_per_s"] = median > 0 ? 1000.0 / median : 0;
  state.counters["connects_per_100_orders"] = orders > 0 ? 100.0 * connects / orders : 0;
}
BENCHMARK(BM_OrderRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(200)->UseManualTime();

}  // namespace
