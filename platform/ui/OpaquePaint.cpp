/*
 * Sets Qt's opaque-paint attribute on the window's widget, unless it is already set.
 */
#include "platform/ui/OpaquePaint.h"

#include <QWidget>

#include "platform/ui/WndInternal.h"

void SetPaintsEveryPixel(CWnd* wnd) {
  QWidget* widget = wndlayer::WidgetOf(wnd);
  if (widget != nullptr && !widget->testAttribute(Qt::WA_OpaquePaintEvent)) widget->setAttribute(Qt::WA_OpaquePaintEvent);
}
