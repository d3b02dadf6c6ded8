/*
 * Routes the list's parent lookup, background and messages through the shared hktabpage helpers;
 * messages that the helper declines go on to CTickDerivedWnd.
 */
#include "tick/hk/TickHKModuleDerivedWnd.h"

#include "tick/hk/HKTabPageRules.h"

CWnd* CTickHKModuleDerivedWnd::GetParentPane() const { return hktabpage::ParentPane(*this); }

void CTickHKModuleDerivedWnd::OnDraw(CDC* dc) { hktabpage::PaintBackground(*this, dc); }

LRESULT CTickHKModuleDerivedWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  LRESULT result = 0;
  if (hktabpage::WindowProc(*this, message, wParam, lParam, result)) return result;
  return CTickDerivedWnd::WindowProc(message, wParam, lParam);
}
