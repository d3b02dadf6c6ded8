/*
 * Answers window-management calls made with a handle by acting on the Qt widget behind it:
 * placement, coordinate mapping, stacking, opacity, shape and child windows. Calls about the frame
 * or the whole window refuse child widgets, while mapping and placement accept them. Opacity, mask
 * and the topmost flag are kept by the widget alone, so the getters read them back from there.
 */
#include "platform/ui/WindowPlacement.h"

#include <cmath>

#include <QRegion>
#include <QWidget>

#include "platform/ui/DCInternal.h"
#include "platform/ui/Rgn.h"
#include "platform/ui/WndInternal.h"

namespace {

// Null for an unknown handle as well as for a window that has no widget; callers treat both as
// failure.
QWidget* ScreenWidget(HWND hwnd) {
  CWnd* wnd = CWnd::FromHandle(hwnd);
  return wnd != nullptr ? wndlayer::WidgetOf(wnd) : nullptr;
}

// Moves the point by the offset of the window's client origin on the screen (sign +1 to the screen, -1 back).
BOOL MapPoint(HWND hwnd, CPoint* point, int sign) {
  QWidget* widget = ScreenWidget(hwnd);
  if (widget == nullptr || point == nullptr) return FALSE;
  // With the client origin at (100, 50) on the screen, client point (10, 20) becomes (110, 70),
  // and sign -1 takes it back.
  const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
  point->Offset(sign * origin.x(), sign * origin.y());
  return TRUE;
}

// Only the top-left corner is mapped and the rectangle is moved by the same distance, so its size
// never changes.
BOOL MapRect(HWND hwnd, CRect* rect, int sign) {
  if (rect == nullptr) return FALSE;
  CPoint topLeft = rect->TopLeft();
  if (!MapPoint(hwnd, &topLeft, sign)) return FALSE;
  rect->OffsetRect(topLeft.x - rect->left, topLeft.y - rect->top);
  return TRUE;
}

}  // namespace

BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement) {
  CWnd* wnd = CWnd::FromHandle(hwnd);
  if (wnd == nullptr || placement == nullptr) return FALSE;
  *placement = WINDOWPLACEMENT{};
  QWidget* widget = wndlayer::WidgetOf(wnd);
  // Without a widget there is no show state to ask for: the window counts as normal, at its own
  // rectangle.
  if (widget == nullptr) {
    placement->showCmd = SW_SHOWNORMAL;
    wnd->GetWindowRect(&placement->rcNormalPosition);
    return TRUE;
  }
  const Qt::WindowStates state = widget->windowState();
  // Both flags can be set at once, so the order matters: a maximized window that was minimized
  // reports SW_SHOWMINIMIZED.
  placement->showCmd = (state & Qt::WindowMinimized)   ? SW_SHOWMINIMIZED
                       : (state & Qt::WindowMaximized) ? SW_SHOWMAXIMIZED
                                                       : SW_SHOWNORMAL;
  // Qt keeps a normal geometry for top-level widgets only; a child gives its current one, relative
  // to its parent. An invalid normal geometry falls back to the current one as well.
  const QRect normal = widget->isWindow() ? widget->normalGeometry() : widget->geometry();
  const QRect shown = normal.isValid() ? normal : widget->geometry();
  // The right and bottom edges lie one past the last pixel, unlike QRect's own right() and
  // bottom(): left 10 and width 100 give 110, not 109.
  placement->rcNormalPosition = CRect(shown.left(), shown.top(), shown.left() + shown.width(),
                                      shown.top() + shown.height());
  return TRUE;
}

BOOL ScreenToClient(HWND hwnd, CPoint* point) { return MapPoint(hwnd, point, -1); }
BOOL ClientToScreen(HWND hwnd, CPoint* point) { return MapPoint(hwnd, point, +1); }
BOOL ScreenToClient(HWND hwnd, CRect* rect) { return MapRect(hwnd, rect, -1); }
BOOL ClientToScreen(HWND hwnd, CRect* rect) { return MapRect(hwnd, rect, +1); }

BOOL SetWindowTopMost(HWND hwnd, BOOL topMost) {
  QWidget* widget = ScreenWidget(hwnd);
  if (widget == nullptr || !widget->isWindow()) return FALSE;
  const bool shown = widget->isVisible();
  // Changing a window flag hides the window: show it again as it was.
  widget->setWindowFlag(Qt::WindowStaysOnTopHint, topMost != FALSE);
  if (shown) widget->show();
  return TRUE;
}

// Only the opacity is applied: the colour key is ignored, and a call without LWA_ALPHA changes
// nothing and returns FALSE. Alpha 255 is opaque, 128 about half.
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF /*key*/, BYTE alpha, DWORD flags) {
  QWidget* widget = ScreenWidget(hwnd);
  if (widget == nullptr || !widget->isWindow() || (flags & LWA_ALPHA) == 0) return FALSE;
  widget->setWindowOpacity(alpha / 255.0);
  return TRUE;
}

BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags) {
  QWidget* widget = ScreenWidget(hwnd);
  if (widget == nullptr || !widget->isWindow()) return FALSE;
  if (key != nullptr) *key = 0;
  // Rounded, since cutting off the fraction could lose a step of the alpha that was set.
  if (alpha != nullptr) *alpha = static_cast<BYTE>(std::lround(widget->windowOpacity() * 255.0));
  if (flags != nullptr) *flags = LWA_ALPHA;
  return TRUE;
}

// A null or empty-handed region takes the mask away, giving the window its full rectangle back.
BOOL SetWindowRgn(HWND hwnd, const CRgn* region, BOOL redraw) {
  QWidget* widget = ScreenWidget(hwnd);
  if (widget == nullptr || !widget->isWindow()) return FALSE;
  if (region == nullptr || region->Impl() == nullptr)
    widget->clearMask();
  else
    widget->setMask(region->Impl()->region);
  if (redraw) widget->update();
  return TRUE;
}

int GetWindowRgn(HWND hwnd, CRgn* region) {
  QWidget* widget = ScreenWidget(hwnd);
  // A window without a mask reports RGN_ERROR, so the caller's region is left untouched.
  if (region == nullptr || widget == nullptr || !widget->isWindow() || widget->mask().isEmpty()) return RGN_ERROR;
  const QRegion shape = widget->mask();
  region->DeleteObject();
  // Gives the region a fresh object whose contents the next line replaces with the mask.
  region->CreateRectRgn(0, 0, 0, 0);
  region->Impl()->region = shape;
  return shape.rectCount() > 1 ? COMPLEXREGION : SIMPLEREGION;
}

BOOL IsWindowTopMost(HWND hwnd) {
  QWidget* widget = ScreenWidget(hwnd);
  return widget != nullptr && widget->isWindow() && widget->windowFlags().testFlag(Qt::WindowStaysOnTopHint)
             ? TRUE
             : FALSE;
}

BOOL BringWindowToTop(HWND hwnd) {
  QWidget* widget = ScreenWidget(hwnd);
  if (widget == nullptr) return FALSE;
  // For a child handle it is the top-level window around it that comes to the front;
  // RaiseChildWindow changes the order among siblings.
  widget->window()->raise();
  return TRUE;
}

BOOL RaiseChildWindow(HWND hwnd) {
  QWidget* widget = ScreenWidget(hwnd);
  if (widget == nullptr || widget->isWindow()) return FALSE;
  widget->raise();
  return TRUE;
}

// Direct children only, as a copy the caller can walk while windows come and go; children without
// a handle are left out.
std::vector<HWND> GetChildWindows(HWND hwnd) {
  std::vector<HWND> kids;
  CWnd* wnd = CWnd::FromHandle(hwnd);
  if (wnd == nullptr) return kids;
  for (CWnd* child : WndImpl::Of(wnd)->children)
    if (child->GetSafeHwnd() != nullptr) kids.push_back(child->GetSafeHwnd());
  return kids;
}

void SendMessageToDescendants(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // The children are taken before any of them is sent to: a message may make or destroy windows.
  for (HWND child : GetChildWindows(hwnd)) {
    // A message to an earlier sibling may have destroyed this one. If the child goes during its
    // own message, the call below finds no children for its handle and ends.
    if (!IsWindow(child)) continue;
    ::SendMessage(child, message, wParam, lParam);
    SendMessageToDescendants(child, message, wParam, lParam);
  }
}
