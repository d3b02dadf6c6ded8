#pragma once
// CBarChart: a row or column of bars drawn into a rectangle of a device context another window owns. A caller
// fills a CBarChartData, lays the chart out in a rectangle, then draws; the derived classes give the orientation
// (bottom-up, left-ordered, right-ordered). Plain objects, short-lived, user-interface thread only.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/objects/BarChartData.h"
#include "ta/objects/ChartObjConstants.h"

class CDC;
class CFont;

class CBarChart {
 public:
  CBarChart();
  // A copy takes every field but the bar sizes (and the font the last measurement made), so it is laid out again
  // before it draws.
  CBarChart(const CBarChart& other);
  CBarChart& operator=(const CBarChart& other);
  virtual ~CBarChart();

  // The layout that also reserves the label areas the orientation has.
  virtual void LayoutWithLabels(CDC* dc, const CRect& rect, const CBarChartData& data,
                                const std::vector<std::string>& valueLabels,
                                const std::vector<std::string>& categoryLabels) = 0;
  virtual void Layout(CDC* dc, const CRect& rect, const CBarChartData& data) = 0;
  // The rectangle of one bar (hit rectangles); only a bottom-up chart has them.
  virtual void GetBarRect(const CBarChartData& data, const BarRange& range, double value, CRect* rect) = 0;
  // Turns a list of value texts into the texts of a scale around the base; only a bottom-up chart has one.
  virtual void CalcScale(std::vector<std::string>& texts) = 0;
  virtual void DrawBars(CDC* dc, const CRect& rect, const CBarChartData& data, bool showLabels) = 0;

  // The call the users make: with at least one value, draws the bars in the given font (none: the DC's own, or
  // the font the layout chose), the DC's font restored afterwards.
  void Draw(CDC* dc, const CRect& rect, const CBarChartData& data, CFont* font, bool showLabels);
  // Every default back except the label width.
  void Reset();
  void SetScaleRange(double low, double high) {
    m_scaleLow = low;
    m_scaleHigh = high;
  }
  void SetBaseValue(double value) { m_baseValue = value; }
  const CRect& GetPlotRect() const { return m_plotRect; }
  const CRect& GetBorderRect() const { return m_borderRect; }
  const CRect& GetValueLabelArea() const { return m_valueLabelArea; }
  const CRect& GetCategoryLabelArea() const { return m_categoryLabelArea; }
  const std::vector<int>& GetBarSizes() const { return m_barSizes; }
  int GetLabelWidth() const { return m_labelWidth; }
  int GetGap() const { return m_gap; }
  COLORREF GetColor() const { return m_color; }
  void SetColor(COLORREF color) { m_color = color; }

  void DrawBorder(CDC* dc, COLORREF color);
  // Dotted lines across the border rectangle at each text's value; returns the number of texts.
  int DrawScaleLines(CDC* dc, const std::vector<std::string>& texts, COLORREF color);
  // Each text's value, right-aligned in the value-label area at its height.
  void DrawScaleLabels(CDC* dc, const std::vector<std::string>& texts);

  // Value to pixel along the rectangle: x grows with the value, y falls (higher values nearer the top).
  static int MapX(double value, const CRect& rect, double high, double low);
  static int MapY(double value, const CRect& rect, double high, double low);

  void CalcPlotRect(CDC* dc, const CRect& rect);
  // Bar thickness along the measuring extent, then the bar font and the widest label in it.
  void MeasureBars(CDC* dc, const CBarChartData& data, int extent, int otherExtent);
  // Makes the bar font: the DC's current font at the given height (1 at least), selected into the DC; returns
  // the font that was selected before.
  CFont* SelectBarFont(CDC* dc, int height);

 protected:
  // The plot rectangle, then the gap search along the plot's width or height.
  void LayoutWithGapSearch(CDC* dc, const CRect& rect, const CBarChartData& data, bool alongWidth);
  // The value range the bars are scaled to: the scale range widened to the data's extremes.
  void ScaledRange(const CBarChartData& data, double* high, double* low) const;
  // The same for a list of value texts.
  void TextRange(const std::vector<std::string>& texts, double* high, double* low) const;
  // The smallest of the bar sizes, 0 for none.
  int SmallestBarSize() const;
  CFont* BarFont() const { return m_barFont.get(); }

  CRect m_borderRect;
  CRect m_valueLabelArea;
  CRect m_categoryLabelArea;
  CRect m_plotRect;
  double m_baseValue = 0.0;
  COLORREF m_color = chartobj::kDefaultChartColor;
  std::vector<int> m_barSizes;
  int m_labelWidth = 0;
  int m_gap = 0;
  double m_scaleLow = 0.0;
  double m_scaleHigh = 0.0;

 private:
  // The font the last measurement made. Kept here so it outlives its selection; measurement selects it only
  // while it measures, so a DC never keeps a font of a chart that is gone.
  std::unique_ptr<CFont> m_barFont;
};

// The height and width of the digit the layouts measure on.
int DigitHeight(CDC* dc);
int DigitWidth(CDC* dc);
