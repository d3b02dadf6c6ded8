// The mouse of the chart windows that show one area (the point-and-figure and three-line-break charts): what
// the title, the alert marks, the inspector, the lent edit bar and the drawing tools make of it.
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "platform/ui/MouseTracking.h"
#include "ta/chartwnd/TABaseWnd.h"

BOOL CTABaseWnd::OnPlotMouse(UINT message, WPARAM wParam, LPARAM lParam, const CRect& plot) {
  const CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
  switch (message) {
    case WM_MOUSEMOVE: {
      // The alert marks hear when the mouse leaves the window.
      TRACKMOUSEEVENT track;
      track.dwFlags = TME_LEAVE;
      track.hwndTrack = GetSafeHwnd();
      TrackMouseEvent(&track);
      if (GetKModeData() == nullptr) return TRUE;
      if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnMouseMove(GetSafeHwnd(), point);
      OnTitleHover(point.x, point.y);
      // The drawing tools take the mouse on the grid.
      return OnToolMouse(message, wParam, lParam) ? TRUE : FALSE;
    }
    case WM_LBUTTONDOWN:
      if (GetToolMgr() == nullptr) return TRUE;
      OnTitleSymbolClick(point, FALSE);
      if (!GetAlertRect().IsRectEmpty() && GetAlertRect().PtInRect(point)) {
        if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnClick(GetSafeHwnd(), point);
      }
      break;
    case WM_LBUTTONDBLCLK:
      if (OnTitleSymbolClick(point, TRUE)) return TRUE;
      if (plot.PtInRect(point)) ToggleInspectorFromPlot();
      break;
    case WM_LBUTTONUP:
      // A click ends the hover's wait for the bar; a bar laid over the title goes home.
      if (IsActivePane()) ShowSymbolEditBar(FALSE, FALSE, TRUE, FALSE);
      if (IsEditBarPlaced()) HideSymbolEditBar(0);
      break;
    case WM_MOUSELEAVE:
      if (IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr()) alerts->OnMouseLeave(GetSafeHwnd());
      return FALSE;
    default:
      return FALSE;
  }
  return GetKModeData() != nullptr && OnToolMouse(message, wParam, lParam) ? TRUE : FALSE;
}
