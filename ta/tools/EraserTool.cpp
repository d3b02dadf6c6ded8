/*
 * Deletes the figures under a point, picked by a left click or by the keyboard at the mouse
 * cursor. Both ways end in EraseAt, which finds the chart area and leaves the deletion to the
 * pane. The arrow keys move the real system cursor, so no position is kept here between keys.
 */
#include "ta/tools/EraserTool.h"

#include <algorithm>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"

namespace {
// How far the arrow keys move the cursor: one pixel, three with Ctrl.
constexpr int kEraserStep = 1;
constexpr int kEraserCtrlStep = 3;
constexpr int kEraserWholeChart = -1;
}  // namespace

CEraserTool::CEraserTool() { m_bNeedsCapture = TRUE; }

int CEraserTool::GetKindFlags() const { return static_cast<int>(kToolKindDrawing); }

int CEraserTool::GetToolType() const { return kToolTypeEraser; }

BOOL CEraserTool::Reset() {
  m_bNeedsCapture = TRUE;
  return TRUE;
}

BOOL CEraserTool::EraseAt(CToolPaneBase* pane, CPoint point) {
  const int area = pane->HitTestArea(point, nullptr, FALSE);
  if (area < 0) return FALSE;
  m_nArea = area;
  pane->EraseToolsAt(area, point, FALSE, FALSE);
  return TRUE;
}

int CEraserTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  if (pane == nullptr || message != WM_LBUTTONDOWN) return kToolResultNone;
  return EraseAt(pane, CPoint(x, y)) ? kToolResultHandled : kToolResultNone;
}

int CEraserTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  const UINT key = static_cast<UINT>(wParam);
  // The four arrow codes are consecutive: left, up, right, down.
  const bool arrow = key >= VK_LEFT && key <= VK_DOWN;
  if (pane == nullptr || !(arrow || key == VK_RETURN || key == VK_SPACE)) return kToolResultNone;
  // Enter and Space also send a character message after the key press; it is consumed here so that
  // one press erases once.
  if (message == WM_CHAR) return kToolResultHandled;
  if (message != WM_KEYDOWN) return kToolResultNone;
  CPoint cursor;
  ::GetCursorPos(&cursor);
  ::ScreenToClient(pane->GetSafeHwnd(), &cursor);
  CRect chart;
  // With the cursor outside the chart the key is consumed but does nothing.
  if (!pane->GetChartRect(&chart, kEraserWholeChart) || !chart.PtInRect(cursor)) return kToolResultHandled;
  if (!arrow) {
    EraseAt(pane, cursor);
    return kToolResultHandled;
  }
  const int step = ::GetKeyState(VK_CONTROL) < 0 ? kEraserCtrlStep : kEraserStep;
  cursor.x += key == VK_LEFT ? -step : key == VK_RIGHT ? step : 0;
  cursor.y += key == VK_UP ? -step : key == VK_DOWN ? step : 0;
  // The right and bottom edges are exclusive: with a right edge of 800 the cursor stops at 799,
  // still inside for the next key.
  cursor.x = std::clamp(cursor.x, static_cast<int>(chart.left), static_cast<int>(chart.right) - 1);
  cursor.y = std::clamp(cursor.y, static_cast<int>(chart.top), static_cast<int>(chart.bottom) - 1);
  ::ClientToScreen(pane->GetSafeHwnd(), &cursor);
  ::SetCursorPos(cursor.x, cursor.y);
  return kToolResultHandled;
}
