// The alert list's arrival at 1,000 alerts a second into a list already holding 10,000: each drain takes the
// 100 alerts of a tenth of a second queued from another thread, with the symbol rows' arrival update, beside the
// anchor of the same run, a copy of the 10,000 shared records (ratio_to_anchor: a drain's share of one copy).
// The bound is 1 ms a drain.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "alerts/AlertGridLists.h"

namespace {

constexpr int kHeld = 10000;
constexpr int kPerDrain = 100;
constexpr int kSymbols = 400;
constexpr const char* kSource = "價格警示";

ZRAlertRecordPtr Alert(int n) {
  auto record = std::make_shared<ZRSymbolAlertCenterDataItem>();
  record->symbolId = std::to_string(1101 + n % kSymbols) + ".TW";
  record->category = 1 + n % 2;
  record->sensorName = n % 3 == 0 ? "量增價漲" : "急跌警示";
  record->kindText = kSource;
  record->orderKey = n + 1;
  return record;
}

void BM_AlertDrainIntoTenThousand(benchmark::State& state) {
  CAlertGridLists lists;
  AlertGridFilter filter;
  filter.sources = std::set<std::string>{kSource};
  lists.SetFilter(filter);
  std::vector<ZRAlertRecordPtr> held;
  for (int n = 0; n < kHeld; ++n) held.push_back(Alert(n));
  lists.AddBatch(held, 0);
  int next = kHeld;
  double drainNs = 0, anchorNs = 0;
  std::int64_t drains = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::vector<ZRAlertRecordPtr> batch;
    for (int i = 0; i < kPerDrain; ++i) batch.push_back(Alert(next++));
    std::thread library([&] {
      for (const ZRAlertRecordPtr& record : batch) lists.Queue(record);
    });
    library.join();
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(lists.Drain(AlertListMode::Symbol, 0));
    const auto drained = std::chrono::steady_clock::now();
    std::vector<ZRAlertRecordPtr> copy(held);
    benchmark::DoNotOptimize(copy.data());
    const auto copied = std::chrono::steady_clock::now();
    drainNs += std::chrono::duration<double, std::nano>(drained - start).count();
    anchorNs += std::chrono::duration<double, std::nano>(copied - drained).count();
    ++drains;
  }
  if (drains == 0) return;
  state.counters["drain_us"] = drainNs / static_cast<double>(drains) / 1000;
  state.counters["anchor_copy_us"] = anchorNs / static_cast<double>(drains) / 1000;
  state.counters["ratio_to_anchor"] = anchorNs > 0 ? drainNs / anchorNs : 0;
  state.counters["held"] = static_cast<double>(lists.GetMasterCount());
}
BENCHMARK(BM_AlertDrainIntoTenThousand)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
