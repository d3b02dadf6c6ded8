// A dialog control printed as it shows, what WM_PRINT gives a window on Windows: the Qt control renders itself
// without a window background of its own, so a transparent control leaves what the DC already holds around its
// text, as its parent's brush would; the picture is scaled through the DC's own mapping, so a printer's units
// take it as they take everything else.
#include <cstring>
#include <optional>
#include <typeinfo>

#include <QAbstractButton>
#include <QFont>
#include <QList>
#include <QString>
#include <QStyle>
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
constexpr const char* kPrintLook = "vkPrintLook";
constexpr const char* kPrintPicture = "vkPrintPicture";

// Everything one widget of a plain button's tree draws its part of the picture from. Compared as values: the
// look of a pair of radio buttons is read at every paint of the table that holds them, and writing it out as
// text took longer than drawing the kept picture.
struct WidgetLook {
  QRect place;
  unsigned states = 0;  // visible, enabled, focus, under the mouse, active window, background filled
  qint64 palette = 0;
  const QStyle* style = nullptr;
  int direction = 0;
  QFont font;
  QString styleSheet;
  bool button = false;
  bool checked = false;
  bool down = false;
  qint64 icon = 0;
  QString text;
  bool operator==(const WidgetLook&) const = default;
};
using PrintLook = QList<WidgetLook>;

// The look of a plain button's window and the Qt button in it, or none when the tree holds a widget whose look it
// cannot tell (an edit, a list: their contents are not here); such a control is rendered at every print.
std::optional<PrintLook> LookOf(QWidget* widget) {
  QList<QWidget*> widgets = widget->findChildren<QWidget*>();
  widgets.prepend(widget);
  PrintLook look;
  look.reserve(widgets.size());
  for (QWidget* w : widgets) {
    auto* button = qobject_cast<QAbstractButton*>(w);
    if (w != widget && button == nullptr && std::strcmp(w->metaObject()->className(), "QWidget") != 0)
      return std::nullopt;
    WidgetLook& l = look.emplace_back();
    l.place = w->geometry();
    unsigned bit = 1;
    for (const bool flag : {w->isVisible(), w->isEnabled(), w->hasFocus(), w->underMouse(), w->isActiveWindow(),
                            w->autoFillBackground()}) {
      if (flag) l.states |= bit;
      bit <<= 1;
    }
    l.palette = static_cast<qint64>(w->palette().cacheKey());
    l.style = w->style();
    l.direction = static_cast<int>(w->layoutDirection());
    l.font = w->font();
    l.styleSheet = w->styleSheet();
    if (button == nullptr) continue;
    l.button = true;
    l.checked = button->isChecked();
    l.down = button->isDown();
    l.icon = static_cast<qint64>(button->icon().cacheKey());
    l.text = button->text();
  }
  return look;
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
  const std::optional<PrintLook> look = typeid(*this) == typeid(CButton) ? LookOf(widget) : std::nullopt;
  QImage picture;
  if (look) {
    const QVariant kept = widget->property(kPrintLook);
    if (kept.canConvert<PrintLook>() && kept.value<PrintLook>() == *look)
      picture = widget->property(kPrintPicture).value<QImage>();
  }
  if (picture.size() != QSize(client.Width(), client.Height())) {
    picture = QImage(client.Width(), client.Height(), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    widget->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    if (look) {
      widget->setProperty(kPrintLook, QVariant::fromValue(*look));
      widget->setProperty(kPrintPicture, picture);
    }
  }
  QPainter* painter = DCPainter(dc->Impl());
  // The layer logs nothing of its own: a caller whose print fails logs it.
  if (painter == nullptr) return FALSE;
  painter->drawImage(QRect(dx, dy, client.Width() * scale, client.Height() * scale), picture);
  return TRUE;
}
