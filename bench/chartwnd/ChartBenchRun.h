#pragma once
// What the chart-window benchmarks share: a chart window that counts its paints, a repaint that waits for the
// paint to come, and a run of a body over a chart window of a class on a bench pane of the simulated market.

#include <benchmark/benchmark.h>

#include "bench/chartwnd/KChartBenchPane.h"
#include "bench/kchart/KChartBenchMarket.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/ui/Wait.h"

inline constexpr DWORD kChartBenchPaintWaitMs = 2000;

// A chart window counting its paints, so a figure counts only paints that happened.
template <class Chart>
class CountedChart : public Chart {
 public:
  int paints = 0;

 protected:
  void OnPaint(CDC& dc) override {
    Chart::OnPaint(dc);
    ++paints;
  }
};

template <class Chart>
bool PaintChartNow(CountedChart<Chart>& chart) {
  const int before = chart.paints;
  chart.UpdateWindow();
  return PumpMessagesUntil([&] { return chart.paints > before; }, kChartBenchPaintWaitMs) != FALSE;
}

// Runs body(state, market, chart) over a chart window of the class filling a pane of width x height, once start
// set the market up and the window did its first load; stop() ends what start began beside the market, before
// the market stops (also when start failed after the market started).
template <class Chart, typename Start, typename Body, typename Stop>
void RunOnBenchChart(benchmark::State& state, int width, int height, Start start, Body body, Stop stop) {
  KChartBenchMarket market;
  if (!start(market)) {
    state.SkipWithError("the simulated market did not start");
    stop();
    market.Stop();
    return;
  }
  {
    KChartBenchPane pane(market.colors, market.modeData, market.key);
    auto* chart = pane.CreateChartOf<CountedChart<Chart>>(width, height);
    if (chart == nullptr) {
      state.SkipWithError("the chart window was not made");
    } else {
      chart->SetNeedRecalc();
      body(state, market, *chart);
      chart->DestroyWindow();
    }
    pane.DestroyWindow();
  }
  stop();
  market.Stop();
}

template <class Chart, typename Start, typename Body>
void RunOnBenchChart(benchmark::State& state, int width, int height, Start start, Body body) {
  RunOnBenchChart<Chart>(state, width, height, start, body, [] {});
}

// Per iteration one trade of the market (tradeMs of its clock) through the chart's data notification and the
// chart's repaint; the first frame is painted before, so every timed paint is the trade's.
template <class Chart>
void RunTradesWithRepaint(benchmark::State& state, KChartBenchMarket& market, CountedChart<Chart>& chart, int tradeMs) {
  PaintChartNow(chart);
  for (auto _ : state) {
    state.PauseTiming();
    HQTestAdvance(tradeMs);
    market.key.UpdateQuote();
    market.key.UpdateTick(1, 0, 0);
    state.ResumeTiming();
    chart.OnDataNotify(HQ_NOTIFY_TICK, market.key.GetSymbolID().c_str(), TRUE);
    if (!PaintChartNow(chart)) {
      state.SkipWithError("the trade was not painted");
      break;
    }
  }
}

// The anchor of the chart benchmarks: the K-line chart's load and first paint of the market's day bars, run over
// a K-line window on the same pane as the chart measured beside it.
template <typename Start>
void RunKLineFirstPaintAnchor(benchmark::State& state, int width, int height, Start start) {
  RunOnBenchChart<CTAChartWnd>(
      state, width, height, start, [](benchmark::State& s, KChartBenchMarket& market, CountedChart<CTAChartWnd>& chart) {
        RunKLineFirstPaints(s, chart, market.key, kKChartBenchDaily, 1,
                            [](CountedChart<CTAChartWnd>& c) { return PaintChartNow(c); });
        s.SetLabel("anchor: the K-line chart's load and first paint of the same bars");
      });
}
