/*
 * Places, paints and hit-tests an arrow mark anchored at one stored point. Mouse and key input go
 * straight to the inherited one-point handlers. Painting and hit testing both convert the record's
 * first point to pixels and pass it through the same polygon builder. The size is read from the
 * pane on each call, so arrows follow the bar width.
 */
#include "ta/tools/ArrowTool.h"

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Rgn.h"

namespace {
constexpr int kArrowUpColor = 286;
constexpr int kArrowDownColor = 287;
// The size an arrow has on a chart without bars.
constexpr int kArrowDefaultSize = 2;
}  // namespace

CArrowTool::CArrowTool(int up) : m_nUp(up) { m_bNeedsCapture = FALSE; }

int CArrowTool::GetToolType() const { return m_nUp == 1 ? kToolTypeArrow1 : kToolTypeArrow2; }

BOOL CArrowTool::Reset() { return TRUE; }

int CArrowTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseOnePoint(pane, message, x, y, FALSE);
}

int CArrowTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return OnKeyOnePoint(pane, message, wParam, FALSE);
}

COLORREF CArrowTool::GetToolColor(CToolPaneBase* pane, int /*index*/) {
  return CBaseTool::GetToolColor(pane, m_nUp == 1 ? kArrowUpColor : kArrowDownColor);
}

// The point lies halfway down the shaft, not at the tip. For (100, 200), size 6, pointing up: h is
// 3, the tip is at (100, 188), the head's base runs from x 94 to 106 at y 194, and the shaft from
// x 97 to 103 down to y 206.
std::array<CPoint, 7> CArrowTool::GetArrowPolygon(int x, int y, int size, bool up) {
  // GetArrowSize gives 0 without a pane; such a size becomes 2 here, which keeps the arrow
  // visible.
  const int s = size <= 0 ? kArrowDefaultSize : size;
  const int h = s / 2;
  // The down arrow mirrors the up arrow's rows about the point.
  const int d = up ? 1 : -1;
  return {CPoint(x, y - d * 2 * s), CPoint(x - s, y - d * s), CPoint(x - h, y - d * s), CPoint(x - h, y + d * s),
          CPoint(x + h, y + d * s), CPoint(x + h, y - d * s), CPoint(x + s, y - d * s)};
}

int CArrowTool::GetArrowSize(CToolPaneBase* pane) { return pane != nullptr ? pane->GetBarWidth() : 0; }

void CArrowTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  CPoint at;
  BOOL visible = FALSE;
  if (!FindArea(pane, *record, TRUE, area, rect) ||
      !StoredToPixel(pane, *record, record->points[0], &at, &visible, FALSE) || !visible)
    return;
  const COLORREF color = GetToolColor(pane, 0);
  const auto corners = GetArrowPolygon(at.x, at.y, GetArrowSize(pane), m_nUp == 1);
  // The pen and brush are locals, so the old objects go back before these are destroyed; RestoreDC
  // then drops the clip to the area.
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(rect);
  CPen pen(PS_SOLID, 1, color);
  CBrush brush(color);
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  dc->Polygon(corners.data(), static_cast<int>(corners.size()));
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  dc->RestoreDC(saved);
}

BOOL CArrowTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                           const CRect& areaRect) {
  CPoint at;
  BOOL visible = FALSE;
  if (!StoredToPixel(pane, record, record.points[0], &at, &visible, FALSE) || !visible || areaRect.IsRectEmpty() ||
      !areaRect.PtInRect(point))
    return FALSE;
  // The direction comes from the record's type here, while Draw takes it from m_nUp.
  const bool up = record.nType == kToolTypeArrow1;
  const auto corners = GetArrowPolygon(at.x, at.y, GetArrowSize(pane), up);
  CRgn region;
  return region.CreatePolygonRgn(corners.data(), static_cast<int>(corners.size()), ALTERNATE) &&
                 region.PtInRegion(point.x, point.y)
             ? TRUE
             : FALSE;
}
