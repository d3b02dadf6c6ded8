#include "web/ShortCutBar.h"

#include "ext/ui/UiConstants.h"

LRESULT CShortCutBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HTMLCTRL_SETFOCUS) return OnControlNotice();
  return CShortcutBarCtrl::WindowProc(message, wParam, lParam);
}

LRESULT CShortCutBar::OnControlNotice() {
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_HTMLCTRL_SETFOCUS, 0, 0);
  return 1;
}
