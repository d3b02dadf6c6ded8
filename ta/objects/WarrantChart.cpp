/*
 * Holds the rectangle, ranges and hit rectangles that both chart modes share, with plain accessors
 * and a default highlight.
 */
#include "ta/objects/WarrantChart.h"

#include "platform/ui/DC.h"
#include "ta/objects/ChartObjConstants.h"

void CWarrantChart::DrawHighlight(CDC* dc, const COLORREF* color) {
  if (dc == nullptr || color == nullptr) return;
  for (const CRect& r : m_hitRects) dc->FillSolidRect(r, *color);
}

void CWarrantChart::SetRect(const CRect& rect) {
  m_rect = rect;
  // SetChartRect stores the rectangle without this inset.
  m_rect.left += chartobj::kLabelPad;
}

void CWarrantChart::GetValueRange(double* low, double* high) const {
  // Either pointer may be null when the caller wants only one bound.
  if (low != nullptr) *low = m_valueLow;
  if (high != nullptr) *high = m_valueHigh;
}

void CWarrantChart::SetValueRange(double low, double high) {
  m_valueLow = low;
  m_valueHigh = high;
}

void CWarrantChart::GetXRange(double* low, double* high) const {
  if (low != nullptr) *low = m_xLow;
  if (high != nullptr) *high = m_xHigh;
}

void CWarrantChart::SetXRange(double low, double high) {
  m_xLow = low;
  m_xHigh = high;
}
