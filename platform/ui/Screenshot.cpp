#include "platform/ui/Screenshot.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPixmap>

#include "platform/ui/ImageFile.h"
#include "platform/ui/WndInternal.h"

bool RenderToPng(CWnd* wnd, const std::string& path) {
  QWidget* widget = wndlayer::WidgetOf(wnd);
  if (!widget) return false;
  QImage image = widget->grab().toImage();
  // A window's open pop-up menus are windows of their own: they are drawn over it where they show, so the
  // picture is what a person sees.
  if (widget->isWindow()) {
    QPainter painter(&image);
    const QPoint origin = widget->mapToGlobal(QPoint(0, 0));
    for (QWidget* top : QApplication::topLevelWidgets()) {
      auto* menu = qobject_cast<QMenu*>(top);
      if (menu == nullptr || !menu->isVisible()) continue;
      painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - origin, menu->grab());
    }
  }
  return SaveImageFile(image, path, "PNG");
}
