// Every indicator over 1,000,000 simulated bars: a full calculation per iteration, reported in bars per second
// (items_per_second). run.sh times TA-Lib's matching C functions on the same bars in the same run; the label of
// each full calculation is the checksum of the bars, which run.sh compares with the other side's.

#include <benchmark/benchmark.h>

#include <cinttypes>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "bench/ta/SimBars.h"
#include "ta/TAFactory.h"
#include "ta/TAOwner.h"

namespace {

constexpr int kBars = 1000000;

const TABarList& Bars() {
  static const TABarList bars = MakeSimBars(kBars);
  return bars;
}

std::string BarsLabel() {
  char text[32];
  std::snprintf(text, sizeof text, "bars %016" PRIx64, SimBarsChecksum(Bars()));
  return text;
}

class BenchOwner : public ITAOwner {
 public:
  COLORREF GetColor(int) const override { return 0; }
  std::shared_ptr<CHistData> GetHistData() const override { return nullptr; }
  bool IsLogScale() const override { return false; }
  int GetVolumeUnit() const override { return 1; }
  int GetVolumeSource() const override { return 1; }
};

// A full calculation as the chart object runs it on a load.
bool RunFull(CTASubBase& calc, const TABarList& bars) {
  calc.SetBarCount(kBars);
  calc.ClearOutputs();
  calc.PrepareOutputs(bars, 0, kBars);
  return calc.Calculate(nullptr, bars, kBars, kBars - 1, 0);
}

// The calculator of the last benchmark, kept while the benchmark library runs that benchmark again, and run once
// untimed when new: a chart keeps its calculators across reloads, so its output series is reused rather than
// faulted in afresh.
TACalculatorPtr KeptCalculator(int id, std::vector<int> params) {
  static BenchOwner owner;
  static std::pair<int, std::vector<int>> key;
  static TACalculatorPtr kept;
  params.resize(4, 0);
  if (!kept || key.first != id || key.second != params) {
    kept.reset();
    kept = CreateIndicator(id, 1, params[0], params[1], params[2], params[3], "", {1, 1, 1, 1}, &owner);
    key = {id, params};
    if (kept) RunFull(*kept, Bars());
  }
  return kept;
}

void FullCalculation(benchmark::State& state, int id, std::vector<int> params) {
  const TACalculatorPtr calc = KeptCalculator(id, std::move(params));
  if (!calc) {
    state.SkipWithError("no calculator");
    return;
  }
  const TABarList& bars = Bars();
  for (auto _ : state) benchmark::DoNotOptimize(RunFull(*calc, bars));
  state.SetItemsProcessed(state.iterations() * kBars);
  state.SetLabel(BarsLabel());
}

// A tick on the newest bar: the ranged recalculation the chart object runs on every quote.
void TickRecalculation(benchmark::State& state, int id, std::vector<int> params) {
  BenchOwner owner;
  params.resize(4, 0);
  const TACalculatorPtr calc = CreateIndicator(id, 1, params[0], params[1], params[2], params[3], "", {1, 1, 1, 1},
                                               &owner);
  TABarList bars = Bars();
  calc->SetBarCount(kBars);
  calc->PrepareOutputs(bars, 0, kBars);
  calc->Calculate(nullptr, bars, kBars, kBars - 1, 0);
  // A rising newest close: a close that returns to its remembered value is recalculated in full on purpose.
  for (auto _ : state) {
    bars.back().SetClose(bars.back().GetClose() + 1);
    calc->PrepareOutputs(bars, kBars - 1, kBars);
    benchmark::DoNotOptimize(calc->Recalculate(nullptr, bars, kBars, kBars - 1, 0, 0));
  }
  state.SetItemsProcessed(state.iterations());
}

}  // namespace

// The indicators computed from K-line bars; the product-series ones (ids below 239, 2007, 2008, 3017) copy
// their series values and are timed by ProductSeries below.
BENCHMARK_CAPTURE(FullCalculation, SMA20, 3001, {20, 0, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, EMA12, 3002, {12, 1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, EMA20, 3002, {20, 1, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, WMA10, 3003, {10, 2, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, Alligator, 3009, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, MAChannel, 3010, {10, 3, 3, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, BBands20, 3011, {20, 200, 200, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, SAR, 3012, {2, 2, 2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, CDP, 3013, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, IKH, 3014, {9, 26, 52})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, PVHAccum, 3015, {10, 0})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, ZigZag, 3016, {5, 0, 3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, RSI14, 1001, {14, 6})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, KD, 1002, {9, 3, 3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, FastKD, 1003, {9, 3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, MACD, 1004, {12, 26, 9})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, AR, 1005, {26})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, BR, 1006, {26})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, Bias, 1007, {5, 10, 20})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, BiasDiff, 1008, {3, 6})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, MAOsc, 1009, {5, 10})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, MTM, 1010, {10})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, ACC, 1011, {10})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, WillR, 1012, {14, 28, 42})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, DMI, 1013, {14})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, DMIOsc, 1014, {14})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, Psy, 1015, {12, 24})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, CCI, 1016, {14, 28, 42})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, ADO, 1017, {2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, ADI, 1018, {2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, HLO, 1019, {2})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, TWR, 1020, {3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, ATR, 1021, {14})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, DPO, 1022, {10})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, MI, 1023, {9, 25})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, MO, 1024, {10})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, RC, 1025, {12, 12})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, TRIX, 1026, {9, 15})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, VHF, 1027, {42})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, WAD, 1028, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, MAM, 1029, {10, 10})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, KDJ, 1030, {9, 3, 3, 1})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, TLB, 1031, {3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, RSV9, 1032, {9})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, BandB, 1033, {20, 200, 200, 3})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, Vol, 2001, {5, 10, 20, 60})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, OBV, 2002, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, VAO, 2003, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, VA, 2004, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, VR, 2005, {26})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, TAPI, 2006, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, CV, 2009, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, EMV, 2010, {14})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, MFI, 2011, {6})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, NVI, 2012, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, PVI, 2013, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, PVT, 2014, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, VVA, 2015, {})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, VRC, 2016, {12})->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FullCalculation, PVC, 2017, {10})->Unit(benchmark::kMillisecond);
// A product-series indicator over a million series records (the breadth ratio of id 24).
void ProductSeries(benchmark::State& state) {
  BenchOwner owner;
  const TACalculatorPtr calc = CreateIndicator(24, 1, 10, 0, 0, 0, "", {1, 1, 1, 1}, &owner);
  TABarList bars;
  bars.reserve(kBars);
  for (const CTABar& b : Bars()) bars.emplace_back(b.GetDate(), std::vector<double>{b.GetVolume(), 50000.0, 0, 0});
  RunFull(*calc, bars);  // untimed: the series' memory is in place, as on a chart's reload
  for (auto _ : state) benchmark::DoNotOptimize(RunFull(*calc, bars));
  state.SetItemsProcessed(state.iterations() * kBars);
}
BENCHMARK(ProductSeries)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(TickRecalculation, SMA20, 3001, {20, 0, 0});
BENCHMARK_CAPTURE(TickRecalculation, RSI14, 1001, {14, 6});
BENCHMARK_CAPTURE(TickRecalculation, MACD, 1004, {12, 26, 9});
