#include "pages/modules/NavigationWnd.h"

#include "pages/panes/PaneMessages.h"

BOOL CNavigationWnd::Refresh() {
  const BOOL rebuilt = CNavigationViewWnd::Refresh();
  m_grid.Relayout();
  m_grid.Invalidate(TRUE);
  return rebuilt;
}

LRESULT CNavigationWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    // In a workspace of its own the window takes its colours from the workspace's notice, not the page's.
    case WM_PANE_COLORS_CHANGED_ALT:
      ApplyGridColors(this, m_grid);
      return 0;
    case WM_PANE_COLORS_CHANGED:
      return 0;
    default:
      return CNavigationViewWnd::WindowProc(message, wParam, lParam);
  }
}
