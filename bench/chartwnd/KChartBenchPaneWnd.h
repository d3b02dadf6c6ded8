#pragma once
// The K-chart pane a chart window of a benchmark or a test sits on: it hands the window the settings, the key and
// the colours the caller holds, as the real pane does.

#include <string>

#include "ext/symbols/TAStockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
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
  // The newest three bars the title line shows, as the real pane keeps them; none until the caller gives them.
  const KBar* GetLatestBars() const override { return m_latestBars; }
  void SetLatestBars(const KBar* bars) { m_latestBars = bars; }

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
  const KBar* m_latestBars = nullptr;
};
