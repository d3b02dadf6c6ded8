/*
 * Draws horizontal bars ending at the plot's right edge, stacked from the last entry down to the
 * first. Both layouts run the gap search along the plot's height, and DrawBars uses the sizes, gap
 * and label width it left. No font is made here: labels use the one selected in the DC, normally
 * by Draw.
 */
#include "ta/objects/BarRightOdr.h"

#include <algorithm>

#include "platform/ui/DC.h"

void CBarRightOdr::LayoutWithLabels(CDC* dc, const CRect& rect, const CBarChartData& data,
                                    const std::vector<std::string>&, const std::vector<std::string>&) {
  LayoutWithGapSearch(dc, rect, data, false);
}

void CBarRightOdr::Layout(CDC* dc, const CRect& rect, const CBarChartData& data) {
  LayoutWithGapSearch(dc, rect, data, false);
}

void CBarRightOdr::DrawBars(CDC* dc, const CRect&, const CBarChartData& data, bool showLabels) {
  const int n = data.GetCount();
  // The sizes come from the last layout; a layout of other data leaves nothing to draw by.
  if (dc == nullptr || n == 0 || static_cast<int>(m_barSizes.size()) != n) return;
  const int low = static_cast<int>(data.GetRange(0).first);
  const int high = static_cast<int>(data.GetRange(n - 1).second);
  // Also keeps the division by the span below from meeting zero.
  if (!(low < high)) return;
  const double largest = data.GetMaxValue();
  const int earlierMode = dc->SetBkMode(TRANSPARENT);
  const int available = m_plotRect.Height() - m_gap * (n + 1);
  const int room = m_plotRect.Width() - m_labelWidth;
  int offset = m_gap;
  for (int i = n - 1; i >= 0; --i) {
    const double value = data.GetValue(i);
    const int size = m_barSizes[static_cast<size_t>(i)];
    const int length =
        value > 0 && largest > 0 ? std::max(chartobj::kMinBarLength, static_cast<int>(room * value / largest)) : 0;
    const CRect bar(m_plotRect.right - length, m_plotRect.top + offset, m_plotRect.right, m_plotRect.top + offset + size);
    dc->FillSolidRect(bar, data.GetFillColor(i));
    const std::string& label = data.GetLabel(i);
    if (showLabels && !label.empty()) {
      const CSize extent = dc->GetTextExtent(label);
      // A label needs a bar thicker than its text, so labels of thin neighbours do not run into
      // each other.
      if (size > extent.cy) {
        CRect cell(bar.left - extent.cx, bar.top, bar.left, bar.bottom);
        dc->SetTextColor(data.GetTextColor(i));
        dc->DrawText(label, &cell, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
      }
    }
    offset += size;
    if (i != 0) {
      const double between = data.GetRange(i).first - data.GetRange(i - 1).second;
      // With 90 pixels available and a span of 10, ranges 2 apart get 18 pixels between them;
      // adjoining ranges get the layout's gap.
      offset += std::max(m_gap, static_cast<int>(between * available / (high - low)));
    }
  }
  dc->SetBkMode(earlierMode);
}
