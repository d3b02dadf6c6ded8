#include "ta/multichart/MiniZRTickChartWnd.h"

#include "controls/PaneNotifyMessages.h"
#include "ta/multichart/MiniZRViewReload.h"

LRESULT CMiniZRTickChartWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_PANE_RELOAD) {
    ++m_reloads;
    ReloadMiniZRView(*this);
    // The day's ticks again, as a new symbol takes them.
    OnSymbolChanged();
    return 0;
  }
  return CMQTickChartWnd::WindowProc(message, wParam, lParam);
}
