/*
 * Turns the caller's option, a copy of its own, into one wide header section, has the widget style
 * draw it, and lets through just the upper half of the column being painted.
 */
#include "platform/ui/HeaderBandPaint.h"

#include <algorithm>

#include <QPainter>
#include <QStyle>

void PaintHeaderBandCaption(const QHeaderView& view, QPainter* painter, QStyleOptionHeader option,
                            const QRect& section, int logical, int firstColumn, int lastColumn,
                            const QString& caption, Qt::Alignment alignment) {
  int left = -1;
  int right = -1;
  for (int c = firstColumn; c <= lastColumn && c < view.count(); ++c) {
    if (view.isSectionHidden(c)) continue;
    const int x = view.sectionViewportPosition(c);
    left = left < 0 ? x : std::min(left, x);
    right = std::max(right, x + view.sectionSize(c));
  }
  if (left < 0) return;
  // Rounds down: a section 41 high gives the caption 20 and leaves 21 below it.
  const int upper = section.height() / 2;
  option.rect = QRect(left, section.top(), right - left, upper);
  option.section = logical;
  option.text = caption;
  option.textAlignment = alignment;
  option.position = QStyleOptionHeader::Middle;
  option.sortIndicator = QStyleOptionHeader::None;
  painter->save();
  // Intersecting keeps a narrower clip the painter already has, and restore() brings that one back
  // afterwards.
  painter->setClipRect(QRect(section.left(), section.top(), section.width(), upper), Qt::IntersectClip);
  view.style()->drawControl(QStyle::CE_Header, &option, painter, &view);
  painter->restore();
}
