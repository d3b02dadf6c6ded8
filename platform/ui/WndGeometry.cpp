// Where windows are and how big. GetWindowRect reports a top-level window's outer rectangle, frame included, and
// GetClientRect the area inside the frame, as on Windows. CreateEx and MoveWindow put a top-level window's frame
// at the rectangle's top-left corner and give its client area the rectangle's size: the window manager draws the
// frame only after the window shows, so its extents cannot be taken off a size beforehand, while Qt places a
// frame where a window is moved (move() counts the frame; setGeometry() would put the client area there and the
// title bar above it). A place kept as frame corner and client size so comes back exactly, whatever the frame.

#include <algorithm>
#include <optional>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "platform/ui/Wnd.h"
#include "platform/ui/WndInternal.h"

namespace {

// What the frame adds to a client area's width and height.
struct FrameSize {
  int cx = 0;
  int cy = 0;
};

// The frame the last framed window showed: the guess for a window not shown yet, as one window manager draws
// the same frame around a program's windows. User-interface thread only.
FrameSize& FrameGuess() {
  static FrameSize guess;
  return guess;
}

bool IsFrameless(const QWidget* w) {
  const Qt::WindowType type = w->windowType();
  return w->windowFlags().testFlag(Qt::FramelessWindowHint) || type == Qt::Popup || type == Qt::ToolTip;
}

// The window's own frame: none for a frameless window; a framed one's only once it shows and the window system
// told it.
std::optional<FrameSize> OwnFrame(const QWidget* w) {
  if (IsFrameless(w)) return FrameSize{};
  if (!w->isVisible()) return std::nullopt;
  const QSize outer = w->frameGeometry().size();
  const FrameSize frame{outer.width() - w->width(), outer.height() - w->height()};
  if (frame.cx == 0 && frame.cy == 0) return std::nullopt;
  return frame;
}

CRect ToRect(const QRect& r) { return CRect(r.x(), r.y(), r.x() + r.width(), r.y() + r.height()); }

// The work area of the screen under the point, of the primary screen without a point or off every screen.
CRect WorkArea(const std::optional<CPoint>& point) {
  QScreen* screen = point ? QGuiApplication::screenAt(QPoint(point->x, point->y)) : nullptr;
  if (screen == nullptr) screen = QGuiApplication::primaryScreen();
  return screen != nullptr ? ToRect(screen->availableGeometry()) : CRect();
}

}  // namespace

namespace wndlayer {

void PlaceWindow(CWnd* wnd, const CRect& rect) {
  WndImpl* d = WndImpl::Of(wnd);
  QWidget* w = d->widget;
  if (w == nullptr) return;
  // A window moved elsewhere was placed; one only resized where it is (a dialog fitting itself to its
  // contents) still opens centred.
  if (w->pos() != QPoint(rect.left, rect.top)) {
    d->centreOnShow = false;
    d->recentre = false;
  }
  const int width = std::max(rect.Width(), 0);
  const int height = std::max(rect.Height(), 0);
  if (!w->isWindow()) {
    w->setGeometry(rect.left, rect.top, width, height);
    return;
  }
  // Resized first: a setGeometry after the move would no longer count the frame.
  w->resize(width, height);
  w->move(rect.left, rect.top);
}

void CentreOnFirstShow(CWnd* wnd) { WndImpl::Of(wnd)->centreOnShow = true; }

void BeforeShow(CWnd* wnd) {
  WndImpl* d = WndImpl::Of(wnd);
  if (!d->centreOnShow || d->widget == nullptr || !d->widget->isWindow() || d->widget->isVisible()) return;
  d->centreOnShow = false;
  wnd->CenterWindow();
}

void NoteTopLevelGeometry(CWnd* wnd) {
  WndImpl* d = WndImpl::Of(wnd);
  QWidget* w = d->widget;
  if (w == nullptr || !w->isWindow() || IsFrameless(w)) return;
  const std::optional<FrameSize> own = OwnFrame(w);
  if (!own) return;
  FrameGuess() = *own;
  if (d->recentre) {
    d->recentre = false;
    wnd->CenterWindow(CWnd::FromHandle(d->recentreOver));
  }
}

}  // namespace wndlayer

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
  m_impl->rect = CRect(x, y, x + width, y + height);
  wndlayer::PlaceWindow(this, m_impl->rect);
}

void CWnd::MoveWindow(const CRect& rect, BOOL repaint) {
  MoveWindow(rect.left, rect.top, rect.Width(), rect.Height(), repaint);
}

void CWnd::GetClientRect(CRect* rect) const {
  if (!rect) return;
  if (m_impl->widget) {
    *rect = CRect(0, 0, m_impl->widget->width(), m_impl->widget->height());
  } else {
    *rect = CRect(0, 0, m_impl->rect.Width(), m_impl->rect.Height());
  }
}

void CWnd::GetWindowRect(CRect* rect) const {
  if (!rect) return;
  if (m_impl->widget) {
    const QRect g = m_impl->widget->frameGeometry();
    const QPoint topLeft = m_impl->widget->isWindow() ? g.topLeft() : m_impl->widget->mapToGlobal(QPoint(0, 0));
    *rect = CRect(topLeft.x(), topLeft.y(), topLeft.x() + g.width(), topLeft.y() + g.height());
  } else {
    *rect = m_impl->rect;
  }
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
  QWidget* w = m_impl->widget;
  if (!w) return;
  m_impl->centreOnShow = false;
  CWnd* owner = alternateOwner != nullptr ? alternateOwner : m_impl->parent;
  QWidget* over = wndlayer::WidgetOf(owner);
  if (!w->isWindow()) {
    // A child window is centred in its parent's client area.
    if (over == nullptr) return;
    w->move((over->width() - w->width()) / 2, (over->height() - w->height()) / 2);
    return;
  }
  // A top-level window is centred on its owner while the owner shows, else on the work area of the screen, and
  // kept inside that work area; its frame counts, the one it will likely get while it has none yet.
  CRect area;
  const bool ownerShown = over != nullptr && over->isVisible() && !over->window()->isMinimized();
  if (ownerShown) owner->GetWindowRect(&area);
  const CRect work = WorkArea(ownerShown ? std::optional<CPoint>(area.CenterPoint()) : std::nullopt);
  if (!ownerShown) area = work;
  if (area.IsRectEmpty()) return;
  const std::optional<FrameSize> own = OwnFrame(w);
  const FrameSize frame = own ? *own : FrameGuess();
  const int cx = w->width() + frame.cx;
  const int cy = w->height() + frame.cy;
  int x = area.left + (area.Width() - cx) / 2;
  int y = area.top + (area.Height() - cy) / 2;
  if (!work.IsRectEmpty()) {
    x = std::max(std::min(x, work.right - cx), work.left);
    y = std::max(std::min(y, work.bottom - cy), work.top);
  }
  w->move(x, y);
  // Centred with a guessed frame: centred again once the window system tells the window's own.
  m_impl->recentre = !own.has_value();
  m_impl->recentreOver = alternateOwner != nullptr ? alternateOwner->GetSafeHwnd() : nullptr;
}
