#pragma once
// CEffectChartWnd: the warrant analysis chart of the quote pane's warrant layout. It keeps one series per warrant
// (the warrant's value at each scenario price of the underlying) and shows them in two tabs: the relative
// performance as one line per warrant, and the rate of return as one bar per warrant at the reference price. The
// drawing is the warrant chart area's; the window owns it, hit-tests its bars and reports the warrant under the
// mouse to the pane.

#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Wnd.h"
#include "quote/WarrantAnalysisViews.h"
#include "ta/objects/WarrantChartArea.h"

class CRoraraTabCtrl;
class CToolTipCtrl;

class CEffectChartWnd : public CWnd, public IWarrantChartView {
  DECLARE_DYNCREATE(CEffectChartWnd, CWnd)
  CEffectChartWnd();
  ~CEffectChartWnd() override;

  // The two tabs.
  static constexpr int kLinesTab = 0;
  static constexpr int kBarsTab = 1;
  // Colour 1 paints the plot and the bars' spacers, 2 the border, 3 the names or scenario labels and the hovered
  // name's underline, 4 the value labels, 5 the grids; colour 0 is kept for the pane.
  using ChartColors = std::array<COLORREF, 6>;

  CWnd* GetViewWnd() override { return this; }
  BOOL CreateView(CWnd* parent, UINT id) override;
  void SetTitleText(const std::string& text) override;
  std::string GetTitleText() const override { return m_title; }
  void ClearCurves() override;
  void SetCurve(const WarrantCurve& curve) override;
  const WarrantCurve* FindCurve(const std::string& symbol) const override;
  int GetCurveCount() const override { return static_cast<int>(m_curves.size()); }
  void SetCaptions(const std::string& first, const std::string& second) override;
  std::pair<std::string, std::string> GetCaptions() const override { return {m_captions[0], m_captions[1]}; }
  void Repaint() override;
  // The pane's kept chart type: 1 shows the bars' tab, any other the lines'.
  void SetChartType(int type) override;
  int GetChartType() const override { return m_chartType; }
  void MarkSymbol(const std::string& symbol, COLORREF first, COLORREF second) override;
  std::string GetMarkedSymbol() const override { return m_marked; }
  void SetExcludedSymbols(const std::string& text) override;
  void SetChartColors(const std::vector<COLORREF>& colours) override;
  void SetFrameColors(COLORREF background, COLORREF line) override;
  void Print(CDC* dc) override;

  void SelectTab(int index);
  int GetCurrentTab() const { return m_currentTab; }
  CRoraraTabCtrl* GetTabStrip() const { return m_tabs.get(); }
  int GetHoverBar() const { return m_hoverBar; }
  const CWarrantChartArea& GetChartArea() const { return m_chart; }
  // The bars' rectangles and their names' rectangles, in bar order, as the last drawing placed them.
  std::vector<CRect> GetBarRects() const;
  std::vector<CRect> GetBarNameRects() const { return m_chart.GetXLabelRects(); }
  // The tip under the point: a bar's in the bars' tab, a point's of the chosen line in the lines' tab; empty when
  // none.
  std::string GetTipTextAt(CPoint point) const;
  // Draws the whole window into the DC.
  virtual void Draw(CDC& dc);

  // Which series the k-th bar stands for: the k-th series whose symbol does not occur in the excluded text; -1
  // past the last one.
  static int SeriesIndexOfBar(const std::vector<WarrantCurve>& series, const std::string& excluded, int bar);
  // The series' value at its reference price: its middle point; the missing value without points.
  static double MiddleValue(const WarrantCurve& curve);
  // The value axis's marks over the values (missing ones left out): the chart area's scale in steps of 5 with 5
  // marks.
  static std::vector<double> ValueScale(const std::vector<double>& values);
  // A bar's tip: the warrant's name with its code and its rate of return.
  static std::string BarTipText(const std::string& name, double value);

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The client area below the tab strip; empty for an empty client area.
  CRect ChartRect() const;
  void Layout();
  // The tools of the tips: the bars, or the chosen line's points.
  std::vector<CRect> TipRects() const;
  bool DrawRateBars(CDC& dc);
  bool DrawScenarioLines(CDC& dc);
  // The symbol of the hovered bar; empty when no bar is hovered.
  std::string HoveredSymbol() const;
  void SendBarMessage(UINT message, LPARAM lParam);
  void OnMouseLeave();
  void OnTabChanged(int index);

  std::unique_ptr<CRoraraTabCtrl> m_tabs;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  CRect m_chartRect;
  std::string m_title;
  std::vector<WarrantCurve> m_curves;
  std::string m_captions[2];
  int m_chartType = 0;
  int m_currentTab = kLinesTab;
  std::string m_marked;
  COLORREF m_markColors[2] = {0, 0};
  std::string m_excluded;
  ChartColors m_colours;
  COLORREF m_backColour;
  COLORREF m_lineColour;
  int m_hoverBar = -1;
  CWarrantChartArea m_chart;
};
