#include "tick/kwnd/TickKHKModuleWnd.h"

#include "platform/ui/Cursor.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/Messages.h"
#include "tick/HKModulePane.h"

CWnd* CTickKHKModuleWnd::GetParentPane() const { return FindPaneAboveHKPage(*this); }

BOOL CTickKHKModuleWnd::IsFrameWithPage() const { return IsHKModuleFrameWithPage(*this); }

void CTickKHKModuleWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (!OnHKModuleChartPress(*this)) return;
  CTickKWnd::OnLButtonDown(flags, point);
}

void CTickKHKModuleWnd::OnMouseMove(UINT flags, CPoint point) {
  if (HKModuleChartTakesMoves(*this)) CTickKWnd::OnMouseMove(flags, point);
}

LRESULT CTickKHKModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWWINDOW) OnHKModuleChartShown(*this, wParam != 0 ? TRUE : FALSE);
  // The frequency button is a button, not part of the chart: a drawing tool's cursor stops at its edge.
  if (message == WM_SETCURSOR && IsOverFreqButton(reinterpret_cast<HWND>(wParam))) {
    SetCursor(LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
  }
  return CTickKWnd::WindowProc(message, wParam, lParam);
}

BOOL CTickKHKModuleWnd::IsOverFreqButton(HWND under) const {
  const CKVIconButton* button = GetFreqButton();
  return button != nullptr && under != nullptr && under == button->GetSafeHwnd() ? TRUE : FALSE;
}
