#pragma once
// The K-chart pane a chart window of a benchmark sits on: it hands the window the settings, the key and the
// colours the benchmark holds, as the real pane does.

#include <string>

#include <benchmark/benchmark.h>

#include "ext/symbols/TAStockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/TAObj.h"
#include "ta/kchart/KChartModeData.h"

class KChartBenchPane : public CWnd, public CKChartPaneHost, public IPaneMainFrame {
 public:
  KChartBenchPane(CColorSet& colors, CKChartModeData& modeData, CStockKey& key)
      : m_colors(colors), m_modeData(modeData), m_key(key) {}
  CColorSet* GetFrameColorSet() const override { return &m_colors; }
  CKChartModeData* GetKModeData() override { return &m_modeData; }
  CStockKey* GetStockKey() override { return &m_key; }
  int GetDataFreq(CStockKey*, CKChartModeData* settings) override { return settings->GetFreqType(); }
  BOOL IsActiveKPane() const override { return FALSE; }
  BOOL IsMenuTracking() const override { return FALSE; }

  // Makes the pane and a chart window of the class filling it; null when either was not made.
  template <class Chart>
  Chart* CreateChartOf(int width, int height) {
    const CRect rect(0, 0, width, height);
    if (!Create(std::string(), "pane", WS_VISIBLE, rect, nullptr, 0)) return nullptr;
    auto* chart = new Chart;  // deletes itself with its window
    if (!chart->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, rect, this, 1)) return nullptr;
    return chart;
  }

 private:
  CColorSet& m_colors;
  CKChartModeData& m_modeData;
  CStockKey& m_key;
};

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
