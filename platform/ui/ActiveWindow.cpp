/*
 * Asks Qt for the active window and returns its owner's handle, or null without an owned
 * WndWidget.
 */
#include "platform/ui/ActiveWindow.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/WndInternal.h"

HWND GetActiveWindow() {
  QWidget* active = QApplication::activeWindow();
  auto* widget = dynamic_cast<WndWidget*>(active);
  if (widget == nullptr || widget->Owner() == nullptr) return nullptr;
  return widget->Owner()->GetSafeHwnd();
}
