#pragma once
// The K-chart benchmarks' pane and the K-line chart's load and first paint they time beside their own figures.

#include <string>

#include <benchmark/benchmark.h>

#include "bench/chartwnd/KChartBenchPaneWnd.h"
#include "ext/symbols/TAStockKey.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/KChartModeData.h"

// Per iteration the K-line chart's load of the key's bars at the frequency (at least leastBars of them) and its
// first paint; paintNow repaints the chart and says whether a paint came.
template <class Chart, class PaintNowFn>
void RunKLineFirstPaints(benchmark::State& state, Chart& chart, CTAStockKey& key, int freq, int leastBars,
                         PaintNowFn paintNow) {
  for (auto _ : state) {
    if (!chart.PrepareChart(&key, freq, FALSE) || chart.GetTAObj()->GetBarCount() < leastBars) {
      state.SkipWithError("the chart did not load");
      break;
    }
    chart.UpdateScrollBar();
    chart.Invalidate(FALSE);
    if (!paintNow(chart)) {
      state.SkipWithError("the chart was not painted");
      break;
    }
  }
}
