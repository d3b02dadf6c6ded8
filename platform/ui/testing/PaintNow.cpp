/*
 * Makes a widget's paint handlers run synchronously by rendering the chosen part into a temporary
 * image.
 */
#include "platform/ui/testing/PaintNow.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include "platform/ui/WndInternal.h"

bool PaintNow(CWnd* wnd, const CRect* rect) {
  QWidget* widget = wndlayer::WidgetOf(wnd);
  if (widget == nullptr || widget->width() <= 0 || widget->height() <= 0) return false;
  const QRect part = rect != nullptr ? QRect(rect->left, rect->top, rect->Width(), rect->Height()) : widget->rect();
  QImage picture(widget->size(), QImage::Format_ARGB32_Premultiplied);
  // The offset keeps the part at its own place in the picture, not at (0, 0).
  widget->render(&picture, part.topLeft(), QRegion(part), QWidget::DrawChildren);
  return true;
}
