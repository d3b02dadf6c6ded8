#include "tick/kwnd/TickKHKModuleWnd.h"

#include "platform/ui/Messages.h"
#include "tick/HKModulePane.h"

CWnd* CTickKHKModuleWnd::GetParentPane() const { return FindPaneAboveHKPage(*this); }

void CTickKHKModuleWnd::OnLButtonDown(UINT flags, CPoint point) {
  if (!OnHKModuleChartPress(*this)) return;
  CTickKWnd::OnLButtonDown(flags, point);
}

void CTickKHKModuleWnd::OnMouseMove(UINT flags, CPoint point) {
  if (HKModuleChartTakesMoves(*this)) CTickKWnd::OnMouseMove(flags, point);
}

LRESULT CTickKHKModuleWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SHOWWINDOW) OnHKModuleChartShown(*this, wParam != 0 ? TRUE : FALSE);
  return CTickKWnd::WindowProc(message, wParam, lParam);
}
