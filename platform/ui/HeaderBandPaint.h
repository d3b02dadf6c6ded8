#pragma once
// The upper row of a two-row header (inside platform/ui only, on Qt): a band's caption laid over the whole run
// of its columns. Every column of the band paints its own part of it, so the parts join whatever is repainted.

#include <QHeaderView>
#include <QRect>
#include <QString>
#include <QStyleOptionHeader>

class QPainter;

// option: the header's own style option (its initStyleOption); section: the column's rectangle of both rows.
void PaintHeaderBandCaption(const QHeaderView& view, QPainter* painter, QStyleOptionHeader option,
                            const QRect& section, int logical, int firstColumn, int lastColumn,
                            const QString& caption, Qt::Alignment alignment);
