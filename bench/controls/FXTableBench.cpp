// The cross-rate table's update path: one currency's quote over a table of 20 currencies, its row and column
// computed again and the changed cells marked (no paint), beside the anchor of the same run, the whole matrix
// built from the same keys (ratio_to_anchor: the share of a full build one tick costs). The bound is 20 µs a tick.

#include <chrono>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "controls/FXTableBuf.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kFXBenchCurrencies = 20;

void SetFXBenchMid(CStockKey& key, double mid) {
  for (int field : {kFieldBid, kFieldAsk})
    key.SetField(field, static_cast<int>(std::lround(mid * 10000)), StrFormat("%.4f", mid));
}

void BM_FXTableTickOfTwentyCurrencies(benchmark::State& state) {
  std::vector<std::unique_ptr<CStockKey>> keys;
  std::vector<const CStockKey*> pointers;
  std::vector<std::string> flags;
  for (int i = 0; i < kFXBenchCurrencies; ++i) {
    keys.push_back(std::make_unique<CStockKey>());
    SetFXBenchMid(*keys.back(), 0.5 + i * 7.3);
    pointers.push_back(keys.back().get());
    flags.push_back(i % 3 == 0 ? "f" : "t");
  }
  CFXTableBuf buf;
  buf.SetSymbols(pointers, flags);
  buf.Build();
  CFXTableBuf anchor;
  anchor.SetSymbols(pointers, flags);
  using Clock = std::chrono::steady_clock;
  double tickNs = 0;
  double buildNs = 0;
  std::int64_t ticks = 0;
  std::int64_t now = 1000;
  for (auto _ : state) {
    const int index = 1 + static_cast<int>(ticks % kFXBenchCurrencies);
    SetFXBenchMid(*keys[static_cast<size_t>(index - 1)], 0.5 + (index - 1) * 7.3 + (ticks % 7) * 0.0003);
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(buf.UpdateSymbol(index, now));
    benchmark::DoNotOptimize(buf.ExpireMarks(now));
    const Clock::time_point middle = Clock::now();
    anchor.Build();
    const Clock::time_point end = Clock::now();
    tickNs += std::chrono::duration<double, std::nano>(middle - start).count();
    buildNs += std::chrono::duration<double, std::nano>(end - middle).count();
    ++ticks;
    if (ticks % 50 == 0) ++now;
  }
  state.counters["tick_us"] = ticks > 0 ? tickNs / ticks / 1000 : 0;
  state.counters["anchor_build_us"] = ticks > 0 ? buildNs / ticks / 1000 : 0;
  state.counters["ratio_to_anchor"] = buildNs > 0 ? tickNs / buildNs : 0;
}
BENCHMARK(BM_FXTableTickOfTwentyCurrencies)->Unit(benchmark::kMicrosecond);

}  // namespace
