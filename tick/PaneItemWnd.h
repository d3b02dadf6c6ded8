#pragma once
// CPaneItemWnd: the base of the level and information windows. They keep no values of their own, every value is
// read from the symbol's key at paint time, so a new symbol (or the window shown again) asks for the quote and
// repaints; over a value a host would take the cursor is the hand, and a double click hands the value on.

#include "platform/ui/Rect.h"
#include "tick/PaneChildWnd.h"

class CPaneItemWnd : public CPaneChildWnd {
  DECLARE_DYNAMIC(CPaneItemWnd, CPaneChildWnd)

 public:
  void OnSymbolChanged() override;
  void OnActivateChild(int flag) override;

 protected:
  CPaneItemWnd() = default;

  void OnLButtonDblClk(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
