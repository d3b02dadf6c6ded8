#include "ta/objects/BarBottomUp.h"

#include <algorithm>
#include <cstdlib>

#include "config/ValueTests.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"

void CBarBottomUp::CalcValueLabelArea(CDC* dc, const CRect& rect, const std::vector<std::string>& labels) {
  if (dc == nullptr || labels.empty()) return;
  // The longest label by character count, as it is measured.
  const std::string* longest = &labels.front();
  for (const std::string& label : labels) {
    if (label.size() > longest->size()) longest = &label;
  }
  m_valueLabelArea.left = rect.left;
  m_valueLabelArea.top = rect.top;
  m_valueLabelArea.right = rect.left + dc->GetTextExtent(*longest).cx + DigitWidth(dc);
}

void CBarBottomUp::CalcCategoryLabelArea(CDC* dc, const CRect& rect, const std::vector<std::string>& labels) {
  if (dc == nullptr || labels.empty()) return;
  m_categoryLabelArea.bottom = rect.bottom;
  m_categoryLabelArea.top = rect.bottom - DigitHeight(dc);
}

void CBarBottomUp::LayoutWithLabels(CDC* dc, const CRect& rect, const CBarChartData& data,
                                    const std::vector<std::string>& valueLabels,
                                    const std::vector<std::string>& categoryLabels) {
  CalcValueLabelArea(dc, rect, valueLabels);
  CalcCategoryLabelArea(dc, rect, categoryLabels);
  LayoutWithGapSearch(dc, rect, data, true);
}

void CBarBottomUp::Layout(CDC* dc, const CRect& rect, const CBarChartData& data) {
  LayoutWithGapSearch(dc, rect, data, true);
}

void CBarBottomUp::BarSpan(double value, double high, double low, int* top, int* bottom) const {
  if (value < m_baseValue) {
    *top = MapY(m_baseValue, m_plotRect, high, low);
    *bottom = MapY(value, m_plotRect, high, low);
    if (*bottom - *top < chartobj::kMinBarLength) *bottom = *top + chartobj::kMinBarLength;
  } else {
    *top = MapY(value, m_plotRect, high, low);
    *bottom = MapY(m_baseValue, m_plotRect, high, low);
    if (*bottom - *top < chartobj::kMinBarLength) *top = *bottom - chartobj::kMinBarLength;
  }
}

void CBarBottomUp::GetBarRect(const CBarChartData& data, const BarRange& range, double value, CRect* rect) {
  if (rect == nullptr || data.IsEmpty()) return;
  double high = 0;
  double low = 0;
  ScaledRange(data, &high, &low);
  const double axisLow = static_cast<int>(data.GetRange(0).first);
  const double axisHigh = static_cast<int>(data.GetRange(data.GetCount() - 1).second);
  const double v = value == kMissingDouble ? m_baseValue : value;
  int top = 0;
  int bottom = 0;
  BarSpan(v, high, low, &top, &bottom);
  *rect = CRect(MapX(range.first, m_plotRect, axisHigh, axisLow), top, MapX(range.second, m_plotRect, axisHigh, axisLow),
                bottom);
}

void CBarBottomUp::CalcScale(std::vector<std::string>& texts) {
  if (texts.empty()) return;
  double largest = std::atof(texts.front().c_str());
  double smallest = largest;
  for (const std::string& text : texts) {
    largest = std::max(largest, std::atof(text.c_str()));
    smallest = std::min(smallest, std::atof(text.c_str()));
  }
  int d = static_cast<int>(std::max(largest - m_baseValue, m_baseValue - smallest));
  d = d + chartobj::kScaleQuarters - d % chartobj::kScaleQuarters;
  m_scaleLow = m_baseValue - d;
  m_scaleHigh = m_baseValue + d;
  texts.clear();
  const int step = d / chartobj::kScaleQuarters;
  for (int k = static_cast<int>(m_scaleLow); k <= static_cast<int>(m_scaleHigh); k += step)
    texts.push_back(StrFormat("%d", k));
}

void CBarBottomUp::DrawBars(CDC* dc, const CRect&, const CBarChartData& data, bool showLabels) {
  if (dc == nullptr || data.IsEmpty()) return;
  const int earlierMode = dc->SetBkMode(TRANSPARENT);
  double high = 0;
  double low = 0;
  ScaledRange(data, &high, &low);
  const double axisLow = static_cast<int>(data.GetRange(0).first);
  const double axisHigh = static_cast<int>(data.GetRange(data.GetCount() - 1).second);
  for (int i = 0; i < data.GetCount(); ++i) {
    const double value = data.GetValue(i);
    if (value == kMissingDouble) continue;
    int top = 0;
    int bottom = 0;
    BarSpan(value, high, low, &top, &bottom);
    // A bar that reaches an edge of the plot, or lies partly outside it, is left out.
    if (!(top > m_plotRect.top && bottom < m_plotRect.bottom)) continue;
    const int left = MapX(data.GetRange(i).first, m_plotRect, axisHigh, axisLow);
    const int right = MapX(data.GetRange(i).second, m_plotRect, axisHigh, axisLow);
    if (!(left >= m_plotRect.left && left < m_plotRect.right && right > m_plotRect.left && right <= m_plotRect.right))
      continue;
    dc->FillSolidRect(CRect(left, top, right, bottom), data.GetFillColor(i));
    if (!showLabels || data.GetLabel(i).empty()) continue;
    CRect cell(left, m_plotRect.top + 1, left + dc->GetTextExtent(data.GetLabel(i)).cx, top - 2);
    dc->SetTextColor(data.GetTextColor(i));
    dc->DrawText(data.GetLabel(i), &cell, DT_SINGLELINE | DT_BOTTOM | DT_CENTER);
  }
  dc->SetBkMode(earlierMode);
}
