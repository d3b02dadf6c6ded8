/*
 * Turns the compared series into bars separated by spacers and draws them on a scale symmetric
 * around zero. SetData builds the items, names and ranges; Draw lays the chart out afresh and
 * records the hit rectangles.
 */
#include "ta/objects/WarrantBar.h"

#include <algorithm>

#include "config/ValueTests.h"
#include "ta/objects/ChartObjConstants.h"
#include "ta/objects/ScaleSteps.h"

void CWarrantBar::SetNames(const std::vector<std::string>& names) {
  m_names = names;
  m_hitRects.clear();
}

void CWarrantBar::SetData(const std::vector<CWarrantSeries>& series, int, const COLORREF* color) {
  // An empty set leaves the earlier bars and ranges in place; Clear empties the bars.
  if (series.empty()) return;
  const COLORREF own = color != nullptr ? *color : 0;
  m_barData.Clear();
  m_barData.AddIndexedItem(kMissingDouble, own, own, std::string(), own);
  std::vector<std::string> names;
  double magnitude = 0;
  bool any = false;
  for (const CWarrantSeries& s : series) {
    m_barData.AddIndexedItem(s.value, s.colour, s.colour, s.name, own);
    // The spacer's 0 also keeps a missing value from ending the data, where it would become the
    // data's extremes.
    m_barData.AddIndexedItem(0, own, own, std::string(), own);
    names.push_back(s.name);
    // A missing value keeps its bar slot and name but has no say in the scale.
    if (s.value == kMissingDouble) continue;
    magnitude = std::max({magnitude, s.value, -s.value});
    any = true;
  }
  SetNames(names);
  if (!any) {
    m_valueLow = 0;
    m_valueHigh = 0;
  } else {
    // A largest magnitude of 50 widens to 55 and rounds out to -60 and 60.
    m_valueLow = -chartobj::kBarRangeWidening * magnitude;
    m_valueHigh = chartobj::kBarRangeWidening * magnitude;
    RoundToStep(&m_valueLow, chartobj::kBarRangeStep, kRoundDown);
    RoundToStep(&m_valueHigh, chartobj::kBarRangeStep, kRoundUp);
  }
  m_xLow = 0;
  m_xHigh = static_cast<double>(names.size()) - 1;
}

void CWarrantBar::Draw(CDC* dc) {
  if (dc == nullptr || m_barData.IsEmpty()) return;
  m_barChart.Layout(dc, m_rect, m_barData);
  m_barChart.SetScaleRange(m_valueLow, m_valueHigh);
  m_barChart.Draw(dc, m_rect, m_barData, nullptr, false);
  m_hitRects.clear();
  // One rectangle per item, spacers included, so series k is at index 2k + 1.
  for (int i = 0; i < m_barData.GetCount(); ++i) {
    CRect r;
    m_barChart.GetBarRect(m_barData, m_barData.GetRange(i), m_barData.GetValue(i), &r);
    m_hitRects.push_back(r);
  }
}
