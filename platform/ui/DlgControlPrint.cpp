// A dialog control printed as it shows, what WM_PRINT gives a window on Windows: the Qt control renders itself
// without a window background of its own, so a transparent control leaves what the DC already holds around its
// text, as its parent's brush would; the picture is scaled through the DC's own mapping, so a printer's units
// take it as they take everything else.
#include <cstring>
#include <typeinfo>

#include <QAbstractButton>
#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QLayout>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QVariant>
#include <QWidget>

#include "platform/ui/DCInternal.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/WndInternal.h"

QPainter* DCPainter(DCImpl* d);

namespace {

// The control's picture, kept with what it was rendered from: a table repaints its radio pair at every paint.
constexpr const char* kPrintSignature = "vkPrintSignature";
constexpr const char* kPrintPicture = "vkPrintPicture";

// Everything a plain button's picture is drawn from (its window and the Qt button in it), or empty when the tree
// holds a widget whose look it cannot tell (an edit, a list: their contents are not here); such a control is
// rendered at every print.
QByteArray PrintSignature(QWidget* widget) {
  QByteArray signature;
  QList<QWidget*> widgets = widget->findChildren<QWidget*>();
  widgets.prepend(widget);
  const auto add = [&signature](qint64 value) { signature += QByteArray::number(value) + ','; };
  for (QWidget* w : widgets) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (w != widget && button == nullptr && std::strcmp(w->metaObject()->className(), "QWidget") != 0)
      return QByteArray();
    const QRect place = w->geometry();
    for (const int value : {place.x(), place.y(), place.width(), place.height()}) add(value);
    for (const bool flag : {w->isVisible(), w->isEnabled(), w->hasFocus(), w->underMouse(), w->isActiveWindow(),
                            w->autoFillBackground()})
      add(flag ? 1 : 0);
    add(static_cast<qint64>(w->palette().cacheKey()));
    add(static_cast<qint64>(reinterpret_cast<quintptr>(w->style())));
    add(static_cast<int>(w->layoutDirection()));
    signature += w->font().key().toUtf8() + '|' + w->styleSheet().toUtf8() + '|';
    if (button == nullptr) continue;
    add(button->isChecked() ? 1 : 0);
    add(button->isDown() ? 1 : 0);
    add(static_cast<qint64>(button->icon().cacheKey()));
    signature += button->text().toUtf8() + ';';
  }
  return signature;
}

}  // namespace

BOOL CDlgControl::Printing(CDC* dc, int scale, int dx, int dy) {
  QWidget* widget = wndlayer::WidgetOf(this);
  if (dc == nullptr || scale < 1 || widget == nullptr) return FALSE;
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return FALSE;
  // The control fills its window once its layout ran; a window printed before the event loop laid it out
  // would print an empty picture.
  if (widget->layout() != nullptr) widget->layout()->activate();
  // A class derived from the button may paint its window itself: only the plain button keeps its picture.
  const QByteArray signature = typeid(*this) == typeid(CButton) ? PrintSignature(widget) : QByteArray();
  QImage picture;
  if (!signature.isEmpty() && widget->property(kPrintSignature).toByteArray() == signature)
    picture = widget->property(kPrintPicture).value<QImage>();
  if (picture.size() != QSize(client.Width(), client.Height())) {
    picture = QImage(client.Width(), client.Height(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    if (!signature.isEmpty()) {
      widget->setProperty(kPrintSignature, signature);
      widget->setProperty(kPrintPicture, picture);
    }
  }
  QPainter* painter = DCPainter(dc->Impl());
  // The layer logs nothing of its own: a caller whose print fails logs it.
  if (painter == nullptr) return FALSE;
  painter->drawImage(QRect(dx, dy, client.Width() * scale, client.Height() * scale), picture);
  return TRUE;
}
