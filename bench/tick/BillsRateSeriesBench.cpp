// The bills-rate chart's minute series rebuilt from a day of 20,000 deals with corrections and cancellations, as on
// every tick notification (the correction map and cancelled set, then the series, under the filter page's
// filter), beside an anchor measured in the same run: one pass over the deals summing their volumes, the least a
// rebuild can cost. Target: 5 ms.

#include <vector>

#include <benchmark/benchmark.h>

#include "tick/BillsRateSeries.h"

namespace {

constexpr int kBillsBenchDeals = 20000;
constexpr int kBillsBenchOpen = 9 * 3600;
constexpr int kBillsBenchSeconds = 3 * 3600;

// A day of deals: every 25th a correction of the deal before it, every 40th a cancellation of an earlier one.
std::vector<BillsDeal> BillsBenchDay() {
  std::vector<BillsDeal> deals;
  deals.reserve(kBillsBenchDeals);
  for (int i = 0; i < kBillsBenchDeals; ++i) {
    BillsDeal deal;
    deal.time = kBillsBenchOpen + static_cast<int>(static_cast<long long>(i) * kBillsBenchSeconds / kBillsBenchDeals);
    deal.rate = 1400 + (i * 37) % 90;
    deal.volume = 1 + (i * 13) % 50;
    deal.id = i + 1;
    deal.kind = 1 + i % 5;
    deal.cls = 1 + i % 2;
    deal.term = 1 + (i * 7) % 360;
    if (i % 25 == 24) {
      deal.id = i;  // corrects the deal before
      deal.record = 1;
    } else if (i % 40 == 39) {
      deal.id = i - 10;
      deal.record = 2;
    }
    deals.push_back(deal);
  }
  return deals;
}

void BM_BillsMinuteSeriesRebuild(benchmark::State& state) {
  const std::vector<BillsDeal> deals = BillsBenchDay();
  CBillsRateFilter filter;
  filter.Apply("0,1,180-1,2,3,4,5-1,2");
  CBillsRateSeries series;
  for (auto _ : state) {
    series.RebuildCancelSet(deals);
    benchmark::DoNotOptimize(series.BuildMinuteSeries(deals, &filter));
  }
  state.counters["minutes"] = static_cast<double>(series.GetMinutes().size());
}

void BM_BillsDealsPassAnchor(benchmark::State& state) {
  const std::vector<BillsDeal> deals = BillsBenchDay();
  for (auto _ : state) {
    long long sum = 0;
    for (const BillsDeal& deal : deals) sum += deal.volume;
    benchmark::DoNotOptimize(sum);
  }
}

}  // namespace

BENCHMARK(BM_BillsMinuteSeriesRebuild)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BillsDealsPassAnchor)->Unit(benchmark::kMillisecond);
