// One request's round trip through the trade-service plug-in to the simulated broker over http on loopback (the
// Hong Kong currency rates: the plug-in builds and encrypts the form, posts it, decrypts and parses the answer
// into the result document), alternated in the same run with a plain libcurl client posting the plug-in's
// request to the same broker, on a kept and on a new connection. Reports the medians and the ratio to libcurl on
// a kept connection.

#include <dlfcn.h>

#include <chrono>
#include <filesystem>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/trade/BenchTradeServer.h"
#include "bench/trade/BrokerAnchor.h"
#include "plugins/interface/ITSObj.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr int kMarketHK = 5;
constexpr int kCommandCurrencyRates = 26;
constexpr int kMaskHK = 0x10;

void BM_RoundTripToBroker(benchmark::State& state) {
  namespace fs = std::filesystem;
  TempFolder dir;
  fs::create_directories(dir.Path() + "/Plugin");
  fs::copy_file(BenchTradePlugin(), dir.Path() + "/Plugin/libtsVELT.so");
  fs::copy_file(VK_BENCH_TS_SECRETS, dir.Path() + "/Plugin/tsVELT.secrets");
  fs::permissions(dir.Path() + "/Plugin/tsVELT.secrets", fs::perms::owner_read | fs::perms::owner_write);
  CSimBroker sim(VK_BENCH_TS_SECRETS);
  if (!sim.Start()) {
    state.SkipWithError("broker did not start");
    return;
  }
  sim.SetRows("eHKCurrencyRate.aspx", {{{"Currency", "HKD"}, {"RATE", "4.0"}}, {{"Currency", "USD"}, {"RATE", "31"}}});
  // Loaded by path and never unloaded, as the trade library does with it.
  void* handle = dlopen((dir.Path() + "/Plugin/libtsVELT.so").c_str(), RTLD_NOW | RTLD_LOCAL);
  auto get = handle ? reinterpret_cast<GetTSObjectFn>(dlsym(handle, "GetTSObject")) : nullptr;
  ITSObj* obj = nullptr;
  if (!get || !get(&obj)) {
    state.SkipWithError("module did not load");
    return;
  }
  const std::string init = "<TSInitData><HKStockServer>" + sim.BaseUrl() + "</HKStockServer></TSInitData>";
  obj->Init(init.c_str());
  obj->SetServiceMask(kMaskHK);
  TSAccountList accounts = {{"", "HK0001", "B", "pw", "N", "", "", "X"}};
  auto request = [&] {
    std::string result;
    const auto start = std::chrono::steady_clock::now();
    const int outcome = obj->RequestAll(kMarketHK, kCommandCurrencyRates, &accounts, nullptr, nullptr, nullptr,
                                        &result, nullptr);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return outcome == 1 ? ms : -1;
  };
  // The first request gives the anchor the request to post.
  if (request() < 0) {
    state.SkipWithError("request failed");
    return;
  }
  const CSimBroker::Recorded posted = sim.LastRequest("eHKCurrencyRate.aspx");
  CBrokerAnchor anchor(sim.BaseUrl() + posted.page, posted, std::string());
  RoundTrips trips;
  for (auto _ : state) {
    if (!RunAlternated(state, anchor, trips, request)) break;
  }
  ReportRoundTrips(state, trips);
  sim.Stop();
}
BENCHMARK(BM_RoundTripToBroker)->Unit(benchmark::kMicrosecond)->UseManualTime();

}  // namespace
