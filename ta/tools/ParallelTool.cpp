#include "ta/tools/ParallelTool.h"

#include <algorithm>
#include <cstdlib>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

namespace {
// A third point this near the base line (or nearer) makes no family.
constexpr int kParallelMinOffset = 2;
}  // namespace

int CParallelTool::GetToolType() const { return kToolTypeParallel; }

BOOL CParallelTool::Reset() {
  m_placingOffset = FALSE;
  m_ptThird = CPoint(kToolNoPoint, kToolNoPoint);
  return CLineToolBase::Reset();
}

BOOL CParallelTool::ThirdPointOffsets(CPoint p1, CPoint p2, CPoint third, const CRect& area, int& h, int& v) {
  if (area.IsRectEmpty() || p1 == p2) return FALSE;
  const CPoint l = p1.x <= p2.x ? p1 : p2;
  const CPoint r = p1.x <= p2.x ? p2 : p1;
  if (l.x == r.x) {
    h = std::abs(third.x - l.x);
    v = 0;
  } else if (l.y == r.y) {
    h = 0;
    v = std::abs(third.y - l.y);
  } else {
    h = std::abs(third.x - l.x - MulDiv(third.y - l.y, r.x - l.x, r.y - l.y));
    v = std::abs(third.y - l.y - MulDiv(third.x - l.x, r.y - l.y, r.x - l.x));
  }
  if (h <= kParallelMinOffset && v <= kParallelMinOffset) return FALSE;
  const int across = std::abs(r.y - l.y) < std::abs(r.x - l.x) ? v : h;
  return across > kParallelMinOffset ? TRUE : FALSE;
}

std::vector<CPoint> CParallelTool::FamilyAnchors(CPoint p1, CPoint p2, int h, int v, const CRect& area) {
  std::vector<CPoint> anchors;
  if (area.IsRectEmpty() || (h <= 0 && v <= 0)) return anchors;
  if (v == 0) {
    for (int x = p2.x; x < area.right; x += h) anchors.emplace_back(x, p2.y);
    for (int x = p2.x - h; x > area.left; x -= h) anchors.emplace_back(x, p2.y);
    return anchors;
  }
  if (h == 0) {
    for (int y = p2.y; y < area.bottom; y += v) anchors.emplace_back(p2.x, y);
    for (int y = p2.y - v; y > area.top; y -= v) anchors.emplace_back(p2.x, y);
    return anchors;
  }
  // A horizontal step of h and a vertical one of v reach the same next line: the sweeps right then down (or up)
  // and left then the other way meet every line that crosses the area, also those entering through its top or
  // bottom. A line rising to the right on the screen moves down as it moves right.
  const CPoint l = p1.x <= p2.x ? p1 : p2;
  const CPoint r = p1.x <= p2.x ? p2 : p1;
  const int down = r.y < l.y ? v : -v;
  const auto inside = [&](int y) { return y < area.bottom && y > area.top; };
  CPoint reached = p2;
  for (int x = p2.x; x < area.right; x += h) anchors.emplace_back(reached = CPoint(x, p2.y));
  for (int y = reached.y + down; inside(y); y += down) anchors.emplace_back(reached.x, y);
  reached = p2;
  for (int x = p2.x - h; x > area.left; x -= h) anchors.emplace_back(reached = CPoint(x, p2.y));
  for (int y = reached.y - down; inside(y); y -= down) anchors.emplace_back(reached.x, y);
  return anchors;
}

void CParallelTool::DrawFamily(CDC* dc, CPoint p1, CPoint p2, int h, int v, const CRect& area) {
  for (const CPoint& anchor : FamilyAnchors(p1, p2, h, v, area))
    DrawExtendedLine(dc, anchor, p2.x - p1.x, p2.y - p1.y, area);
}

void CParallelTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  if (!FindArea(pane, *record, TRUE, area, rect)) return;
  CPoint p[3];
  BOOL visible[3] = {FALSE, FALSE, FALSE};
  for (int i = 0; i < 3; ++i)
    if (!StoredToPixel(pane, *record, record->points[i], &p[i], &visible[i], FALSE)) return;
  // While the figure is placed its third point may lie anywhere; a stored figure shows only with all three.
  const BOOL placing = pane->IsToolCapture() && record == &m_data;
  if (!visible[0] || !visible[1] || (!placing && !visible[2])) return;
  int h = 0, v = 0;
  if (!ThirdPointOffsets(p[0], p[1], p[2], rect, h, v)) return;
  CPen pen;
  MakeRecordPen(pane, *record, pen);
  CPen* old = dc->SelectObject(&pen);
  DrawFamily(dc, p[0], p[1], h, v, rect);
  dc->SelectObject(old);
}

BOOL CParallelTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                              const CRect& areaRect) {
  CPoint p[3];
  BOOL anyVisible = FALSE;
  for (int i = 0; i < 3; ++i) {
    BOOL visible = FALSE;
    if (!StoredToPixel(pane, record, record.points[i], &p[i], &visible, FALSE)) return FALSE;
    anyVisible = anyVisible || visible;
  }
  int h = 0, v = 0;
  if (!anyVisible || areaRect.IsRectEmpty() || !areaRect.PtInRect(point) ||
      !ThirdPointOffsets(p[0], p[1], p[2], areaRect, h, v))
    return FALSE;
  for (const CPoint& anchor : FamilyAnchors(p[0], p[1], h, v, areaRect))
    if (NearSegment(p[1].x - p[0].x, p[1].y - p[0].y, anchor.x, anchor.y, point.x, point.y)) return TRUE;
  return FALSE;
}

BOOL CParallelTool::IsPlaceable(CToolPaneBase* pane, BOOL /*dragging*/) {
  CPoint first, second;
  BOOL firstVisible = FALSE, secondVisible = FALSE;
  return StoredToPixel(pane, m_data, m_data.points[0], &first, &firstVisible, TRUE) &&
                 StoredToPixel(pane, m_data, m_data.points[1], &second, &secondVisible, TRUE) && firstVisible &&
                 secondVisible
             ? TRUE
             : FALSE;
}

BOOL CParallelTool::PlaceThirdPoint(CToolPaneBase* pane, int x, int y, UINT message) {
  // Converting a point moves the tool's working ends: the base line's stay where they were placed.
  const CPoint start = m_ptStart, end = m_ptEnd;
  const CToolLogicPoint logicalStart = m_lpStart, logicalEnd = m_lpEnd;
  const BOOL placed = PlacePoint(pane, x, y, &m_data.points[2], &m_ptThird, message);
  m_ptStart = start;
  m_ptEnd = end;
  m_lpStart = logicalStart;
  m_lpEnd = logicalEnd;
  return placed;
}

void CParallelTool::ConfineCursor(CToolPaneBase* pane) {
  const int area = pane->ParseAreaKey(m_data.strAreaKey, TRUE);
  CRect rect;
  if (area < 0 || !pane->GetChartRect(&rect, area)) return;
  CPoint topLeft = rect.TopLeft(), bottomRight = rect.BottomRight();
  ::ClientToScreen(pane->GetSafeHwnd(), &topLeft);
  ::ClientToScreen(pane->GetSafeHwnd(), &bottomRight);
  const CRect screen(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y);
  ::ClipCursor(&screen);
}

void CParallelTool::EndPlacing(CToolPaneBase* pane) {
  ::ClipCursor(nullptr);
  m_placingOffset = FALSE;
  m_ptThird = CPoint(kToolNoPoint, kToolNoPoint);
  ClearSnap();
  if (pane != nullptr) pane->InvalidateChart(m_nArea, m_data.strAreaKey);
}

int CParallelTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  if (pane == nullptr) return kToolResultNone;
  const BOOL captured = pane->IsToolCapture();
  if (!captured) {
    if (message == WM_MOUSEMOVE) return HoverTrack(pane, x, y);
    if (message != WM_LBUTTONDOWN) return kToolResultNone;
    // The first end: the base line starts as a point, and so does the third point.
    m_data = ToolData();
    CPoint start;
    if (!PlacePoint(pane, x, y, &m_data.points[0], &start, message)) return kToolResultNone;
    m_data.points[1] = m_data.points[2] = m_data.points[0];
    m_ptStart = m_ptEnd = m_ptThird = start;
    m_placingOffset = FALSE;
    BeginRecord(pane, FALSE);
    pane->InvalidateChart(m_nArea, m_data.strAreaKey);
    return kToolResultCapture;
  }
  if (message == WM_MOUSEMOVE) {
    if (IsKeyCursorEcho(x, y)) return kToolResultHandled;
    if (m_placingOffset) {
      if (PlaceThirdPoint(pane, x, y, message)) pane->InvalidateChart(m_nArea, m_data.strAreaKey);
      return kToolResultHandled;
    }
    CPoint end;
    if (PlaceSecondPoint(pane, x, y, &end, message)) {
      m_ptEnd = end;
      m_data.points[2] = m_data.points[1];
      pane->InvalidateChart(m_nArea, m_data.strAreaKey);
    }
    return kToolResultHandled;
  }
  if (!m_placingOffset && message == WM_LBUTTONUP) {
    // The end of the base line; released where it began, nothing is placed.
    CPoint end = m_ptEnd;
    PlaceSecondPoint(pane, x, y, &end, message);
    m_ptEnd = end;
    m_data.points[2] = m_data.points[1];
    if (m_ptEnd == m_ptStart || !IsPlaceable(pane, TRUE)) {
      EndPlacing(pane);
      return kToolResultRelease;
    }
    m_ptThird = m_ptEnd;
    m_placingOffset = TRUE;
    ConfineCursor(pane);
    pane->InvalidateChart(m_nArea, m_data.strAreaKey);
    return kToolResultHandled;
  }
  if (m_placingOffset && message == WM_LBUTTONDOWN) {
    // The third click: the family is stored when the third point lies off the base line.
    if (IsPlaceable(pane, TRUE)) {
      PlaceThirdPoint(pane, x, y, message);
      CRect rect;
      int h = 0, v = 0;
      if (pane->GetChartRect(&rect, m_nArea) && ThirdPointOffsets(m_ptStart, m_ptEnd, m_ptThird, rect, h, v)) {
        m_data.nFreq = m_nFreq;
        m_data.bNormKey = false;
        pane->NormalizeAreaKey(m_data.strAreaKey);
        SaveFigure(pane, m_data);
      }
    }
    EndPlacing(pane);
    return kToolResultRelease;
  }
  return kToolResultNone;
}

int CParallelTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/,
                                int* /*unused*/) {
  if (pane == nullptr) return kToolResultNone;
  const BOOL captured = pane->IsToolCapture();
  if (message == WM_KEYDOWN && wParam == VK_ESCAPE && captured && m_placingOffset) {
    ::ClipCursor(nullptr);
    pane->SendMessage(WM_CANCELMODE, 0, 0);
    return kToolResultHandled;
  }
  if (wParam == VK_SPACE || wParam == VK_RETURN) {
    if (message == WM_CHAR) return kToolResultHandled;
    if (message != WM_KEYDOWN) return kToolResultNone;
    // The keys place at the cursor what the clicks would: the first end, the second, the third point.
    CPoint cursor;
    ::GetCursorPos(&cursor);
    ::ScreenToClient(pane->GetSafeHwnd(), &cursor);
    const UINT click = captured && !m_placingOffset ? WM_LBUTTONUP : WM_LBUTTONDOWN;
    return OnMouseMessage(pane, click, 0, cursor.x, cursor.y);
  }
  const int result = CBaseTool::OnKeyMessage(pane, message, wParam, 0, nullptr);
  if (result != kToolResultHandled || !captured) return result;
  // A key that moved the cursor moves the point being placed with it.
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ::ScreenToClient(pane->GetSafeHwnd(), &cursor);
  if (m_placingOffset) {
    if (PlaceThirdPoint(pane, cursor.x, cursor.y, WM_MOUSEMOVE)) pane->InvalidateChart(m_nArea, m_data.strAreaKey);
  } else {
    CPoint end;
    if (PlaceSecondPoint(pane, cursor.x, cursor.y, &end, WM_MOUSEMOVE)) {
      m_ptEnd = end;
      m_data.points[2] = m_data.points[1];
      pane->InvalidateChart(m_nArea, m_data.strAreaKey);
    }
  }
  return result;
}

void CParallelTool::OnCancelMode(CToolPaneBase* pane) {
  ::ClipCursor(nullptr);
  m_placingOffset = FALSE;
  m_ptThird = CPoint(kToolNoPoint, kToolNoPoint);
  CBaseTool::OnCancelMode(pane);
}

void CParallelTool::Track(CToolPaneBase* pane, CDC* dc, BOOL recordOnly) {
  if (pane == nullptr || dc == nullptr || recordOnly || !pane->IsToolCapture() || m_data.nType != GetToolType() ||
      m_nArea < 0)
    return;
  CRect area;
  if (!pane->GetChartRect(&area, m_nArea) || area.IsRectEmpty()) return;
  CPen pen(PS_SOLID, 1, GetToolColor(pane, kToolLineColorBase + kToolTypeParallel));
  CPen* old = dc->SelectObject(&pen);
  if (!m_placingOffset) {
    DrawSegment(dc, m_ptStart.x, m_ptStart.y, m_ptEnd.x, m_ptEnd.y, FALSE, &area);
    dc->SelectObject(old);
    DrawCrossHair(pane, dc, area, m_ptEnd.x, m_ptEnd.y);
    return;
  }
  // The base line across the area and, once the third point lies off it, the family it makes.
  DrawExtendedLine(dc, m_ptEnd, m_ptEnd.x - m_ptStart.x, m_ptEnd.y - m_ptStart.y, area);
  dc->SelectObject(old);
  Draw(pane, dc, &m_data, &area);
  DrawCrossHair(pane, dc, area, m_ptThird.x, m_ptThird.y);
}
