// The K-line chart's mark of the bar the inspector inspects: a frame around the bar from its high to its low,
// kept by the bar's date and time key so it follows the bar through scrolling and zooming and goes when the bar
// leaves the screen or the inspector ends.
#include <algorithm>

#include "config/ColorSet.h"
#include "data/ToolData.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/chartwnd/TAChartWnd.h"

namespace {

// The frame stands this far off the bar's body on every side.
constexpr int kBarMarkMargin = 2;

}  // namespace

BOOL CTAChartWnd::GetBarMarkRect(CRect* rect) {
  if (rect == nullptr || m_markedDate <= 0) return FALSE;
  CToolLogicPoint stored;
  BOOL visible = FALSE;
  CPoint at;
  if (!StoredToLogical(0, CurrentFreq(), m_markedDate, m_markedTimeKey, 0, &stored, &visible) || !visible ||
      !LogicalToPixelEx(0, &at, &stored, TRUE, &visible))
    return FALSE;
  // The bar under its own column gives its prices.
  const CRect& main = m_areaRects[0];
  const CPoint column(at.x, main.top + main.Height() / 2);
  CToolLogicPoint bar;
  if (!PixelToLogical(0, &column, &bar) || bar.nDate != m_markedDate || bar.nTimeKey != m_markedTimeKey) return FALSE;
  CToolLogicPoint high = bar, low = bar;
  high.dPrice = bar.nBarValue2;
  low.dPrice = bar.nBarValue3;
  CPoint top, bottom;
  BOOL shown = FALSE;
  if (!LogicalToPixelEx(0, &top, &high, TRUE, &shown) || !LogicalToPixelEx(0, &bottom, &low, TRUE, &shown))
    return FALSE;
  const int half = std::max(GetBarWidth(), 1) / 2 + kBarMarkMargin;
  CRect frame(at.x - half, std::min(top.y, bottom.y) - kBarMarkMargin, at.x + half + 1,
              std::max(top.y, bottom.y) + kBarMarkMargin + 1);
  frame.IntersectRect(frame, main);
  if (frame.IsRectEmpty()) return FALSE;
  *rect = frame;
  return TRUE;
}

BOOL CTAChartWnd::MarkBar(const ToolPoint& point, int freq, int /*area*/) {
  // A bar of any area is marked where its prices are: in the main chart.
  const int date = point.nDate;
  const bool ours = date > 0 && freq == CurrentFreq();
  m_markedDate = ours ? date : 0;
  m_markedTimeKey = ours ? point.nTimeKey : 0;
  CRect frame;
  if (!GetBarMarkRect(&frame)) frame.SetRectEmpty();
  if (frame != m_markedRect) {
    // Only the old frame's place and the new one's are painted again.
    if (!m_markedRect.IsRectEmpty()) InvalidateRect(&m_markedRect, FALSE);
    if (!frame.IsRectEmpty()) InvalidateRect(&frame, FALSE);
    m_markedRect = frame;
  }
  if (frame.IsRectEmpty()) m_markedDate = m_markedTimeKey = 0;
  return frame.IsRectEmpty() ? FALSE : TRUE;
}

void CTAChartWnd::DrawBarMark(CDC* dc) {
  CRect frame;
  if (dc == nullptr || !GetBarMarkRect(&frame)) return;
  m_markedRect = frame;
  const CColorSet* colors = GetWndColorSet(this);
  CPen pen(PS_SOLID, 1, colors != nullptr ? colors->GetColor(kToolCrossHairColor) : kToolDefaultColor);
  CPen* old = dc->SelectObject(&pen);
  const CPoint corners[] = {{frame.left, frame.top},
                            {frame.right - 1, frame.top},
                            {frame.right - 1, frame.bottom - 1},
                            {frame.left, frame.bottom - 1},
                            {frame.left, frame.top}};
  dc->Polyline(corners, 5);
  dc->SelectObject(old);
}

void CTAChartWnd::ClearBarMark() {
  ToolPoint none;
  none.nDate = -1;
  MarkBar(none, CurrentFreq(), 0);
}

void CTAChartWnd::OnToolChanged(int oldType, int newType) {
  CTABaseWnd::OnToolChanged(oldType, newType);
  if (newType != kToolTypeInspector) ClearBarMark();
}

void CTAChartWnd::OnToolEnded(int type) {
  CTABaseWnd::OnToolEnded(type);
  ClearBarMark();
}
