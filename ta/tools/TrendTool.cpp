/*
 * Draws and hit-tests straight lines through two stored points, either extended across the area or
 * kept to the segment. One Draw serves both: it finds the area, turns the points into pixels,
 * selects the record's pen and leaves the extent of the line to the virtual DrawEnds. Each class
 * has its own HitFigure, which has to stay in step with its DrawEnds.
 */
#include "ta/tools/TrendTool.h"

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Rgn.h"

int CTrendTool::GetToolType() const { return kToolTypeTrend; }

int CTrendTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseTwoPoint(pane, message, x, y);
}

int CTrendTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return OnKeyTwoPoint(pane, message, wParam, TRUE);
}

void CTrendTool::DrawEnds(CDC* dc, CPoint first, CPoint second, const CRect& areaRect) {
  // The line is given as a point and a direction: ends (10,40) and (30,20) pass (30,20) with the
  // direction (20,-20).
  DrawExtendedLine(dc, second, second.x - first.x, second.y - first.y, areaRect);
}

void CTrendTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  BOOL anyVisible = FALSE;
  // The visibility flag is not consulted, because a line can cross the area with both its points
  // out of view.
  if (!FindArea(pane, *record, TRUE, area, rect) || !RecordEnds(pane, *record, m_ptFirst, m_ptSecond, anyVisible))
    return;
  CPen pen;
  MakeRecordPen(pane, *record, pen);
  CPen* old = dc->SelectObject(&pen);
  DrawEnds(dc, m_ptFirst, m_ptSecond, rect);
  // The old pen returns before the local one is destroyed.
  dc->SelectObject(old);
}

BOOL CTrendTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                           const CRect& areaRect) {
  CPoint first, second;
  if (!EndsToTest(pane, point, record, areaRect, first, second)) return FALSE;
  return NearSegment(second.x - first.x, second.y - first.y, first.x, first.y, point.x, point.y);
}

int CLineTool::GetToolType() const { return kToolTypeSegment; }

void CLineTool::DrawEnds(CDC* dc, CPoint first, CPoint second, const CRect& areaRect) {
  // A segment of no length is never drawn.
  if (first == second) return;
  DrawSegment(dc, first.x, first.y, second.x, second.y, FALSE, &areaRect);
}

BOOL CLineTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                          const CRect& areaRect) {
  CPoint first, second;
  if (!EndsToTest(pane, point, record, areaRect, first, second)) return FALSE;
  CRgn region;
  // The region is built anew for each test, from the current pixel ends.
  if (!MakeSegmentRegion(first.x, first.y, second.x, second.y, &region)) return FALSE;
  return region.PtInRegion(point.x, point.y);
}
