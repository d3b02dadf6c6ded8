#pragma once
// CPaneItemWnd: the base of the level and information windows. They keep no values of their own, every value is
// read from the symbol's key at paint time, so a new symbol (or the window shown again) asks for the quote and
// repaints; over a value a host would take the cursor is the hand, and a double click hands the value on.

#include "platform/ui/Rect.h"
#include "tick/PaneChildWnd.h"

class CStockKey;

class CPaneItemWnd : public CPaneChildWnd {
  DECLARE_DYNAMIC(CPaneItemWnd, CPaneChildWnd)

 public:
  void OnSymbolChanged() override;
  void OnActivateChild(int flag) override;

 protected:
  CPaneItemWnd() = default;

  // A price at one of the day's limits takes the limit's back and text colour indices (limit-up where the two limits
  // are one price): TRUE then, FALSE and both left as they are otherwise.
  static bool LimitColours(const CStockKey& key, int price, int& back, int& text);

  void OnLButtonDblClk(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
