/*
 * Forwards symbol, activation, cursor and double-click events to the shared handling in
 * CPaneChildWnd.
 */
#include "tick/PaneItemWnd.h"

#include "platform/ui/Messages.h"

void CPaneItemWnd::OnSymbolChanged() { ReloadQuoteAndRepaint(); }

void CPaneItemWnd::OnActivateChild(int flag) {
  if (flag != 0) OnSymbolChanged();
}

LRESULT CPaneItemWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_SETCURSOR && SetItemCursor()) return TRUE;
  return CPaneChildWnd::WindowProc(message, wParam, lParam);
}

void CPaneItemWnd::OnLButtonDblClk(UINT flags, CPoint point) {
  // The result is ignored: the base handler runs whether or not a host took the value.
  HandleItemClick(point, FALSE);
  CTickChildWnd::OnLButtonDblClk(flags, point);
}
