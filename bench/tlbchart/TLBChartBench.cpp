// The line-break chart over ten years of day bars of the simulated market: the load in steps of 200 bars with the
// boxes, the scale and the first paint (under 100 ms), and one trade through the chart's data notification with
// its repaint (under 16 ms); beside them the K-line chart's first paint of the same bars, the anchor measured in
// the same run. The figures are printed, never asserted.
#include <benchmark/benchmark.h>

#include "bench/chartwnd/ChartBenchRun.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/kchart/TAObj.h"
#include "ta/multichart/TLBChartWnd.h"

namespace {

constexpr int kTLBBenchYears = 10;
constexpr int kTLBBenchWidth = 1200;
constexpr int kTLBBenchHeight = 800;
constexpr int kTLBBenchTradeMs = 1000;

bool StartMarket(KChartBenchMarket& market) {
  if (!market.Start(kTLBBenchYears)) return false;
  market.modeData.Validate();
  market.modeData.SetTLBAll(3);
  return true;
}

template <class Chart, typename Body>
void RunOnChart(benchmark::State& state, Body body) {
  RunOnBenchChart<Chart>(state, kTLBBenchWidth, kTLBBenchHeight, StartMarket, body);
}

void BM_TLBLoadAndFirstPaintOfTenYearsOfDays(benchmark::State& state) {
  RunOnChart<CTLBChartWnd>(state, [](benchmark::State& s, KChartBenchMarket&, CountedChart<CTLBChartWnd>& chart) {
    for (auto _ : s) {
      chart.RecalcAll();
      if (chart.GetObj().GetBoxCount() == 0) {
        s.SkipWithError("the chart did not load");
        break;
      }
      chart.Invalidate(FALSE);
      if (!PaintChartNow(chart)) {
        s.SkipWithError("the chart was not painted");
        break;
      }
    }
    s.counters["bars"] = chart.GetObj().GetTotalBarCount();
    s.counters["requested"] = chart.GetRequestedBars();
    s.counters["boxes"] = chart.GetObj().GetBoxCount();
    s.SetLabel("ten years of days: history in steps, boxes, scale and the first paint: under 100 ms");
  });
}
BENCHMARK(BM_TLBLoadAndFirstPaintOfTenYearsOfDays)->Unit(benchmark::kMillisecond);

void BM_TLBTradeWithRepaint(benchmark::State& state) {
  RunOnChart<CTLBChartWnd>(state, [](benchmark::State& s, KChartBenchMarket& market, CountedChart<CTLBChartWnd>& chart) {
    if (chart.GetObj().GetBoxCount() == 0) {
      s.SkipWithError("the chart did not load");
      return;
    }
    RunTradesWithRepaint(s, market, chart, kTLBBenchTradeMs);
    s.counters["boxes"] = chart.GetObj().GetBoxCount();
    s.SetLabel("one trade: today's bar merged, the boxes extended and the chart's repaint: under 16 ms");
  });
}
BENCHMARK(BM_TLBTradeWithRepaint)->Unit(benchmark::kMillisecond);

// The anchor: the K-line chart's load and first paint of the same ten years of days.
void BM_TLBAnchorKLineFirstPaint(benchmark::State& state) {
  RunKLineFirstPaintAnchor(state, kTLBBenchWidth, kTLBBenchHeight, StartMarket);
}
BENCHMARK(BM_TLBAnchorKLineFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
