#include "ta/objects/InspFrame.h"

#include "platform/ui/DialogBar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowFrameStyle.h"
#include "platform/ui/WindowPlacement.h"

DWORD CInspectFrame::FrameStyle() const { return WS_POPUP; }

void CInspectFrame::OnClose() {
  // The bar's own close: its handler makes the modify tool current and hides it.
  if (CDialogBar* bar = GetBar(); bar != nullptr && bar->GetSafeHwnd() != nullptr) {
    bar->SendMessage(WM_CLOSE, 0, 0);
    return;
  }
  CMiniDockFrameWnd::OnClose();
}

LRESULT CInspectFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCHITTEST) {
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    if (!ScreenToClient(GetSafeHwnd(), &point)) return HTNOWHERE;
    CRect client;
    GetClientRect(&client);
    if (!client.PtInRect(point)) return HTNOWHERE;
    CRect inner = client;
    inner.DeflateRect(kBorder, kBorder);
    // The left, right, top and bottom borders move the frame: it is never sized from them.
    return inner.PtInRect(point) ? HTCLIENT : HTCAPTION;
  }
  return CMiniDockFrameWnd::WindowProc(message, wParam, lParam);
}

void CInspectFrame::OnLButtonDown(UINT flags, CPoint point) {
  CPoint screen = point;
  if (!ClientToScreen(GetSafeHwnd(), &screen) ||
      WindowProc(WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y)) != HTCAPTION) {
    CMiniDockFrameWnd::OnLButtonDown(flags, point);
    return;
  }
  // The window manager runs the move where it can; otherwise the frame follows the pointer while it holds the
  // mouse.
  if (BeginWindowDrag(GetSafeHwnd(), HTCAPTION)) return;
  CRect window;
  GetWindowRect(&window);
  m_moveStart = screen;
  m_moveOrigin = window.TopLeft();
  m_moving = true;
  SetCapture();
}

void CInspectFrame::OnMouseMove(UINT flags, CPoint point) {
  if (!m_moving) {
    CMiniDockFrameWnd::OnMouseMove(flags, point);
    return;
  }
  CPoint screen = point;
  if (!ClientToScreen(GetSafeHwnd(), &screen)) return;
  MoveTo(CPoint(m_moveOrigin.x + screen.x - m_moveStart.x, m_moveOrigin.y + screen.y - m_moveStart.y));
}

void CInspectFrame::OnLButtonUp(UINT flags, CPoint point) {
  if (m_moving) {
    m_moving = false;
    ReleaseCapture();
    return;
  }
  CMiniDockFrameWnd::OnLButtonUp(flags, point);
}
