/*
 * Draws horizontal bars from the plot's left edge, going from the last range at the top down to
 * the first. Layout settles the plot rectangle, bar sizes and label width; DrawBars then makes a
 * font to suit the bars, scales each length to the largest value and puts the label after the bar.
 * The DC's text mode is put back at the end.
 */
#include "ta/objects/BarLeftOdr.h"

#include <algorithm>

#include "platform/ui/DC.h"

void CBarLeftOdr::LayoutWithLabels(CDC* dc, const CRect& rect, const CBarChartData& data,
                                   const std::vector<std::string>&, const std::vector<std::string>&) {
  LayoutWithGapSearch(dc, rect, data, false);
}

void CBarLeftOdr::Layout(CDC* dc, const CRect& rect, const CBarChartData& data) {
  // Comes first, as the measurement reads the plot rectangle it sets.
  CalcPlotRect(dc, rect);
  m_gap = 0;
  MeasureBars(dc, data, m_plotRect.Height(), m_plotRect.Width());
}

void CBarLeftOdr::DrawBars(CDC* dc, const CRect& rect, const CBarChartData& data, bool showLabels) {
  if (dc == nullptr || data.IsEmpty() || m_barSizes.empty()) return;
  const int n = data.GetCount();
  const double low = data.GetRange(0).first;
  const double high = data.GetRange(n - 1).second;
  if (!(low < high)) return;
  const double largest = data.GetMaxValue();
  const bool thick = std::all_of(m_barSizes.begin(), m_barSizes.end(), [](int s) { return s >= chartobj::kThickBar; });
  // The font follows the thinnest inner bar; a single bar has no inner one and takes its own size.
  const size_t sizes = m_barSizes.size();
  int inner = sizes > 1 ? m_barSizes[1] : m_barSizes[0];
  // With four or more bars the first and last are passed over: sizes 2, 9, 7, 3 give 7.
  if (sizes >= 4)
    for (size_t i = 2; i <= sizes - 2; ++i) inner = std::min(inner, m_barSizes[i]);
  CFont* earlierFont = SelectBarFont(dc, std::min(inner, 2 * DigitHeight(dc)));
  const bool anyLabel = std::any_of(data.GetLabels().begin(), data.GetLabels().end(),
                                    [](const std::string& label) { return !label.empty(); });
  // Measured after the bar font is selected, so the gap fits the labels' size.
  const int labelGap = anyLabel ? DigitWidth(dc) / 2 : 0;
  const int earlierMode = dc->SetBkMode(TRANSPARENT);
  const int room = m_plotRect.Width() - m_labelWidth - labelGap;
  // Labels as wide as the plot would leave no room for bars, so nothing is drawn then.
  for (int i = n - 1; i >= 0 && m_labelWidth < m_plotRect.Width(); --i) {
    const BarRange& range = data.GetRange(i);
    const double value = data.GetValue(i);
    const int labelTop = MapY(range.second, rect, high, low);
    const int bottom = MapY(range.first, rect, high, low);
    // With room 100 and largest value 50, value 20 gets 40 pixels; value 1 would get 2 and is
    // raised to the least length. Zero and negative values get no length.
    const int length =
        value > 0 && largest > 0 ? std::max(chartobj::kMinBarLength, static_cast<int>(room * value / largest)) : 0;
    // The row at labelTop stays free, which separates adjoining bars.
    const CRect bar(m_plotRect.left, labelTop + 1, m_plotRect.left + length, bottom);
    dc->FillSolidRect(bar, data.GetFillColor(i));
    if (thick && bar.Height() >= chartobj::kThickBar && bar.Width() >= chartobj::kThickBar)
      dc->Draw3dRect(bar, data.GetFillColor(i), data.GetEdgeColor(i));
    if (!showLabels || data.GetLabel(i).empty()) continue;
    const int left = bar.right + labelGap;
    CRect cell(left, labelTop, left + dc->GetTextExtent(data.GetLabel(i)).cx, bottom);
    dc->SetTextColor(data.GetTextColor(i));
    dc->DrawText(data.GetLabel(i), &cell, DT_NOPREFIX | DT_SINGLELINE | DT_VCENTER);
  }
  dc->SetBkMode(earlierMode);
  dc->SelectObject(earlierFont);
}
