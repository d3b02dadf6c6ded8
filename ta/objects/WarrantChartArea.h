#pragma once
// CWarrantChartArea: the drawing area of the market panes' warrant comparison chart. It lays out the plot, the
// value-axis column, the band under the plot and a column for a vertical value-axis title, forwards data to the
// chart and labels of its mode (bars with names, or lines over a numeric axis) and draws the parts in the order
// its owner asks for. A plain object on the user-interface thread.

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/objects/BarBottomUp.h"
#include "ta/objects/LeftLBL.h"
#include "ta/objects/OneLineLBL.h"
#include "ta/objects/TwoLineLBL.h"
#include "ta/objects/WarrantBar.h"
#include "ta/objects/WarrantLine.h"

class CWarrantChartArea {
 public:
  CWarrantChartArea();
  // The pointers select among the area's own members: an area is not copied.
  CWarrantChartArea(const CWarrantChartArea&) = delete;
  CWarrantChartArea& operator=(const CWarrantChartArea&) = delete;

  // 1 bar mode, 0 line mode (chartobj::kBarMode, kLineMode); another value keeps the mode.
  void SetMode(int mode);
  bool IsBarMode() const { return m_chart == &m_barChartObj; }
  // 0: the horizontal axis's title, 1: the value axis's (stacked in its column), 2: kept, not drawn.
  void SetTitle(const std::string& title, int index);
  void SetMargin(int margin) { m_margin = margin; }
  void Layout(CDC* dc, const CRect& rect);
  void Clear();
  void SetData(const std::vector<CWarrantSeries>& series, int selected, const COLORREF* color);
  void GetValueRange(double* low, double* high) const;
  // The labels of the value axis (from tick source values), of the numeric axis (line mode) and of the names
  // (bar mode); each may move the plot's edges, and the labels follow.
  void CalcValueLabels(CDC* dc, const std::vector<double>& values);
  void CalcXLabels(CDC* dc, const std::vector<double>& values);
  void CalcNameLabels(CDC* dc, const std::vector<std::string>& names);

  const CRect& GetXLabelRect() const { return m_xLabels->GetRect(); }
  std::vector<CRect> GetXLabelRects() const { return m_xLabels->GetLabelRects(); }
  std::vector<CRect> GetHitRects() const { return m_chart->GetHitRects(); }
  const CRect& GetPlotRect() const { return m_plotRect; }
  const CRect& GetTitleColumn() const { return m_titleColumn; }
  const CLabelOBJ& GetValueLabels() const { return *m_valueLabels; }
  const CLabelOBJ& GetXLabels() const { return *m_xLabels; }

  // The owner's drawing order: background, value labels, value grid, horizontal labels, horizontal grid (line
  // mode), chart, border, highlight.
  void FillBackground(CDC* dc, COLORREF color);
  void DrawValueLabels(CDC* dc, COLORREF color);
  void DrawValueGrid(CDC* dc, COLORREF color);
  void DrawXLabels(CDC* dc, COLORREF color);
  void DrawXGrid(CDC* dc, COLORREF color);
  void DrawChart(CDC* dc);
  void DrawBorder(CDC* dc, COLORREF color);
  void DrawHighlight(CDC* dc, COLORREF color);
  // The area's own bar chart in the plot, scaled to the value range.
  void DrawBars(CDC* dc, const CBarChartData& data, bool showLabels);
  void DrawCrossLines(CDC* dc, CPoint point, COLORREF color);
  void DrawPolyline(CDC* dc, const std::vector<CPoint>& points, COLORREF color, int width);
  bool HitTest(CPoint point) const { return m_plotRect.PtInRect(point); }

 private:
  using Range = std::pair<double, double>;
  // After a calculation moved the plot: a plot with no width falls back to the title column, and every label
  // follows it.
  void FollowPlot(bool changed);
  // The current chart takes the plot as it stands, with no inset.
  void PlaceChart();

  int m_margin = chartobj::kAreaMargin;
  int m_topOffset = 0;
  CRect m_plotRect;
  CRect m_titleColumn;
  CBarBottomUp m_barChart;
  // The value axis's range, a second pair kept for the owner, the horizontal axis's range.
  std::array<Range, 3> m_ranges;
  Range* m_currentRange;
  std::array<std::string, 3> m_titles;
  CWarrantBar m_barChartObj;
  CWarrantLine m_lineChartObj;
  CWarrantChart* m_chart;
  COneLineLBL m_oneLineLabels;
  CTwoLineLBL m_twoLineLabels;
  CLabelOBJ* m_xLabels;
  CLeftLBL m_leftLabels;
  CLabelOBJ* m_valueLabels;
  std::vector<CLabelOBJ*> m_labelList;
};
