#include "platform/ui/WindowFromPoint.h"

#include <QApplication>
#include <QWidget>

#include "platform/ui/WndInternal.h"

HWND WindowFromPoint(CPoint screenPoint) {
  // A control's widget lies inside the frame widget of its window: the first window widget up the chain.
  for (QWidget* w = QApplication::widgetAt(screenPoint.x, screenPoint.y); w != nullptr; w = w->parentWidget()) {
    if (auto* own = dynamic_cast<WndWidget*>(w); own != nullptr && own->Owner() != nullptr)
      return own->Owner()->GetSafeHwnd();
  }
  return nullptr;
}
