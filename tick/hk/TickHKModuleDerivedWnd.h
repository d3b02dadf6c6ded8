#pragma once
// CTickHKModuleDerivedWnd: the related-instruments list as the first page of the Hong Kong page's right tab
// container: no drawing tools, the page as its parent pane, its own background, and the grid one line down so
// the page's frame shows above it.

#include "tick/related/TickDerivedWnd.h"

class CTickHKModuleDerivedWnd : public CTickDerivedWnd {
  DECLARE_DYNCREATE(CTickHKModuleDerivedWnd, CTickDerivedWnd)
  CTickHKModuleDerivedWnd() = default;

  BOOL IsToolUsable(int /*type*/) const override { return FALSE; }
  CWnd* GetParentPane() const override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;
  int GridTop() const override { return 1; }
};
