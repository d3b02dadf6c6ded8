// The notification road on one core: the simulated market trades, the data service posts WM_HQ_DATA_NOTIFY to
// the data-service manager's window, the manager pulls, filters and relays each one to a registered window.
// Items are notifications that reached the window.

#include <benchmark/benchmark.h>

#include "bench/marketdata/NotifyRoad.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/ui/Wait.h"

namespace {

void BM_NotifyRoad(benchmark::State& state) {
  CNotifyRoad road;
  if (!road.Open(static_cast<int>(state.range(0)), {HQ_EXCH_TW, HQ_EXCH_TF}, HQ_SUB_QUOTE | HQ_SUB_TICK, false)) {
    state.SkipWithError("the manager could not start");
    return;
  }
  for (auto _ : state) {
    HQTestAdvance(1000);  // one second of market time
    PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, INFINITE);
  }
  state.SetItemsProcessed(road.Received());
  state.counters["notifications/s"] =
      benchmark::Counter(static_cast<double>(road.Received()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_NotifyRoad)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
