// A dialog control printed as it shows, what WM_PRINT gives a window on Windows: the Qt control renders itself
// without a window background of its own, so a transparent control leaves what the DC already holds around its
// text, as its parent's brush would; the picture is scaled through the DC's own mapping, so a printer's units
// take it as they take everything else.
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "platform/ui/DCInternal.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/WndInternal.h"

QPainter* DCPainter(DCImpl* d);

BOOL CDlgControl::Printing(CDC* dc, int scale, int dx, int dy) {
  QWidget* widget = wndlayer::WidgetOf(this);
  if (dc == nullptr || scale < 1 || widget == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return FALSE;
  // The control fills its window once its layout ran; a window printed before the event loop laid it out
  // would print an empty picture.
  if (widget->layout() != nullptr) widget->layout()->activate();
  QImage picture(client.Width(), client.Height(), QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
  QPainter* painter = DCPainter(dc->Impl());
  // The layer logs nothing of its own: a caller whose print fails logs it.
  if (painter == nullptr) return FALSE;
  painter->drawImage(QRect(dx, dy, client.Width() * scale, client.Height() * scale), picture);
  return TRUE;
}
