#include "platform/ui/WindowPixels.h"

#include <QBackingStore>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/WndInternal.h"

BOOL CopyWindowPixels(CWnd* wnd, CBitmap* out) {
  QWidget* widget = wndlayer::WidgetOf(wnd);
  if (widget == nullptr || out == nullptr || !widget->isVisible()) return FALSE;
  QWidget* top = widget->window();
  QBackingStore* store = top->backingStore();
  // The top-level window's picture, in which every child window keeps its pixels at its place: an image on most
  // window systems, a pixmap on some.
  QPaintDevice* device = store != nullptr ? store->paintDevice() : nullptr;
  QImage held;
  // Told apart by the device's own type: the classes' run-time types are not all exported.
  if (device != nullptr && device->devType() == QInternal::Image)
    held = *static_cast<const QImage*>(device);
  else if (device != nullptr && device->devType() == QInternal::Pixmap)
    held = static_cast<const QPixmap*>(device)->toImage();
  const QImage* picture = held.isNull() ? nullptr : &held;
  if (picture == nullptr) return FALSE;
  const qreal ratio = picture->devicePixelRatio();
  const QPoint at = widget->mapTo(top, QPoint(0, 0)) * ratio;
  const QRect area(at, widget->size() * ratio);
  if (!out->Impl()) return FALSE;
  if (out->Impl()->selectedInto) out->Impl()->selectedInto->Impl()->EndBitmapPainter();
  out->Impl()->image = picture->copy(area).convertToFormat(QImage::Format_RGB32);
  out->Impl()->image.setDevicePixelRatio(1);
  return TRUE;
}
