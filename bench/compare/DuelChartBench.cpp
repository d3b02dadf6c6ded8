// The two-symbol chart over ten years of day bars of the simulated market, a stock against the index: its first
// frame (both series loaded over one time axis, the scales, the paint) and one quote of the index through the
// stock manager's relay with its repaint (every quote loads both series' windows again, so it should stay near
// the first frame's load); beside them the K-line chart's load and first paint of the same stock's bars, the
// anchor measured in the same run. The figures are printed, never asserted.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/chartwnd/ChartBenchRun.h"
#include "bench/chartwnd/KChartBenchPane.h"
#include "bench/kchart/KChartBenchMarket.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/trade/StockMgr2.h"
#include "platform/ui/Wait.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/compare/DuelChartWnd.h"
#include "ta/kchart/TAObj.h"

namespace {

constexpr int kDuelBenchYears = 10;
constexpr int kDuelBenchWidth = 1200;
constexpr int kDuelBenchHeight = 800;
constexpr int kDuelBenchTradeMs = 1000;
constexpr const char* kDuelBenchIndex = "TSE.TW";
constexpr int kDuelBenchFontSize = 16;

template <class Chart>
using Counted = CountedChart<Chart>;

template <class Chart>
bool PaintNow(Counted<Chart>& chart) {
  return PaintChartNow(chart);
}

// Runs body over a chart window of the class on a pane of the market, the stock manager's pool standing.
template <class Chart, typename Body>
void RunOnChart(benchmark::State& state, Body body) {
  RunOnBenchChart<Chart>(
      state, kDuelBenchWidth, kDuelBenchHeight,
      [](KChartBenchMarket& market) {
        if (!market.Start(kDuelBenchYears) || StartStockMgr2() == nullptr) return false;
        // Fonts that measure, as the running program has them: the chart lays out its titles and axes by them.
        g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
        CFontMgr2::SetUserDefaultSize(kDuelBenchFontSize);
        market.modeData.Validate();
        market.modeData.SetCompareSymbol(kDuelBenchIndex);
        return true;
      },
      body, [] { StopStockMgr2(); });
}

void BM_DuelFirstFrameOfTenYears(benchmark::State& state) {
  RunOnChart<CDuelChartWnd>(state, [](benchmark::State& s, KChartBenchMarket&, Counted<CDuelChartWnd>& chart) {
    for (auto _ : s) {
      chart.SetNeedRecalc();
      if (chart.GetTimeAxis().empty() || !chart.HasCompareSeries() || chart.GetPlotRect().IsRectEmpty() ||
          !PaintNow(chart)) {
        s.SkipWithError("the chart did not load or paint");
        break;
      }
    }
    s.counters["slots"] = chart.GetVisibleSlots();
    s.counters["plot_width"] = chart.GetPlotRect().Width();
    s.SetLabel("a stock against the index, ten years of days: both loads, the scales, the first paint");
  });
}
BENCHMARK(BM_DuelFirstFrameOfTenYears)->Unit(benchmark::kMillisecond);

void BM_DuelIndexQuoteWithRepaint(benchmark::State& state) {
  RunOnChart<CDuelChartWnd>(state, [](benchmark::State& s, KChartBenchMarket&, Counted<CDuelChartWnd>& chart) {
    chart.SetNeedRecalc();
    PaintNow(chart);  // the first frame, so that every later paint is the quote's
    for (auto _ : s) {
      s.PauseTiming();
      HQTestAdvance(kDuelBenchTradeMs);
      s.ResumeTiming();
      ::SendMessage(chart.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, HQ_NOTIFY_QUOTE, reinterpret_cast<LPARAM>(kDuelBenchIndex));
      if (!PaintNow(chart)) {
        s.SkipWithError("the quote was not painted");
        break;
      }
    }
    s.SetLabel("one quote of the index: both series' windows again and the repaint");
  });
}
BENCHMARK(BM_DuelIndexQuoteWithRepaint)->Unit(benchmark::kMillisecond);

// The anchor: the K-line chart's load and first paint of the same stock's ten years of days.
void BM_DuelAnchorKLineFirstPaint(benchmark::State& state) {
  RunOnChart<CTAChartWnd>(state, [](benchmark::State& s, KChartBenchMarket& market, Counted<CTAChartWnd>& chart) {
    RunKLineFirstPaints(s, chart, market.key, kKChartBenchDaily, 1,
                        [](Counted<CTAChartWnd>& c) { return PaintNow(c); });
    s.SetLabel("anchor: the K-line chart's load and first paint of the stock's bars");
  });
}
BENCHMARK(BM_DuelAnchorKLineFirstPaint)->Unit(benchmark::kMillisecond);

}  // namespace
