#pragma once
// CNavigationWnd: the navigation page inside a workspace of its own (module 15). It shows its map as the
// navigation page does, takes every symbol the user types (the frame's symbol entry opens over it), and Escape
// takes the user back to the workspace shown before.

#include "pages/modules/NavigationViewWnd.h"

class CNavigationWnd : public CNavigationViewWnd {
  DECLARE_DYNCREATE(CNavigationWnd, CNavigationViewWnd)
  CNavigationWnd() = default;

  // The links filtered again; the grid is laid out afresh and repainted even when they stayed the same.
  BOOL Refresh() override;
  BOOL AcceptsSymbolEntry() override { return TRUE; }
  BOOL ReturnsToPreviousWorkspace() const override { return TRUE; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
