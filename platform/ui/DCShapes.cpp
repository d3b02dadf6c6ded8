// Lines, outlines and fills of CDC, with GDI's pens, brushes and raster operations.
#include <algorithm>
#include <vector>

#include <QLine>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/WndInternal.h"

QPainter* DCPainter(DCImpl* d);

namespace {

Qt::PenStyle ToQtStyle(int style) {
  switch (style) {
    case PS_DASH: return Qt::DashLine;
    case PS_DOT: return Qt::DotLine;
    case PS_DASHDOT: return Qt::DashDotLine;
    case PS_DASHDOTDOT: return Qt::DashDotDotLine;
    case PS_NULL: return Qt::NoPen;
    default: return Qt::SolidLine;
  }
}

// Makes the painter draw with the DC's pen (with that cap), brush and raster operation. The pen and brush are
// made again only when what they are made from changes.
QPainter* Prepare(DCImpl* d, bool withBrush, Qt::PenCapStyle cap = Qt::FlatCap) {
  QPainter* p = DCPainter(d);
  if (!p) return nullptr;
  const DCImpl::StrokeKey key{d->pen ? d->pen->Color() : 0, d->pen ? d->pen->Width() : 1,
                              d->pen ? d->pen->Style() : PS_SOLID, static_cast<int>(cap)};
  if (d->strokeKey != key) {
    QPen pen(ToQColor(key.color));
    pen.setWidth(key.width);
    pen.setStyle(ToQtStyle(key.style));
    pen.setCapStyle(cap);
    pen.setJoinStyle(Qt::MiterJoin);
    d->strokePen = pen;
    d->strokeKey = key;
  }
  p->setPen(d->strokePen);
  const bool fills = withBrush && (d->brush == nullptr || !d->brush->IsHollow());
  if (fills) {
    const COLORREF color = d->brush ? d->brush->Color() : 0xFFFFFF;
    if (d->fillKey != color) {
      d->fillBrush = QBrush(ToQColor(color));
      d->fillKey = color;
    }
    p->setBrush(d->fillBrush);
  } else {
    p->setBrush(Qt::NoBrush);
  }
  p->setCompositionMode(d->rop2 == R2_XORPEN || d->rop2 == R2_NOTXORPEN ? QPainter::RasterOp_SourceXorDestination
                        : d->rop2 == R2_NOT                             ? QPainter::RasterOp_NotDestination
                                                                        : QPainter::CompositionMode_SourceOver);
  return p;
}

COLORREF PenColor(const DCImpl* d) { return d->pen ? d->pen->Color() : 0; }

// A solid pen of one pixel, copying its colour onto the surface through a mapping that only moves by whole pixels:
// what such a pen strokes along a row or a column is what filling the box of those pixels gives.
bool FillsAsBox(DCImpl* d) {
  if (d->rop2 != R2_COPYPEN || (d->pen && (d->pen->Style() != PS_SOLID || d->pen->Width() > 1))) return false;
  QPainter* p = DCPainter(d);
  if (!p || p->compositionMode() != QPainter::CompositionMode_SourceOver ||
      p->testRenderHint(QPainter::Antialiasing))
    return false;
  const QTransform& t = p->transform();
  return t.type() <= QTransform::TxTranslate && t.dx() == static_cast<int>(t.dx()) &&
         t.dy() == static_cast<int>(t.dy());
}

void Restore(QPainter* p) { p->setCompositionMode(QPainter::CompositionMode_SourceOver); }

QPolygon ToPolygon(const CPoint* points, int count) {
  QPolygon polygon;
  for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
  return polygon;
}

}  // namespace

CPen* CDC::SelectObject(CPen* pen) {
  CPen* old = m_impl->pen;
  m_impl->pen = pen;
  return old;
}

CBrush* CDC::SelectObject(CBrush* brush) {
  CBrush* old = m_impl->brush;
  m_impl->brush = brush;
  return old;
}

int CDC::SetROP2(int mode) {
  int old = m_impl->rop2;
  m_impl->rop2 = mode;
  return old;
}

CPoint CDC::MoveTo(int x, int y) {
  CPoint old(m_impl->position.x(), m_impl->position.y());
  m_impl->position = QPoint(x, y);
  return old;
}

BOOL CDC::LineTo(int x, int y) {
  const QPoint from = m_impl->position;
  m_impl->position = QPoint(x, y);
  // GDI leaves out the end point whatever the direction: draw up to the pixel before it, both ends covered.
  const QPoint to(x, y);
  const QPoint step((to.x() > from.x()) - (to.x() < from.x()), (to.y() > from.y()) - (to.y() < from.y()));
  if (from != to && step.y() == 0 && FillsAsBox(m_impl.get())) {
    // The raster engine blends a stroked line pixel by pixel but fills a row at once: a level or grid line across a
    // chart is a row of pixels, which a solid pen of one pixel covers exactly as the row's box. (A column is filled
    // as a row per pixel, no quicker than the stroke.)
    const QPoint last = to - step;
    const QRect box(QPoint(std::min(from.x(), last.x()), std::min(from.y(), last.y())),
                    QPoint(std::max(from.x(), last.x()), std::max(from.y(), last.y())));
    DCPainter(m_impl.get())->fillRect(box, ToQColor(PenColor(m_impl.get())));
    return TRUE;
  }
  QPainter* p = Prepare(m_impl.get(), false, Qt::SquareCap);
  if (!p) return FALSE;
  if (from != to) {
    if (to - step == from)
      p->drawPoint(from);
    else
      p->drawLine(from, to - step);
  }
  Restore(p);
  return TRUE;
}

BOOL CDC::Polyline(const CPoint* points, int count) {
  if (points == nullptr || count < 2) return FALSE;
  QPainter* p = Prepare(m_impl.get(), false);
  if (!p) return FALSE;
  p->drawPolyline(ToPolygon(points, count));
  Restore(p);
  return TRUE;
}

BOOL CDC::PolyPolyline(const CPoint* points, const DWORD* counts, int polylines) {
  if (points == nullptr || counts == nullptr || polylines <= 0) return FALSE;
  QPainter* p = Prepare(m_impl.get(), false);
  if (!p) return FALSE;
  // The two-point polylines go to the painter in one call: a chart's line of short strokes costs more in the set-up
  // of each call than in its pixels. A single line is stroked as a polyline of two points is.
  std::vector<QLine> lines;
  const CPoint* at = points;
  for (int i = 0; i < polylines; ++i) {
    const int count = static_cast<int>(counts[i]);
    if (count == 2)
      lines.emplace_back(at[0].x, at[0].y, at[1].x, at[1].y);
    else if (count > 2)
      p->drawPolyline(ToPolygon(at, count));
    at += count;
  }
  if (!lines.empty()) p->drawLines(lines.data(), static_cast<int>(lines.size()));
  Restore(p);
  return TRUE;
}

BOOL CDC::Polygon(const CPoint* points, int count) {
  if (points == nullptr || count < 2) return FALSE;
  QPainter* p = Prepare(m_impl.get(), true);
  if (!p) return FALSE;
  p->drawPolygon(ToPolygon(points, count));
  Restore(p);
  return TRUE;
}

BOOL CDC::Rectangle(const CRect& rect) {
  QPainter* p = Prepare(m_impl.get(), true);
  if (!p || rect.IsRectEmpty()) return FALSE;
  // The outline covers left..right-1 and top..bottom-1.
  p->drawRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
  Restore(p);
  return TRUE;
}

BOOL CDC::Ellipse(const CRect& rect) {
  QPainter* p = Prepare(m_impl.get(), true);
  if (!p || rect.IsRectEmpty()) return FALSE;
  p->drawEllipse(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1));
  Restore(p);
  return TRUE;
}

BOOL CDC::Arc(const CRect& rect, CPoint start, CPoint end) {
  QPainter* p = Prepare(m_impl.get(), false);
  if (!p || rect.IsRectEmpty()) return FALSE;
  const EllipseSpan span = ArcSpanOf(rect, start, end);
  p->drawArc(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1), span.start, span.length);
  Restore(p);
  return TRUE;
}

BOOL CDC::Chord(const CRect& rect, CPoint start, CPoint end) {
  QPainter* p = Prepare(m_impl.get(), true);
  if (!p || rect.IsRectEmpty()) return FALSE;
  const EllipseSpan span = ArcSpanOf(rect, start, end);
  p->drawChord(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1), span.start, span.length);
  Restore(p);
  return TRUE;
}

BOOL CDC::RoundRect(const CRect& rect, CPoint corner) {
  QPainter* p = Prepare(m_impl.get(), true);
  if (!p || rect.IsRectEmpty()) return FALSE;
  p->drawRoundedRect(QRect(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1), corner.x / 2.0, corner.y / 2.0);
  Restore(p);
  return TRUE;
}

BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) {
  DCImpl* d = Impl();
  if (rop != PATCOPY && rop != PATINVERT && rop != DSTINVERT) return FALSE;
  const QRect rect = QRect(x, y, width, height).normalized();
  const bool halftone = rop != DSTINVERT && d->brush != nullptr && d->brush->IsHalftone();
  if (d->screen) {
    if (rop == PATCOPY) return FALSE;
    wndlayer::ToggleScreenInversion(rect, halftone);
    return TRUE;
  }
  QPainter* p = DCPainter(d);
  if (p == nullptr) return FALSE;
  const QColor color = rop == DSTINVERT ? QColor(Qt::white) : ToQColor(d->brush ? d->brush->Color() : 0xFFFFFF);
  // The brush's pattern lines up with the device's origin, as GDI aligns it.
  const QPointF origin = p->transform().inverted().map(QPointF(0, 0));
  if (rop == PATCOPY) {
    if (!halftone) {
      p->fillRect(rect, color);
      return TRUE;
    }
    p->fillRect(rect, Qt::black);
  }
  PaintInversion(p, rect, halftone, color, origin);
  return TRUE;
}

CBrush* CDC::GetHalftoneBrush() {
  static CBrush brush = [] {
    CBrush b;
    b.CreateHalftoneBrush();
    return b;
  }();
  return &brush;
}

void CDC::FillRect(const CRect& rect, CBrush* brush) {
  if (brush == nullptr) return;
  FillSolidRect(rect, brush->Color());
}
