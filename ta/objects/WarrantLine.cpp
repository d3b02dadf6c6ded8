/*
 * Maps each series' points into the chart's rectangle and joins them with a line. SetData derives
 * the ranges that MapX and MapY divide by, and Draw uses both to place the points and the selected
 * series' markers.
 */
#include "ta/objects/WarrantLine.h"

#include <cmath>

#include "config/ValueTests.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "ta/objects/ChartObjConstants.h"
#include "ta/objects/LabelOBJ.h"
#include "ta/objects/ScaleSteps.h"

void CWarrantLine::SetData(const std::vector<CWarrantSeries>& series, int, const COLORREF*) {
  // An empty set leaves the earlier series and ranges standing.
  if (series.empty()) return;
  m_series = series;
  std::vector<double> xs;
  std::vector<double> ys;
  for (const CWarrantSeries& s : series) {
    for (const auto& [x, y] : s.points) {
      xs.push_back(x);
      ys.push_back(y);
    }
  }
  PresentRange(xs, &m_xLow, &m_xHigh);
  PresentRange(ys, &m_valueLow, &m_valueHigh);
  // A flat 50 becomes 47.5 to 52.5 and then rounds out to 45 to 55. The absolute value makes
  // negative values widen outwards too; a flat 0 stays as it is.
  if (!(m_valueLow < m_valueHigh)) {
    m_valueLow -= chartobj::kFlatRangeShare * std::fabs(m_valueLow);
    m_valueHigh += chartobj::kFlatRangeShare * std::fabs(m_valueHigh);
  }
  RoundToStep(&m_valueLow, chartobj::kLineRangeStep, kRoundDown);
  RoundToStep(&m_valueHigh, chartobj::kLineRangeStep, kRoundUp);
}

int CWarrantLine::MapX(double x) const {
  // Without a range or a width there is nothing to divide by, so every x lands on the left edge.
  if (!(m_xHigh > m_xLow) || m_rect.Width() <= 0) return m_rect.left;
  return m_rect.left + static_cast<int>((x - m_xLow) / (m_xHigh - m_xLow) * m_rect.Width());
}

int CWarrantLine::MapY(double y) const {
  if (!(m_valueHigh > m_valueLow) || m_rect.Height() <= 0) return m_rect.top;
  // Pixel rows grow downwards, so the offset is taken from the bottom: in 0 to 100 over 200
  // pixels, 25 lies 50 above it.
  return m_rect.bottom - static_cast<int>((y - m_valueLow) / (m_valueHigh - m_valueLow) * m_rect.Height());
}

void CWarrantLine::DrawPolyline(CDC* dc, const std::vector<CPoint>& points, int width, COLORREF color) {
  if (dc == nullptr || points.empty()) return;
  CPen pen(PS_SOLID, width, color);
  CPen* earlier = dc->SelectObject(&pen);
  dc->MoveTo(points.front());
  for (const CPoint& p : points) dc->LineTo(p);
  dc->SelectObject(earlier);
}

void CWarrantLine::Draw(CDC* dc) {
  if (dc == nullptr) return;
  std::vector<CRect> markers;
  for (const CWarrantSeries& s : m_series) {
    std::vector<CPoint> mapped;
    for (const auto& [x, y] : s.points) {
      // A point with a missing part is skipped without a break, so the line joins the points on
      // either side.
      if (x == kMissingDouble || y == kMissingDouble) continue;
      const CPoint p(MapX(x), MapY(y));
      mapped.push_back(p);
      if (s.selected)
        markers.emplace_back(p.x - chartobj::kMarkerHalf, p.y - chartobj::kMarkerHalf, p.x + chartobj::kMarkerHalf,
                             p.y + chartobj::kMarkerHalf);
    }
    DrawPolyline(dc, mapped, s.selected ? chartobj::kSelectedLinePen : chartobj::kLinePen, s.colour);
  }
  // Replaced on every drawing, so with no selected series the list is empty and DrawHighlight
  // fills nothing.
  m_hitRects = markers;
}
