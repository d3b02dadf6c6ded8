/*
 * Changes a top-level window's frame, position and show state through its Qt widget, and hands
 * moving and sizing by the pointer to the window manager. Handles are resolved to widgets first,
 * and a missing widget is answered with FALSE, except that style bits are kept even without one.
 */
#include "platform/ui/WindowFrameStyle.h"

#include <QWidget>
#include <QWindow>

#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

BOOL ModifyWindowStyle(CWnd* wnd, DWORD remove, DWORD add) {
  WndImpl* d = wnd != nullptr ? WndImpl::Of(wnd) : nullptr;
  if (d == nullptr || wnd->GetSafeHwnd() == nullptr) return FALSE;
  // A bit given in both masks ends up set. Child windows keep the new bits too, though only a
  // top-level one changes its frame.
  d->style = (d->style & ~remove) | add;
  QWidget* widget = d->widget;
  if (widget == nullptr || !widget->isWindow()) return TRUE;
  const bool frameless = (d->style & (WS_CAPTION | WS_THICKFRAME)) == 0;
  // Nothing to change in the frame, so the window is spared being hidden and shown again.
  if (widget->windowFlags().testFlag(Qt::FramelessWindowHint) == frameless) return TRUE;
  // Changing a window's flags hides it: it is shown again in the state it had.
  const bool visible = widget->isVisible();
  const Qt::WindowStates state = widget->windowState();
  widget->setWindowFlag(Qt::FramelessWindowHint, frameless);
  if (visible) {
    widget->setWindowState(state);
    widget->show();
  }
  return TRUE;
}

BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement) {
  CWnd* wnd = CWnd::FromHandle(hwnd);
  QWidget* widget = wndlayer::WidgetOf(wnd);
  if (widget == nullptr || placement == nullptr) return FALSE;
  const CRect& r = placement->rcNormalPosition;
  switch (placement->showCmd) {
    case SW_SHOWMAXIMIZED:
      // The rectangle is set in the normal state, so that it is the one the window returns to when
      // it leaves the maximized state.
      widget->showNormal();
      widget->setGeometry(r.left, r.top, r.Width(), r.Height());
      widget->showMaximized();
      break;
    case SW_SHOWMINIMIZED:
      widget->setGeometry(r.left, r.top, r.Width(), r.Height());
      widget->showMinimized();
      break;
    default:
      widget->showNormal();
      widget->setGeometry(r.left, r.top, r.Width(), r.Height());
      break;
  }
  return TRUE;
}

BOOL BeginWindowDrag(HWND hwnd, UINT hitCode) {
  QWidget* widget = wndlayer::WidgetOf(CWnd::FromHandle(hwnd));
  if (widget == nullptr || !widget->isWindow()) return FALSE;
  QWindow* window = widget->windowHandle();
  // The native window exists only once the widget has been created on the window system.
  if (window == nullptr) return FALSE;
  if (hitCode == HTCAPTION) return window->startSystemMove() ? TRUE : FALSE;
  // A corner combines its two edges: HTTOPLEFT sizes by the top and the left at once.
  Qt::Edges edges;
  switch (hitCode) {
    case HTLEFT: edges = Qt::LeftEdge; break;
    case HTRIGHT: edges = Qt::RightEdge; break;
    case HTTOP: edges = Qt::TopEdge; break;
    case HTBOTTOM: edges = Qt::BottomEdge; break;
    case HTTOPLEFT: edges = Qt::TopEdge | Qt::LeftEdge; break;
    case HTTOPRIGHT: edges = Qt::TopEdge | Qt::RightEdge; break;
    case HTBOTTOMLEFT: edges = Qt::BottomEdge | Qt::LeftEdge; break;
    case HTBOTTOMRIGHT: edges = Qt::BottomEdge | Qt::RightEdge; break;
    default: return FALSE;
  }
  return window->startSystemResize(edges) ? TRUE : FALSE;
}
