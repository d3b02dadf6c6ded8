/*
 * Maps Win32 cursor handles onto Qt cursors and keeps the state Win32 holds globally: the current
 * cursor, the capture and mouse windows, and the clip rectangle. A handle is a number in pointer
 * form, got from one of the two load functions and turned back into a Qt cursor by SetCursor,
 * which puts it on a widget. GetWindowCursor goes the other way, from widget to handle. The window
 * layer reports capture and mouse windows and clamps mouse points through the wndlayer functions.
 */
#include "platform/ui/Cursor.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QRect>
#include <QScreen>
#include <QVariant>
#include <QWidget>

#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"

#include "platform/ui/WndInternal.h"

namespace {

struct Shape {
  int id;
  Qt::CursorShape shape;
};

constexpr Shape kShapes[] = {
    {IDC_ARROW, Qt::ArrowCursor},     {IDC_IBEAM, Qt::IBeamCursor},     {IDC_WAIT, Qt::WaitCursor},
    {IDC_CROSS, Qt::CrossCursor},     {IDC_SIZEWE, Qt::SizeHorCursor},  {IDC_SIZENS, Qt::SizeVerCursor},
    {IDC_NO, Qt::ForbiddenCursor},    {IDC_HAND, Qt::PointingHandCursor}, {IDC_SIZENWSE, Qt::SizeFDiagCursor},
    {IDC_SIZENESW, Qt::SizeBDiagCursor}, {IDC_SIZEALL, Qt::SizeAllCursor},
};

// Handles of resource cursors: this base plus the resource id, far above the system cursors' ids.
constexpr int kResourceCursorBase = 0x100000;
// The widget property naming the resource cursor a widget shows.
constexpr const char* kCursorProperty = "vkResourceCursor";
// The resource cursors loaded so far, by id (the user-interface thread alone touches them).
std::map<int, QCursor>& ResourceCursors() {
  // Allocated once and never freed, so no QCursor is destroyed during static destruction, when the
  // Qt application may already be gone.
  static auto* cursors = new std::map<int, QCursor>;
  return *cursors;
}

std::string& CursorFolder() {
  static auto* folder = new std::string;
  return *folder;
}

HWND g_capture = nullptr;
HWND g_mouse = nullptr;
HCURSOR g_cursor = nullptr;

// The handle carries the id itself and points at nothing; it must never be dereferenced.
HCURSOR FromId(int id) { return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(id)); }
int ToId(HCURSOR cursor) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(cursor)); }

QWidget* WidgetOf(HWND hwnd) {
  CWnd* wnd = CWnd::FromHandle(hwnd);
  return wnd != nullptr ? WndImpl::Of(wnd)->widget : nullptr;
}

// The cursor clip in screen pixels, right and bottom exclusive (user-interface thread only).
std::optional<QRect> g_cursorClip;

// Needs a clip that is not empty, since std::clamp requires its low bound not to exceed the high
// one; ClipCursor refuses empty rectangles for this.
QPoint ClampInto(const QRect& clip, QPoint point) {
  return QPoint(std::clamp(point.x(), clip.left(), clip.right()), std::clamp(point.y(), clip.top(), clip.bottom()));
}

}  // namespace

namespace wndlayer {
QPoint ClampToCursorClip(QPoint global) { return g_cursorClip ? ClampInto(*g_cursorClip, global) : global; }
void SetCaptureWindow(HWND hwnd) { g_capture = hwnd; }
HWND CaptureWindow() { return g_capture; }
void SetMouseWindow(HWND hwnd) { g_mouse = hwnd; }
}  // namespace wndlayer

HCURSOR LoadCursor(HINSTANCE instance, int id) {
  if (instance != nullptr) return nullptr;
  for (const Shape& s : kShapes)
    if (s.id == id) return FromId(id);
  return nullptr;
}

void SetCursorFolder(const std::string& folder) {
  CursorFolder() = folder;
  // Pictures of the former folder are dropped. A resource handle given out earlier is unknown to
  // SetCursor until LoadCursorResource has loaded its id again.
  ResourceCursors().clear();
}

HCURSOR LoadCursorResource(int id) {
  if (id <= 0 || id >= kResourceCursorBase) return nullptr;
  auto& cursors = ResourceCursors();
  // Only a picture that loaded is kept, so an id that failed is tried from disk again at the next
  // call.
  if (cursors.count(id) == 0) {
    const std::string folder = CursorFolder().empty() ? ResolveWinPath(GetInstallFolder(), "res\\cursors") : CursorFolder();
    const std::string path = folder + StrFormat("/%d.png", id);
    QPixmap picture;
    if (!picture.load(QString::fromStdString(path)) || picture.isNull()) return nullptr;
    cursors.emplace(id, QCursor(picture, 0, 0));
  }
  return FromId(kResourceCursorBase + id);
}

HCURSOR SetCursor(HCURSOR cursor) {
  // Stays blank for a null cursor, which is how null hides the pointer.
  QCursor shown(Qt::BlankCursor);
  int resource = 0;
  if (cursor != nullptr) {
    bool known = false;
    for (const Shape& s : kShapes) {
      if (s.id == ToId(cursor)) {
        shown = QCursor(s.shape);
        known = true;
      }
    }
    // Resource 5 has the handle 0x100005 and is found under 5. A system id gives a negative key
    // here, which the map never holds because loading takes positive ids only.
    const auto it = ResourceCursors().find(ToId(cursor) - kResourceCursorBase);
    if (!known && it != ResourceCursors().end()) {
      shown = it->second;
      resource = it->first;
      known = true;
    }
    if (!known) return g_cursor;  // not a cursor of ours: nothing changes
  }
  // The capture window comes first, because it receives the mouse even when the pointer is over
  // another window.
  QWidget* widget = WidgetOf(g_capture);
  if (widget == nullptr) widget = WidgetOf(g_mouse);
  if (widget != nullptr) {
    widget->setCursor(shown);
    // Written for system cursors too: the 0 clears the id a resource cursor left behind, which
    // GetWindowCursor would otherwise still report.
    widget->setProperty(kCursorProperty, resource);
  }
  // The handle is recorded even when no widget could show it.
  return std::exchange(g_cursor, cursor);
}

HCURSOR GetCursor() { return g_cursor; }

HCURSOR GetWindowCursor(HWND hwnd) {
  QWidget* widget = WidgetOf(hwnd);
  // Without this attribute the widget has no cursor of its own and merely shows its parent's.
  if (widget == nullptr || !widget->testAttribute(Qt::WA_SetCursor)) return nullptr;
  // A picture cursor's shape says only that it is a bitmap, so the id comes from the property; a
  // widget that never had the property reads as 0.
  const int resource = widget->property(kCursorProperty).toInt();
  if (resource != 0) return FromId(kResourceCursorBase + resource);
  const Qt::CursorShape shape = widget->cursor().shape();
  for (const Shape& s : kShapes)
    if (s.shape == shape) return FromId(s.id);
  return nullptr;
}

BOOL GetCursorPos(CPoint* point) {
  // The cast also fails for a plain QCoreApplication, which has no pointer to ask about.
  if (point == nullptr || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return FALSE;
  const QPoint at = QCursor::pos();
  *point = CPoint(at.x(), at.y());
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return FALSE;
  QCursor::setPos(wndlayer::ClampToCursorClip(QPoint(x, y)));
  return TRUE;
}

BOOL ClipCursor(const CRect* rect) {
  if (rect == nullptr) {
    g_cursorClip.reset();
    return TRUE;
  }
  // An earlier clip stays in force after a refusal.
  if (rect->IsRectEmpty()) return FALSE;
  // QRect's right and bottom are the last pixels inside.
  g_cursorClip = QRect(QPoint(rect->left, rect->top), QPoint(rect->right - 1, rect->bottom - 1));
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr) {
    const QPoint at = QCursor::pos();
    // A pointer already inside is left where it is. With a clip of 0, 0, 100, 50, one at 120, 20
    // moves to 99, 20.
    if (!g_cursorClip->contains(at)) QCursor::setPos(ClampInto(*g_cursorClip, at));
  }
  return TRUE;
}

BOOL GetClipCursor(CRect* rect) {
  if (rect == nullptr) return FALSE;
  QRect area = g_cursorClip.value_or(QRect());
  if (!g_cursorClip) {
    QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr
                          ? QGuiApplication::primaryScreen() : nullptr;
    if (screen != nullptr) area = screen->virtualGeometry();
  }
  *rect = area.isEmpty() ? CRect() : CRect(area.left(), area.top(), area.right() + 1, area.bottom() + 1);
  return TRUE;
}
