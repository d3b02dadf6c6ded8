/*
 * Paints scroll bars in the classic Windows look and leaves the other complex controls to the base
 * style. drawComplexControl paints from back to front: the track, a pressed page area, the two
 * arrow buttons and last the handle. Buttons and handle share DrawFace, and the colours come from
 * the system colour table through Sys.
 */
#include "platform/ui/PlainScrollBarStyle.h"

#include <algorithm>

#include <QPainter>
#include <QStyleOptionSlider>

#include "platform/ui/DCInternal.h"
#include "platform/ui/SysColor.h"

namespace {

QColor Sys(int index) { return ToQColor(GetSysColor(index)); }

// A button face with Windows' raised edge (light top and left, shadow bottom and right), or its pressed look
// (a shadow frame around the face).
void DrawFace(QPainter* painter, const QRect& r, bool pressed) {
  // A part with no area is skipped, as the edge lines below have a fixed thickness of one pixel.
  if (r.width() <= 0 || r.height() <= 0) return;
  painter->fillRect(r, Sys(COLOR_BTNFACE));
  if (pressed) {
    const QColor shadow = Sys(COLOR_BTNSHADOW);
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), shadow);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), shadow);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), shadow);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), shadow);
    return;
  }
  const QColor light = Sys(COLOR_BTNHIGHLIGHT);
  const QColor shadow = Sys(COLOR_BTNSHADOW);
  const QColor dark = Sys(COLOR_3DDKSHADOW);
  // The light lines stop one pixel short, leaving the top right and bottom left corners to the
  // dark lines.
  painter->fillRect(QRect(r.left(), r.top(), r.width() - 1, 1), light);
  painter->fillRect(QRect(r.left(), r.top(), 1, r.height() - 1), light);
  painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), dark);
  painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), dark);
  // The inner shadow needs room between the outer lines; at 2 pixels or less it would cover them.
  if (r.width() > 2 && r.height() > 2) {
    painter->fillRect(QRect(r.left() + 1, r.bottom() - 1, r.width() - 2, 1), shadow);
    painter->fillRect(QRect(r.right() - 1, r.top() + 1, 1, r.height() - 2), shadow);
  }
}

// A solid triangle pointing up, down, left or right in the middle of r, drawn line by line.
void DrawArrow(QPainter* painter, const QRect& r, Qt::ArrowType arrow, const QColor& color, bool pressed) {
  // A 16 x 16 button gives 4 lines: pointing up they are 1, 3, 5 and 7 pixels wide, pointing down
  // 7, 5, 3 and 1. At least 2 lines keep the direction visible on a tiny button.
  const int size = std::max(std::min(r.width(), r.height()) / 4, 2);
  // A pressed arrow moves one pixel right and down with its button.
  const QPoint c = r.center() + (pressed ? QPoint(1, 1) : QPoint(0, 0));
  for (int i = 0; i < size; ++i) {
    const int half = arrow == Qt::UpArrow || arrow == Qt::LeftArrow ? i : size - 1 - i;
    if (arrow == Qt::UpArrow || arrow == Qt::DownArrow)
      painter->fillRect(QRect(c.x() - half, c.y() - size / 2 + i, 2 * half + 1, 1), color);
    else
      painter->fillRect(QRect(c.x() - size / 2 + i, c.y() - half, 1, 2 * half + 1), color);
  }
}

}  // namespace

void PlainScrollBarStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                             QPainter* painter, const QWidget* widget) const {
  const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
  // The cast gives null when the option is not a slider's, and the base style then draws it.
  if (control != CC_ScrollBar || bar == nullptr) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  const bool vertical = bar->orientation == Qt::Vertical;
  const bool enabled = (bar->state & State_Enabled) != 0;
  const auto part = [&](SubControl sub) { return subControlRect(CC_ScrollBar, bar, sub, widget); };
  const auto pressed = [&](SubControl sub) {
    // The sunken state belongs to the whole bar, so the active part must be checked too; otherwise
    // both arrows would look pressed at once.
    return (bar->activeSubControls & sub) != 0 && (bar->state & State_Sunken) != 0;
  };
  painter->fillRect(bar->rect, Sys(COLOR_3DLIGHT));
  for (SubControl page : {SC_ScrollBarSubPage, SC_ScrollBarAddPage})
    if (pressed(page)) painter->fillRect(part(page), Sys(COLOR_BTNSHADOW));
  const QColor glyph = Sys(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const struct {
    SubControl sub;
    Qt::ArrowType arrow;
  } lines[] = {{SC_ScrollBarSubLine, vertical ? Qt::UpArrow : Qt::LeftArrow},
               {SC_ScrollBarAddLine, vertical ? Qt::DownArrow : Qt::RightArrow}};
  for (const auto& line : lines) {
    const QRect r = part(line.sub);
    DrawFace(painter, r, pressed(line.sub));
    DrawArrow(painter, r, line.arrow, glyph, pressed(line.sub));
  }
  // No handle while the whole range is in view.
  if (enabled && bar->maximum > bar->minimum) DrawFace(painter, part(SC_ScrollBarSlider), false);
}
