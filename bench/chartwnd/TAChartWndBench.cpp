// The K chart window over ten years of day bars on the simulated market: PrepareChart with the window's first
// paint (the figure to reach: under 100 ms), and one trade through DoUpdateTick with the repaint it asks for
// (under 16 ms). MA 5/10/20 over the candles, volume, MACD and KD below.
#include <string>

#include <benchmark/benchmark.h>

#include "bench/kchart/KChartBenchMarket.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/TAObj.h"

namespace {

constexpr int kWndBenchYears = 10;
constexpr int kWndBenchWidth = 1200;
constexpr int kWndBenchHeight = 800;
constexpr int kWndBenchTradeMs = 1000;
// Ten years hold well over this many day bars.
constexpr int kWndBenchLeastBars = 2000;
constexpr DWORD kWndBenchPaintWaitMs = 2000;

// The chart window counting its paints, so that a figure counts only paints that happened.
class WndBenchChart : public CTAChartWnd {
 public:
  int paints = 0;

 protected:
  void OnPaint(CDC& dc) override {
    CTAChartWnd::OnPaint(dc);
    ++paints;
  }
};

// Repaints what the chart marked and waits for the paint; false when none came.
bool PaintNow(WndBenchChart& chart) {
  const int before = chart.paints;
  chart.UpdateWindow();
  return PumpMessagesUntil([&] { return chart.paints > before; }, kWndBenchPaintWaitMs) != FALSE;
}

// The pane the chart window reads its settings, key and colours from.
class WndBenchPane : public CWnd, public CKChartPaneHost, public IPaneMainFrame {
 public:
  explicit WndBenchPane(KChartBenchMarket& market) : m_market(market) {}
  CColorSet* GetFrameColorSet() const override { return &m_market.colors; }
  CKChartModeData* GetKModeData() override { return &m_market.modeData; }
  CStockKey* GetStockKey() override { return &m_market.key; }
  int GetDataFreq(CStockKey*, CKChartModeData* settings) override { return settings->GetFreqType(); }
  BOOL IsActiveKPane() const override { return FALSE; }
  BOOL IsMenuTracking() const override { return FALSE; }

 private:
  KChartBenchMarket& m_market;
};


// Runs body over a chart window on a pane of the market; false when it could not be made.
template <typename Body>
void RunWndBench(benchmark::State& state, Body body) {
  KChartBenchMarket market;
  if (!market.Start(kWndBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  market.modeData.Validate();
  SetKChartBenchSettings(market.modeData, {5, 10, 20});
  {
    WndBenchPane pane(market);
    WndBenchChart* chart = nullptr;
    if (pane.Create(std::string(), "pane", WS_VISIBLE, CRect(0, 0, kWndBenchWidth, kWndBenchHeight), nullptr, 0)) {
      chart = new WndBenchChart;  // deletes itself with its window
      if (!chart->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE,
                         CRect(0, 0, kWndBenchWidth, kWndBenchHeight), &pane, 1))
        chart = nullptr;
    }
    if (chart == nullptr) {
      state.SkipWithError("the chart window was not made");
    } else {
      chart->SetNeedRecalc();
      body(state, market, *chart);
      chart->DestroyWindow();
    }
    pane.DestroyWindow();
  }
  market.Stop();
}

void BM_ChartWndPrepareChartFirstPaint(benchmark::State& state) {
  RunWndBench(state, [](benchmark::State& s, KChartBenchMarket& market, WndBenchChart& chart) {
    for (auto _ : s) {
      if (!chart.PrepareChart(&market.key, kKChartBenchDaily, FALSE) ||
          chart.GetTAObj()->GetBarCount() < kWndBenchLeastBars) {
        s.SkipWithError("the chart did not load");
        break;
      }
      chart.UpdateScrollBar();
      chart.Invalidate(FALSE);
      if (!PaintNow(chart)) {
        s.SkipWithError("the chart was not painted");
        break;
      }
    }
    s.SetLabel("ten years of days, MA 5/10/20, volume, MACD, KD: load, window, full run, first paint: under 100 ms");
  });
}
BENCHMARK(BM_ChartWndPrepareChartFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ChartWndTradeMinimalRepaint(benchmark::State& state) {
  RunWndBench(state, [](benchmark::State& s, KChartBenchMarket& market, WndBenchChart& chart) {
    chart.Invalidate(FALSE);
    PaintNow(chart);  // the first frame, so that every later paint is the trade's
    for (auto _ : s) {
      s.PauseTiming();
      HQTestAdvance(kWndBenchTradeMs);
      market.key.UpdateQuote();
      market.key.UpdateTick(1, 0, 0);
      s.ResumeTiming();
      if (!chart.DoUpdateTick(FALSE)) {
        s.SkipWithError("the trade did not reach the chart");
        break;
      }
      if (!PaintNow(chart)) {
        s.SkipWithError("the trade was not painted");
        break;
      }
    }
    s.SetLabel("one trade: merge, incremental run, measuring and the newest bars' repaint: under 16 ms");
  });
}
BENCHMARK(BM_ChartWndTradeMinimalRepaint)->Unit(benchmark::kMillisecond);

}  // namespace
