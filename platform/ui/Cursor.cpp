#include "platform/ui/Cursor.h"

#include <cstdint>
#include <utility>

#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include "platform/ui/WndInternal.h"

namespace {

struct Shape {
  int id;
  Qt::CursorShape shape;
};

constexpr Shape kShapes[] = {
    {IDC_ARROW, Qt::ArrowCursor},     {IDC_IBEAM, Qt::IBeamCursor},     {IDC_WAIT, Qt::WaitCursor},
    {IDC_CROSS, Qt::CrossCursor},     {IDC_SIZEWE, Qt::SizeHorCursor},  {IDC_SIZENS, Qt::SizeVerCursor},
    {IDC_NO, Qt::ForbiddenCursor},    {IDC_HAND, Qt::PointingHandCursor},
};

HWND g_capture = nullptr;
HWND g_mouse = nullptr;
HCURSOR g_cursor = nullptr;

HCURSOR FromId(int id) { return reinterpret_cast<HCURSOR>(static_cast<std::uintptr_t>(id)); }
int ToId(HCURSOR cursor) { return static_cast<int>(reinterpret_cast<std::uintptr_t>(cursor)); }

QWidget* WidgetOf(HWND hwnd) {
  CWnd* wnd = CWnd::FromHandle(hwnd);
  return wnd != nullptr ? WndImpl::Of(wnd)->widget : nullptr;
}

}  // namespace

namespace wndlayer {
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

HCURSOR SetCursor(HCURSOR cursor) {
  Qt::CursorShape shape = Qt::BlankCursor;
  if (cursor != nullptr) {
    bool known = false;
    for (const Shape& s : kShapes) {
      if (s.id == ToId(cursor)) {
        shape = s.shape;
        known = true;
      }
    }
    if (!known) return g_cursor;  // not a cursor of ours: nothing changes
  }
  QWidget* widget = WidgetOf(g_capture);
  if (widget == nullptr) widget = WidgetOf(g_mouse);
  if (widget != nullptr) widget->setCursor(QCursor(shape));
  return std::exchange(g_cursor, cursor);
}

HCURSOR GetCursor() { return g_cursor; }

HCURSOR GetWindowCursor(HWND hwnd) {
  QWidget* widget = WidgetOf(hwnd);
  if (widget == nullptr || !widget->testAttribute(Qt::WA_SetCursor)) return nullptr;
  const Qt::CursorShape shape = widget->cursor().shape();
  for (const Shape& s : kShapes)
    if (s.shape == shape) return FromId(s.id);
  return nullptr;
}

BOOL GetCursorPos(CPoint* point) {
  if (point == nullptr || qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return FALSE;
  const QPoint at = QCursor::pos();
  *point = CPoint(at.x(), at.y());
  return TRUE;
}

BOOL SetCursorPos(int x, int y) {
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) return FALSE;
  QCursor::setPos(x, y);
  return TRUE;
}
