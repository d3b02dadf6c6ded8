#pragma once
// CWarrantChart: the series part of the warrant comparison chart, in bar mode (CWarrantBar) or line mode
// (CWarrantLine): it keeps its data until cleared or set again and rebuilds its hit rectangles on every drawing.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/objects/WarrantSeries.h"

class CDC;

class CWarrantChart {
 public:
  virtual ~CWarrantChart() = default;

  virtual void Draw(CDC*) {}
  // The colour is the chart's own (spacer and label colour in bar mode); the selected index is carried by the
  // series themselves.
  virtual void SetData(const std::vector<CWarrantSeries>&, int, const COLORREF*) {}
  // Fills every hit rectangle with the colour (the selected line's markers).
  virtual void DrawHighlight(CDC* dc, const COLORREF* color);
  virtual void Clear() {}
  // The chart's rectangle: the given one with its left 4 pixels in.
  virtual void SetRect(const CRect& rect);
  virtual void GetValueRange(double* low, double* high) const;
  virtual void SetValueRange(double low, double high);
  virtual void GetXRange(double* low, double* high) const;
  virtual void SetXRange(double low, double high);

  void SetHitRects(const std::vector<CRect>& rects) { m_hitRects = rects; }
  std::vector<CRect> GetHitRects() const { return m_hitRects; }
  const CRect& GetRect() const { return m_rect; }
  // The rectangle as given, for an owner whose plot already keeps the chart's room.
  void SetChartRect(const CRect& rect) { m_rect = rect; }

 protected:
  CRect m_rect;
  std::vector<CRect> m_hitRects;
  std::vector<std::string> m_names;
  double m_valueLow = 0;
  double m_valueHigh = 0;
  double m_xLow = 0;
  double m_xHigh = 0;
};
