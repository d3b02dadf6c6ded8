#include "ta/tools/ModifyTool.h"

#include <algorithm>

#include <memory>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "pages/model/PaneData.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "ta/tools/CommentTool.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"

BOOL CModifyTool::GetRecordColors(CToolPaneBase* pane, int type, COLORREF& line, COLORREF& fill) {
  GetTypeColors(pane, type, line, fill);
  return TRUE;
}

void CModifyTool::Select(CToolPaneBase* wnd, int position) {
  ClearSelection();
  CPaneData* data = wnd != nullptr ? wnd->GetPaneData() : nullptr;
  ToolData record;
  if (data == nullptr || !data->GetToolRecord(position, record)) return;
  m_wnd = wnd->GetSafeHwnd();
  m_position = position;
  m_record = data->GetToolDataList()[static_cast<size_t>(position)];
}

void CModifyTool::ClearSelection() {
  m_wnd = nullptr;
  m_position = -1;
  m_record.clear();
}

CToolPaneBase* CModifyTool::GetSelectedWnd() const {
  // Held by handle: the window may be destroyed while its figure stays selected.
  if (m_wnd == nullptr || !IsWindow(m_wnd)) return nullptr;
  return dynamic_cast<CToolPaneBase*>(CWnd::FromHandle(m_wnd));
}

BOOL CModifyTool::ReadSelected(ToolData& record) const {
  CToolPaneBase* wnd = GetSelectedWnd();
  CPaneData* data = wnd != nullptr ? wnd->GetPaneData() : nullptr;
  if (data == nullptr || m_position < 0 || m_position >= data->GetToolDataCount()) return FALSE;
  // Another window may have erased or replaced figures since: only the record selected may be edited.
  if (data->GetToolDataList()[static_cast<size_t>(m_position)] != m_record) return FALSE;
  return data->GetToolRecord(m_position, record);
}

BOOL CModifyTool::GetSelectedStyle(ToolLineStyle& style, int& type) const {
  ToolData record;
  if (!ReadSelected(record)) return FALSE;
  style = record.line;
  type = record.nType;
  return TRUE;
}

void CModifyTool::GetTypeDefaultColors(int type, COLORREF& line, COLORREF& fill) {
  GetTypeColors(GetSelectedWnd(), type, line, fill);
}

BOOL CModifyTool::WriteSelectedStyle(const ToolLineStyle& style) {
  ToolData record;
  if (!ReadSelected(record)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CModifyTool::WriteSelectedStyle the selected figure is gone");
    return FALSE;
  }
  CToolPaneBase* wnd = GetSelectedWnd();
  CPaneData* data = wnd->GetPaneData();
  record.line = style;
  data->SetToolRecord(m_position, record);
  m_record = data->GetToolDataList()[static_cast<size_t>(m_position)];
  data->SaveToolData();
  wnd->BroadcastToolChange(data->GetToolKey());
  return TRUE;
}

namespace {

// How far from a point its handle reaches, and the hit codes of a figure's parts.
constexpr int kHandleReach = 4;
constexpr int kHitBody = 1;
constexpr int kHitFirst = 2;
constexpr int kHitSecond = 6;
// The other handles of a box: the middles of the edges on the first and on the second point's row (3, 7) and
// column (5, 9), the corners on the first point's row and the second's column (4) and the other way round (8).
constexpr int kHitFirstRow = 3;
constexpr int kHitFirstRowSecondColumn = 4;
constexpr int kHitFirstColumn = 5;
constexpr int kHitSecondRow = 7;
constexpr int kHitSecondRowFirstColumn = 8;
constexpr int kHitSecondColumn = 9;
// The Delete key's code (a typed "." carries it as a character).
constexpr UINT kDeleteKey = 46;
// The colour of the selection marks.
constexpr int kSelectionMarkColor = 21;

// A box's eight handles, in the order they are tested (top-left, top-middle, top-right, middle-left, middle-right,
// bottom-left, bottom-middle, bottom-right), and their codes by the corner point 1 lies in: the corner at point 1
// is always 2 and the corner at point 2 always 6.
constexpr int kBoxHandles = 8;
constexpr int kBoxCodesFirstTopLeft[kBoxHandles] = {2, 3, 4, 5, 9, 8, 7, 6};
constexpr int kBoxCodesFirstTopRight[kBoxHandles] = {4, 3, 2, 9, 5, 6, 7, 8};
constexpr int kBoxCodesFirstBottomLeft[kBoxHandles] = {8, 7, 6, 5, 9, 2, 3, 4};
constexpr int kBoxCodesFirstBottomRight[kBoxHandles] = {6, 7, 8, 9, 5, 4, 3, 2};

bool IsOnePointType(int type) { return ToolHandleKindOfType(type) == kToolHandleOnePoint; }
bool IsTwoPointType(int type) { return ToolHandleKindOfType(type) == kToolHandleTwoPoints; }

bool InHandle(CPoint handle, int x, int y) {
  return CRect(handle.x - kHandleReach, handle.y - kHandleReach, handle.x + kHandleReach, handle.y + kHandleReach)
      .PtInRect(CPoint(x, y));
}

}  // namespace

BOOL CModifyTool::Reset() {
  m_bNeedsCapture = TRUE;
  return TRUE;
}

int CModifyTool::HitTestHandles(CToolPaneBase* pane, int x, int y, const ToolData& record) {
  if (pane == nullptr) return 0;
  CPoint first, second;
  BOOL visible = FALSE;
  if (IsOnePointType(record.nType))
    return StoredToPixel(pane, record, record.points[0], &first, &visible, FALSE) && InHandle(first, x, y) ? kHitFirst
                                                                                                           : 0;
  if (ToolHandleKindOfType(record.nType) == kToolHandleBox) {
    if (!StoredToPixel(pane, record, record.points[0], &first, &visible, FALSE) ||
        !StoredToPixel(pane, record, record.points[1], &second, &visible, FALSE))
      return 0;
    const int left = std::min(first.x, second.x), right = std::max(first.x, second.x);
    const int top = std::min(first.y, second.y), bottom = std::max(first.y, second.y);
    const int middleX = (left + right) / 2, middleY = (top + bottom) / 2;
    const CPoint handles[kBoxHandles] = {{left, top},     {middleX, top},   {right, top},     {left, middleY},
                                         {right, middleY}, {left, bottom},  {middleX, bottom}, {right, bottom}};
    const bool firstLeft = first.x < second.x;
    const bool firstAbove = first.y < second.y;
    const int* codes = firstAbove ? (firstLeft ? kBoxCodesFirstTopLeft : kBoxCodesFirstTopRight)
                                  : (firstLeft ? kBoxCodesFirstBottomLeft : kBoxCodesFirstBottomRight);
    for (int i = 0; i < kBoxHandles; ++i)
      if (InHandle(handles[i], x, y)) return codes[i];
    return InHandle(CPoint(middleX, middleY), x, y) ? kHitBody : 0;
  }
  if (!IsTwoPointType(record.nType)) return 0;
  if (StoredToPixel(pane, record, record.points[1], &second, &visible, FALSE) && InHandle(second, x, y))
    return kHitSecond;
  return StoredToPixel(pane, record, record.points[0], &first, &visible, FALSE) && InHandle(first, x, y) ? kHitFirst
                                                                                                         : 0;
}

BOOL CModifyTool::HitTestStored(CToolPaneBase* pane, int x, int y) {
  ClearSelection();
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  CToolMgr* mgr = pane != nullptr ? pane->GetToolMgr() : nullptr;
  if (data == nullptr || mgr == nullptr) return FALSE;
  const CToolPaneBase::LayoutPass layout(pane);
  m_nArea = pane->HitTestArea(CPoint(x, y), nullptr, FALSE);
  std::string key;
  if (m_nArea < 0 || pane->GetAreaKey(m_nArea, key) == -1) return FALSE;
  m_nHitCode = 0;
  std::string normalized = key;
  pane->NormalizeAreaKey(normalized);
  // Newest first: the figure drawn last lies on top.
  for (int i = data->GetToolDataCount() - 1; i >= 0; --i) {
    ToolData record;
    if (!data->GetToolRecord(i, record)) continue;
    const std::shared_ptr<CTool> tool = mgr->GetTool(record.nType);
    if (tool == nullptr || record.nType == kToolTypeModify || !EqualsNoCase(record.strAreaKey, normalized)) continue;
    record.strAreaKey = key;
    CPoint point(x, y);
    int code = tool->HitTest(pane, &point, &record, FALSE, TRUE) ? kHitBody : 0;
    if (const int handle = HitTestHandles(pane, x, y, record)) code = handle;
    if (code == 0) continue;
    m_nHitCode = code;
    Select(pane, i);
    return TRUE;
  }
  return FALSE;
}

int CModifyTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  if (data == nullptr || pane->GetToolMgr() == nullptr) return kToolResultNone;
  const BOOL captured = pane->IsToolCapture();
  switch (message) {
    case WM_MOUSEMOVE: {
      if (!captured) {
        // Over the selected figure the cursor tells which part a press would take; elsewhere it is the arrow.
        ToolData selected;
        if (m_position >= 0 && GetSelectedWnd() == pane && data->GetToolRecord(m_position, selected))
          ShowPartCursor(pane, HitTestHandles(pane, x, y, selected), selected);
        else
          ::SetCursor(::LoadCursor(nullptr, IDC_ARROW));
        return kToolResultNone;
      }
      if (m_position < 0) return kToolResultRelease;
      // A grabbed point follows the cursor; a grabbed body moves the whole figure by the cursor's move.
      if (m_nHitCode == kHitFirst || m_nHitCode == kHitSecond) {
        CPoint pixel;
        PlacePoint(pane, x, y, &m_data.points[m_nHitCode == kHitFirst ? 0 : 1], &pixel, message);
      } else if (m_nHitCode == kHitBody) {
        const int area = pane->ParseAreaKey(m_data.strAreaKey, TRUE);
        if (area >= 0) pane->MoveFigure(*this, m_data, area, m_ptLastMouse, CPoint(x, y));
        m_ptLastMouse = CPoint(x, y);
      } else {
        DragBoxHandle(pane, x, y);
      }
      ShowWorkingFigure(pane);
      // The part of the figure as it stands now under the cursor; a box dragged anywhere else is being moved.
      const int code = HitTestHandles(pane, x, y, m_data);
      if (code == 0 && ToolHandleKindOfType(m_data.nType) == kToolHandleBox)
        ::SetCursor(::LoadCursor(nullptr, IDC_SIZEALL));
      else
        ShowPartCursor(pane, code, m_data);
      return kToolResultHandled;
    }
    case WM_LBUTTONDOWN:
      if (!HitTestStored(pane, x, y)) {
        pane->Invalidate(FALSE);
        return kToolResultNone;
      }
      data->GetToolRecord(m_position, m_data);
      m_ptLastMouse = CPoint(x, y);
      pane->Invalidate(FALSE);
      return kToolResultCapture;
    case WM_LBUTTONDBLCLK: {
      // A double click on a note edits it in the note dialog.
      if (!HitTestStored(pane, x, y)) return kToolResultNone;
      pane->Invalidate(FALSE);
      data->GetToolRecord(m_position, m_data);
      auto* note = m_data.nType == kToolTypeComment
                       ? dynamic_cast<CCommentTool*>(pane->GetToolMgr()->GetTool(kToolTypeComment).get())
                       : nullptr;
      if (note != nullptr && note->EditComment(pane, m_data, m_position)) {
        data->SetToolRecord(m_position, m_data);
        data->SaveToolData();
      }
      if (m_position >= 0 && m_position < data->GetToolDataCount()) Select(pane, m_position);
      return kToolResultHandled;
    }
    case WM_LBUTTONUP:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
      if (captured) {
        StoreWorkingFigure(pane);
        return kToolResultRelease;
      }
      return message == WM_RBUTTONUP ? OpenFigureMenu(pane, x, y) : kToolResultNone;
    default:
      return kToolResultNone;
  }
}

void CModifyTool::DragBoxHandle(CToolPaneBase* pane, int x, int y) {
  const int area = pane->ParseAreaKey(m_data.strAreaKey, TRUE);
  CToolLogicPoint p;
  const CPoint at(x, y);
  if (area < 0 || !pane->PixelToLogical(area, &at, &p)) return;
  ToolPoint& first = m_data.points[0];
  ToolPoint& second = m_data.points[1];
  // A handle names the stored points whatever their order on screen: an edge middle moves one point's row (3, 7)
  // or column (5, 9), a corner off the points one point's column and the other's row (4, 8).
  const auto takeBar = [&](ToolPoint& point) {
    point.nDate = p.nDate;
    point.nTimeKey = p.nTimeKey;
    point.nBarIndex = p.nBarOffset;
  };
  switch (m_nHitCode) {
    case kHitFirstRow: first.dPrice = p.dPrice; break;
    case kHitSecondRow: second.dPrice = p.dPrice; break;
    case kHitFirstColumn: takeBar(first); break;
    case kHitSecondColumn: takeBar(second); break;
    case kHitFirstRowSecondColumn:
      takeBar(second);
      first.dPrice = p.dPrice;
      break;
    case kHitSecondRowFirstColumn:
      takeBar(first);
      second.dPrice = p.dPrice;
      break;
    default: break;
  }
}

int CModifyTool::OpenFigureMenu(CToolPaneBase* pane, int x, int y) {
  pane->Invalidate(FALSE);
  if (!HitTestStored(pane, x, y)) return kToolResultNone;
  pane->GetPaneData()->GetToolRecord(m_position, m_data);
  // Arrows and notes have no line or colours to edit.
  if (m_data.nType == kToolTypeArrow1 || m_data.nType == kToolTypeArrow2 || m_data.nType == kToolTypeComment)
    return kToolResultHandled;
  CMenu menu;
  if (!menu.CreatePopupMenu()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CModifyTool::OpenFigureMenu the figure's menu was not made");
    return kToolResultHandled;
  }
  menu.AppendMenu(MF_STRING, kToolCmdColor, LoadString(kToolCmdColor));
  menu.AppendMenu(MF_STRING, kToolCmdLine, LoadString(kToolCmdLine));
  CPoint screen(x, y);
  ::ClientToScreen(pane->GetSafeHwnd(), &screen);
  // The chosen command goes to the chart window, which edits the figure now selected.
  menu.TrackPopupMenu(TPM_RIGHTBUTTON, screen.x, screen.y, pane);
  return kToolResultHandled;
}

void CModifyTool::ShowWorkingFigure(CToolPaneBase* pane) {
  // The figure follows the drag where it is stored, so the chart paints it where the drag has it; the list is
  // saved and announced when the drag ends.
  CPaneData* data = pane->GetPaneData();
  ToolData stored;
  if (data == nullptr || m_position < 0 || !ReadSelected(stored) || stored == m_data) return;
  data->SetToolRecord(m_position, m_data);
  m_record = data->GetToolDataList()[static_cast<size_t>(m_position)];
  pane->Invalidate(FALSE);
}

void CModifyTool::StoreWorkingFigure(CToolPaneBase* pane) {
  CPaneData* data = pane->GetPaneData();
  ToolData stored;
  if (data != nullptr && m_position >= 0 && ReadSelected(stored)) {
    data->SetToolRecord(m_position, m_data);
    m_record = data->GetToolDataList()[static_cast<size_t>(m_position)];
    data->SaveToolData();
    pane->BroadcastToolChange(data->GetToolKey());
  }
  m_nHitCode = 0;
  pane->Invalidate(FALSE);
}

int CModifyTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  if (pane == nullptr) return kToolResultNone;
  if (message == WM_KEYDOWN && wParam == kDeleteKey) {
    CPaneData* data = pane->GetPaneData();
    ToolData selected;
    if (data != nullptr && ReadSelected(selected)) {
      data->RemoveToolData({m_position});
      data->SaveToolData();
      ClearSelection();
      pane->BroadcastToolChange(data->GetToolKey());
    }
    // Whether or not a figure went, the chart is painted afresh.
    pane->InvalidateChart(m_nArea, m_data.strAreaKey);
  }
  if (!pane->IsToolCapture()) return kToolResultNone;
  StoreWorkingFigure(pane);
  return kToolResultRelease;
}

void CModifyTool::OnCancelMode(CToolPaneBase* /*pane*/) { ClearSelection(); }

// The tool sets its cursors as the mouse moves (OnMouseMessage), so the chart sets none of its own.
BOOL CModifyTool::UpdateCursor(CToolPaneBase* /*pane*/, UINT /*hitTest*/, UINT /*message*/) { return TRUE; }

int CModifyTool::HandleCursor(int code, int kind, CPoint first, CPoint second) {
  // The box's corners lie on a falling diagonal (top-left to bottom-right) or on a rising one.
  const bool falling = (second.x >= first.x && second.y >= first.y) || (second.x < first.x && second.y < first.y);
  switch (code) {
    case kHitBody:
      return IDC_SIZEALL;
    case kHitFirst:
    case kHitSecond:
      if (kind == kToolHandleOnePoint || kind == kToolHandleTwoPoints) return IDC_CROSS;
      if (kind == kToolHandleBox) return falling ? IDC_SIZENWSE : IDC_SIZENESW;
      return IDC_ARROW;
    case kHitFirstRow:
    case kHitSecondRow:
      return IDC_SIZENS;
    case kHitFirstRowSecondColumn:
    case kHitSecondRowFirstColumn:
      return falling ? IDC_SIZENESW : IDC_SIZENWSE;
    case kHitFirstColumn:
    case kHitSecondColumn:
      return IDC_SIZEWE;
    default:
      return IDC_ARROW;
  }
}

void CModifyTool::ShowPartCursor(CToolPaneBase* pane, int code, const ToolData& record) {
  CPoint first, second;
  BOOL visible = FALSE;
  StoredToPixel(pane, record, record.points[0], &first, &visible, FALSE);
  StoredToPixel(pane, record, record.points[1], &second, &visible, FALSE);
  ::SetCursor(::LoadCursor(nullptr, HandleCursor(code, ToolHandleKindOfType(record.nType), first, second)));
}

void CModifyTool::Activate(BOOL /*on*/) {
  ClearSelection();
  CToolPaneBase* pane = m_pToolMgr != nullptr ? m_pToolMgr->GetCurPane() : nullptr;
  if (pane != nullptr && ::IsWindow(pane->GetSafeHwnd())) pane->Invalidate(FALSE);
}

void CModifyTool::OnCaptureEnd() {
  ClearSelection();
  ::ReleaseCapture();
}

void CModifyTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  // Stored figures are drawn by their own tools; this tool draws only the marks of its selection.
  ToolData selected;
  if (record != nullptr || dc == nullptr || pane == nullptr || GetSelectedWnd() != pane || !ReadSelected(selected))
    return;
  const int area = pane->ParseAreaKey(selected.strAreaKey, TRUE);
  CRect rect;
  if (area < 0 || !pane->GetChartRect(&rect, area)) return;
  const bool box = ToolHandleKindOfType(selected.nType) == kToolHandleBox;
  const int points = IsTwoPointType(selected.nType) || box ? 2 : IsOnePointType(selected.nType) ? 1 : 0;
  CPoint at[2];
  for (int i = 0; i < points; ++i) {
    BOOL visible = FALSE;
    if (!StoredToPixel(pane, selected, selected.points[static_cast<size_t>(i)], &at[i], &visible, FALSE) || !visible)
      return;
  }
  CPen pen(PS_SOLID, 1, GetToolColor(pane, kSelectionMarkColor));
  CPen* oldPen = dc->SelectObject(&pen);
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(rect);
  const auto mark = [dc](CPoint c) {
    dc->MoveTo(c.x - kHandleReach, c.y - kHandleReach);
    dc->LineTo(c.x + kHandleReach, c.y - kHandleReach);
    dc->LineTo(c.x + kHandleReach, c.y + kHandleReach);
    dc->LineTo(c.x - kHandleReach, c.y + kHandleReach);
    dc->LineTo(c.x - kHandleReach, c.y - kHandleReach);
  };
  if (box) {
    // A box figure: its diagonal, its eight handles and its centre.
    const int left = std::min(at[0].x, at[1].x), right = std::max(at[0].x, at[1].x);
    const int top = std::min(at[0].y, at[1].y), bottom = std::max(at[0].y, at[1].y);
    const int mx = (left + right) / 2, my = (top + bottom) / 2;
    if (selected.nType == kToolTypeComment) {
      // A selected note shows its box, which a stored note does not draw.
      CPen outline(PS_SOLID, 1, GetToolColor(pane, kToolNoteOutlineColor));
      CBrush hollow;
      hollow.CreateHollowBrush();
      dc->SelectObject(&outline);
      CBrush* oldBrush = dc->SelectObject(&hollow);
      dc->Rectangle(CRect(left, top, right + 1, bottom + 1));
      dc->SelectObject(oldBrush);
      dc->SelectObject(&pen);
    }
    dc->MoveTo(left, top);
    dc->LineTo(right, bottom);
    for (const CPoint& c : {CPoint(left, top), CPoint(mx, top), CPoint(right, top), CPoint(left, my),
                            CPoint(right, my), CPoint(left, bottom), CPoint(mx, bottom), CPoint(right, bottom),
                            CPoint(mx, my)})
      mark(c);
  } else {
    for (int i = 0; i < points; ++i) mark(at[i]);
  }
  dc->RestoreDC(saved);
  dc->SelectObject(oldPen);
}
