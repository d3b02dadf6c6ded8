// The point-and-figure chart over ten years of day bars of the simulated market: the column build of all the
// bars (under 20 ms), the build of a day of 50,000 ticks (under 20 ms), and one trade through the chart's data
// notification with its repaint (under 16 ms); beside them the K-line chart's first paint of the same bars, the
// anchor measured in the same run. The figures are printed, never asserted.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/chartwnd/ChartBenchRun.h"
#include "ext/marketdata/HQConstants.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/TAObj.h"
#include "ta/multichart/OXChartData.h"
#include "ta/multichart/OXChartWnd.h"

namespace {

constexpr int kOXBenchYears = 10;
constexpr int kOXBenchWidth = 1200;
constexpr int kOXBenchHeight = 800;
constexpr int kOXBenchTradeMs = 1000;
constexpr int kOXBenchTicks = 50000;
// A box of 0.50 with a three-box reversal for the bars, 0.05 for the ticks.
constexpr int kOXBenchBox = 5000;
constexpr int kOXBenchTickBox = 500;
constexpr int kOXBenchReversal = 3;

bool StartMarket(KChartBenchMarket& market) {
  if (!market.Start(kOXBenchYears)) return false;
  market.modeData.Validate();
  market.modeData.SetOXParamAll(0, 0);
  market.modeData.SetOXParamAll(1, kOXBenchBox);
  market.modeData.SetOXParamAll(2, kOXBenchReversal);
  return true;
}

void BM_OXColumnsOfTenYearsOfDays(benchmark::State& state) {
  KChartBenchMarket market;
  if (!StartMarket(market)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  CLibArray<KBar> held;
  const int n = market.key.GetNewHistData(kKChartBenchDaily, 0, market.key.GetHistDataCount(kKChartBenchDaily), held);
  const int decimals = market.key.GetAttr().GetDecimalPt();
  COXChartData data;
  for (auto _ : state) {
    data.BeginBuild(kOXBenchBox, kOXBenchReversal);
    for (int i = 0; i < n; ++i) {
      KBar b = held[static_cast<size_t>(i)];
      b.open = COXChartData::NormalizePrice(b.open, decimals);
      b.high = COXChartData::NormalizePrice(b.high, decimals);
      b.low = COXChartData::NormalizePrice(b.low, decimals);
      b.close = COXChartData::NormalizePrice(b.close, decimals);
      data.AddBar(b, i);
    }
    benchmark::DoNotOptimize(data.GetColumnCount());
  }
  state.counters["bars"] = n;
  state.counters["columns"] = data.GetColumnCount();
  state.SetLabel("ten years of day bars into columns: under 20 ms");
  market.Stop();
}
BENCHMARK(BM_OXColumnsOfTenYearsOfDays)->Unit(benchmark::kMillisecond);

void BM_OXColumnsOfADayOfTicks(benchmark::State& state) {
  std::mt19937 rng(114);
  std::uniform_int_distribution<int> step(-300, 300);
  std::vector<KVHistTick> ticks(kOXBenchTicks);
  int price = 10000000;
  for (int i = 0; i < kOXBenchTicks; ++i) {
    ticks[static_cast<size_t>(i)].date = 20261231;
    ticks[static_cast<size_t>(i)].time = 90000 + i % 40000;
    ticks[static_cast<size_t>(i)].sequence = i;
    price = std::max(1000, price + step(rng));
    ticks[static_cast<size_t>(i)].price = price;
  }
  COXChartData data;
  for (auto _ : state) {
    data.BeginBuild(kOXBenchTickBox, kOXBenchReversal);
    for (int i = 0; i < kOXBenchTicks; ++i) data.AddTick(ticks[static_cast<size_t>(i)], i);
    benchmark::DoNotOptimize(data.GetColumnCount());
  }
  state.counters["ticks"] = kOXBenchTicks;
  state.counters["columns"] = data.GetColumnCount();
  state.SetLabel("a day of 50,000 ticks into columns: under 20 ms");
}
BENCHMARK(BM_OXColumnsOfADayOfTicks)->Unit(benchmark::kMillisecond);

template <class Chart, typename Body>
void RunOnChart(benchmark::State& state, Body body) {
  RunOnBenchChart<Chart>(state, kOXBenchWidth, kOXBenchHeight, StartMarket, body);
}

void BM_OXTradeWithRepaint(benchmark::State& state) {
  RunOnChart<COXChartWnd>(state, [](benchmark::State& s, KChartBenchMarket& market, CountedChart<COXChartWnd>& chart) {
    if (!chart.GetData().IsValid()) {
      s.SkipWithError("the chart did not load");
      return;
    }
    RunTradesWithRepaint(s, market, chart, kOXBenchTradeMs);
    s.counters["columns"] = chart.GetData().GetColumnCount();
    s.SetLabel("one trade: the live bar's columns again and the chart's repaint: under 16 ms");
  });
}
BENCHMARK(BM_OXTradeWithRepaint)->Unit(benchmark::kMillisecond);

// The anchor: the K-line chart's load and first paint of the same ten years of days.
void BM_OXAnchorKLineFirstPaint(benchmark::State& state) {
  RunKLineFirstPaintAnchor(state, kOXBenchWidth, kOXBenchHeight, StartMarket);
}
BENCHMARK(BM_OXAnchorKLineFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
