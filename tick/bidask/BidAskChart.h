#pragma once
// CBidAskChart: the bid/ask pane's chart, the upper part of its split window: up to three lines over the trading
// session from the pane's rows (the sampled volumes, their changes, their differences or the volumes per order,
// by the chart type 1 to 10), with value grid, hour marks, a strip for the first record when it stands far
// above the others, and a strip of chart-type tabs along the bottom that can step through the types by itself.
// After a data notification it repaints only the newest segment unless the value range changed.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/bidask/BidAskChildWnd.h"
#include "tick/bidask/BidAskConstants.h"

class CDC;
class CBidAskModeData;
class CBidAskTabCtrl;
class IBidAskPaneHost;

class CBidAskChart : public CBidAskChildWnd {
  DECLARE_DYNCREATE(CBidAskChart, CBidAskChildWnd)
  CBidAskChart();
  ~CBidAskChart() override;

  // A range rounded to readable steps (min and max whole afterwards).
  static void RoundRange(double& low, double& high);

  // ---- What the pane and the split window call -----------------------------------------------------------------
  void Recalculate();
  // After data notification 4, 5 or 6: what must be repainted (the whole client after a change of range).
  CRect GetUpdateRect(int notifyType);
  void ApplyColors();
  void ApplyFonts();
  void ApplyRotation();
  void ShowTabStrip(BOOL show);
  void RebuildTabs();
  void PreviousType();
  void NextType();
  void DrawTo(CDC* dc, int scale);
  void FollowLatest(BOOL on, BOOL force);

  // ---- What the tools ask --------------------------------------------------------------------------------------
  unsigned GetToolFlags() const override { return bidask::kChartToolFlags; }
  BOOL GetChartRect(CRect* rect, int unused) const override;
  int GetAreaCount() const override { return 2; }
  int GetAreaKey(int area, std::string& key) const override;
  int ParseAreaKey(const std::string& key, int flag) const override;
  int GetDefaultArea() const override { return 0; }

  // ---- State for the pane and tests ----------------------------------------------------------------------------
  const std::vector<double>& GetSeries(int n) const { return m_series[static_cast<size_t>(n)]; }
  bool IsSeriesShown(int n) const { return m_visible[static_cast<size_t>(n)]; }
  double GetMainMin() const { return m_mainMin; }
  double GetMainMax() const { return m_mainMax; }
  bool IsStripOn() const { return m_stripOn; }
  const CRect& GetPlotRect() const { return m_plot; }
  CBidAskTabCtrl* GetTabCtrl() const { return m_tabs.get(); }
  // The value labels of the last paint, bottom to top.
  const std::vector<std::string>& GetValueLabels() const { return m_valueLabels; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  IBidAskPaneHost* Host() const;
  CBidAskModeData* Data() const;
  bool IsWholeCountMarket() const;
  // The divisor of the plotted values (1 for the ratio types and the market of counts, 100 otherwise).
  double PlotDivisor() const;
  void Layout(CDC* dc);
  void Draw(CDC* dc, bool full);
  void DrawGrid(CDC* dc, bool full);
  void DrawHours(CDC* dc);
  void DrawLines(CDC* dc, int from, int to);
  int TimeToX(int seconds) const;
  int ValueToY(double value, const CRect& area, double low, double high) const;
  std::string ValueText(double value) const;
  void SetTypeFromTab(int tab);
  void StepType(int step);

  std::unique_ptr<CBidAskTabCtrl> m_tabs;
  std::array<std::vector<double>, 3> m_series;
  std::array<bool, 3> m_visible{true, true, true};
  double m_mainMin = 0;
  double m_mainMax = 1.0;
  double m_stripMin = 0;
  double m_stripMax = 1.0;
  bool m_stripOn = false;
  int m_lastRow = 0;
  int m_firstDrawnRow = 0;
  bool m_redrawAll = true;
  int m_gridCount = bidask::kChartMaxGrid;
  bool m_tall = false;
  int m_rotate = 0;
  int m_sessionStart = 0;
  int m_sessionEnd = 0;
  CRect m_whole, m_plot, m_strip;
  std::vector<std::string> m_valueLabels;
};
