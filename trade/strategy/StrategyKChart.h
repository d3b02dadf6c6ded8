#pragma once
// CStrategyKChart: the index's K-line chart beside the option strategy views (the deal view's and the track
// view's), where a trader weighing a strategy watches the market it rides on. It is the tick pane's small K-line
// chart standing outside any pane: it holds the trading model's pooled key of the index itself, takes the stock
// manager's data notices itself and has settings of its own that start at their defaults every time (nothing of
// them is kept). Its value labels follow the pointer; no drawing tool can be used on it. The views around it pass
// it none of their own notices: it hears every one of the stock manager's itself, and a second hand-over would
// merge each trade twice.

#include <string>

#include "tick/TickModeData.h"
#include "tick/kwnd/TickKWnd.h"

// The chart's settings: a chart style beside the tick settings the chart draws with, neither saved.
class CStrategyKChartModeData : public CTickModeData {
 public:
  static constexpr int kDefaultChartStyle = 1;

  const char* GetClassName() const override { return "CStrategyKChartModeData"; }
  void Copy(const CModeData& source) override;
  // The page's settings never reach the chart.
  void ApplyPageSettings() override {}
  BOOL IsSymbolLocked() override { return FALSE; }
  int GetChartStyle() const { return m_chartStyle; }

 private:
  int m_chartStyle = kDefaultChartStyle;
};

class CStrategyKChart : public CTickKWnd {
 public:
  // The index the chart always shows, and its window id in both views.
  static constexpr const char* kSymbol = "TSE.TW";
  static constexpr UINT kWindowId = 348;

  CStrategyKChart();
  ~CStrategyKChart() override;

  // A visible child of the view, clipping its children.
  BOOL CreateChart(CWnd* parent, const CRect& rect);

  CStockKey* GetStockKey() const override;
  CTickModeData* GetModeData() const override { return &m_settings; }
  BOOL IsParentPaneActive() const override { return FALSE; }
  BOOL IsToolUsable(int /*type*/) const override { return FALSE; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ReleaseKey();

  mutable CStrategyKChartModeData m_settings;
  bool m_holdsKey = false;
  bool m_registered = false;
};

// The height a summary dialog was made with, its own height; 0 before it is made.
int MadeHeightOf(const CWnd& dialog);
