#include "ta/tools/LineToolBase.h"

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Wnd.h"

namespace {
// The main chart, the one area the regression and the time section start in.
constexpr int kMainArea = 0;
}  // namespace

CLineToolBase::CLineToolBase() { m_bNeedsCapture = TRUE; }

int CLineToolBase::GetKindFlags() const { return static_cast<int>(kToolKindDrawing); }

BOOL CLineToolBase::Reset() {
  m_bNeedsCapture = TRUE;
  return TRUE;
}

BOOL CLineToolBase::IsMainAreaMouse(CToolPaneBase* pane, int x, int y) {
  if (pane == nullptr) return FALSE;
  return pane->IsToolCapture() || pane->HitTestArea(CPoint(x, y), nullptr, FALSE) == kMainArea ? TRUE : FALSE;
}

BOOL CLineToolBase::IsMainAreaKey(CToolPaneBase* pane) {
  if (pane == nullptr) return FALSE;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ::ScreenToClient(pane->GetSafeHwnd(), &cursor);
  return pane->HitTestArea(cursor, nullptr, FALSE) == kMainArea ? TRUE : FALSE;
}

BOOL CLineToolBase::FindArea(CToolPaneBase* pane, const ToolData& record, BOOL wide, int& area, CRect& rect) {
  if (pane == nullptr) return FALSE;
  area = pane->ParseAreaKey(record.strAreaKey, wide);
  if (area < 0 || !pane->GetAreaInfo(area, nullptr)) return FALSE;
  return pane->GetChartRect(&rect, area);
}

BOOL CLineToolBase::HitTest(CToolPaneBase* pane, CPoint* point, const ToolData* record, BOOL anyFreq, BOOL wide) {
  if (point == nullptr || record == nullptr) return FALSE;
  int area = -1;
  CRect rect;
  if (!FindArea(pane, *record, wide, area, rect)) return FALSE;
  // The removal notice of the eraser: every record it names goes.
  if (point->x == -1 && point->y == -1) return TRUE;
  if (!anyFreq && pane->GetAreaFreq(area) != record->nFreq) return FALSE;
  return HitFigure(pane, *point, *record, area, rect);
}

BOOL CLineToolBase::DrawnEnds(CToolPaneBase* pane, const ToolData& record, int& area, CRect& rect, CPoint& first,
                              CPoint& second) {
  BOOL anyVisible = FALSE, bothVisible = FALSE;
  return FindArea(pane, record, TRUE, area, rect) && RecordEnds(pane, record, first, second, anyVisible, &bothVisible) &&
                 bothVisible
             ? TRUE
             : FALSE;
}

BOOL CLineToolBase::PrepareFigure(CToolPaneBase* pane, CDC* dc, const ToolData* record, DrawnFigure& figure) {
  if (dc == nullptr || record == nullptr) return FALSE;
  if (!DrawnEnds(pane, *record, figure.area, figure.rect, figure.first, figure.second)) return FALSE;
  MakeRecordPen(pane, *record, figure.pen);
  figure.dotted.CreatePen(PS_DOT, 1, figure.pen.Color());
  return TRUE;
}

BOOL CLineToolBase::RecordEnds(CToolPaneBase* pane, const ToolData& record, CPoint& first, CPoint& second,
                               BOOL& anyVisible, BOOL* bothVisible) {
  BOOL firstVisible = FALSE, secondVisible = FALSE;
  if (!StoredToPixel(pane, record, record.points[0], &first, &firstVisible, FALSE) ||
      !StoredToPixel(pane, record, record.points[1], &second, &secondVisible, FALSE))
    return FALSE;
  anyVisible = firstVisible || secondVisible;
  if (bothVisible != nullptr) *bothVisible = firstVisible && secondVisible;
  return TRUE;
}

BOOL CLineToolBase::EndsToTest(CToolPaneBase* pane, const CPoint& point, const ToolData& record,
                               const CRect& areaRect, CPoint& first, CPoint& second) {
  BOOL anyVisible = FALSE;
  if (!RecordEnds(pane, record, first, second, anyVisible) || !anyVisible) return FALSE;
  return !areaRect.IsRectEmpty() && areaRect.PtInRect(point) ? TRUE : FALSE;
}

void CLineToolBase::ExtendedLineEnds(CPoint through, int dx, int dy, const CRect& rect, CPoint& from, CPoint& to) {
  int x1 = through.x, y1 = through.y, x2 = through.x, y2 = through.y;
  ClipLineToRect(&x1, &y1, &x2, &y2, dx, dy, rect.left, rect.top, rect.right, rect.bottom);
  from = CPoint(x1, y1);
  to = CPoint(x2, y2);
}

void CLineToolBase::DrawExtendedLine(CDC* dc, CPoint through, int dx, int dy, const CRect& rect, BOOL invert) {
  if (dx == 0 && dy == 0) return;
  CPoint from, to;
  ExtendedLineEnds(through, dx, dy, rect, from, to);
  DrawSegment(dc, from.x, from.y, to.x, to.y, invert, &rect);
}
