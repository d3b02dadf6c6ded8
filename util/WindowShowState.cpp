/*
 * Reads the state before any restore, so TRUE tells how the window stood when asked, even if it
 * was then brought back.
 */
#include "util/WindowShowState.h"

#include "platform/ui/Wnd.h"
#include "platform/ui/WindowPlacement.h"

BOOL IsWindowShowState(CWnd* window, UINT showCommand, BOOL restore) {
  if (window == nullptr) return FALSE;
  WINDOWPLACEMENT placement;
  if (!GetWindowPlacement(window->GetSafeHwnd(), &placement) || placement.showCmd != showCommand) return FALSE;
  if (restore) window->ShowWindow(SW_RESTORE);
  return TRUE;
}
