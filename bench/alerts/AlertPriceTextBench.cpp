// The alert list's price texts under the quote library's tick-size rules: a screen of prices (one page's rows
// times the price, bid and ask columns, 10,000 prices a round) placed in their rule's band and cut to its
// decimals, beside the anchor of the same run, the same prices printed at two decimals with snprintf
// (ratio_to_anchor: what placing and cutting costs over printing alone).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "alerts/AlertSpreadRules.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/SpreadTable.h"

namespace {

constexpr int kPrices = 10000;

void BM_AlertPriceTextsUnderTheirRule(benchmark::State& state) {
  HQTestReset(1);
  CAlertSpreadRules rules;
  rules.Load();
  const HQSpreadRule* rule = rules.Find(kSpreadTableTwStock);
  if (rule == nullptr) {
    state.SkipWithError("the library gave no rule of listed stocks");
    return;
  }
  std::vector<double> prices;
  // Every band of the listed stocks' rule: from 1.00 up to 1,500.00.
  for (int i = 0; i < kPrices; ++i) prices.push_back(1.0 + i * 0.14995);
  double textNs = 0, anchorNs = 0;
  std::int64_t rounds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (double price : prices) benchmark::DoNotOptimize(AlertPriceText(price, 2, rule));
    const auto texts = std::chrono::steady_clock::now();
    char buffer[48];
    for (double price : prices) {
      std::snprintf(buffer, sizeof buffer, "%.*f", 2, price);
      benchmark::DoNotOptimize(std::string(buffer));
    }
    const auto printed = std::chrono::steady_clock::now();
    textNs += std::chrono::duration<double, std::nano>(texts - start).count();
    anchorNs += std::chrono::duration<double, std::nano>(printed - texts).count();
    ++rounds;
  }
  if (rounds == 0) return;
  state.counters["texts_us"] = textNs / static_cast<double>(rounds) / 1000;
  state.counters["anchor_snprintf_us"] = anchorNs / static_cast<double>(rounds) / 1000;
  state.counters["ratio_to_anchor"] = anchorNs > 0 ? textNs / anchorNs : 0;
}
BENCHMARK(BM_AlertPriceTextsUnderTheirRule)->Unit(benchmark::kMicrosecond)->Iterations(50);

}  // namespace
