/*
 * Builds Qt regions behind the GDI region calls. A null m_impl means no region was created, which
 * differs from a created region that holds no pixels. The Create calls refuse when m_impl is
 * already set, so a region must be deleted before it is created anew; CombineRgn alone may
 * overwrite one. A chord first has its two rays turned into Qt arc angles by ArcSpanOf, then
 * becomes a polygon.
 */
#include "platform/ui/Rgn.h"

#include <cmath>
#include <numbers>

#include <QPainterPath>
#include <QPolygon>

#include "platform/ui/DCInternal.h"

CRgn::CRgn() = default;
CRgn::~CRgn() = default;

BOOL CRgn::CreateRectRgn(int left, int top, int right, int bottom) {
  if (m_impl) return FALSE;
  m_impl = std::make_unique<RgnImpl>();
  if (right > left && bottom > top) m_impl->region = QRegion(left, top, right - left, bottom - top);
  return TRUE;
}

BOOL CRgn::CreateRectRgnIndirect(const CRect& rect) {
  return CreateRectRgn(rect.left, rect.top, rect.right, rect.bottom);
}

BOOL CRgn::CreateEllipticRgn(int left, int top, int right, int bottom) {
  if (m_impl) return FALSE;
  m_impl = std::make_unique<RgnImpl>();
  if (right > left && bottom > top)
    m_impl->region = QRegion(left, top, right - left, bottom - top, QRegion::Ellipse);
  return TRUE;
}

BOOL CRgn::CreatePolygonRgn(const CPoint* points, int count, int fillMode) {
  if (m_impl || points == nullptr || count < 3) return FALSE;
  QPolygon polygon;
  for (int i = 0; i < count; ++i) polygon << QPoint(points[i].x, points[i].y);
  m_impl = std::make_unique<RgnImpl>();
  m_impl->region = QRegion(polygon, fillMode == WINDING ? Qt::WindingFill : Qt::OddEvenFill);
  return TRUE;
}

namespace {

// Sixteenths of a degree in a turn, Qt's unit of arc angles.
constexpr int kArcTurn = 360 * 16;

// The parametric angle on the ellipse of the point where the ray from its centre through p meets it: GDI aims its
// arcs along rays, Qt along the ellipse's parameter, and the two agree only on a circle.
int EllipseAngleOf(const CRect& rect, CPoint p) {
  const double rx = rect.Width() / 2.0, ry = rect.Height() / 2.0;
  const double cx = rect.left + rx, cy = rect.top + ry;
  if (rx <= 0 || ry <= 0) return 0;
  // Dividing by the radii turns the ray into the parameter, and cy - p.y flips the downward y axis
  // so that angles grow counter-clockwise. In a 200 by 100 box at the origin, p (150, 0) gives
  // atan2(1, 0.5), about 63.4 degrees or 1015 sixteenths, though the ray itself rises at 45.
  const double t = std::atan2((cy - p.y) / ry, (p.x - cx) / rx);
  int angle = static_cast<int>(std::lround(t * 180.0 / std::numbers::pi * 16.0));
  return ((angle % kArcTurn) + kArcTurn) % kArcTurn;
}

}  // namespace

EllipseSpan ArcSpanOf(const CRect& rect, CPoint start, CPoint end) {
  EllipseSpan span;
  span.start = EllipseAngleOf(rect, start);
  // Wraps past zero: from 4320 (270 degrees) to 1440 (90) the difference is -2880, which becomes
  // 2880, a half turn.
  const int length = ((EllipseAngleOf(rect, end) - span.start) % kArcTurn + kArcTurn) % kArcTurn;
  // Rays that meet the ellipse at the same angle mean the whole ellipse, not an empty arc.
  span.length = length == 0 ? kArcTurn : length;
  return span;
}

BOOL CRgn::CreateChordRgn(const CRect& rect, CPoint start, CPoint end) {
  if (m_impl) return FALSE;
  m_impl = std::make_unique<RgnImpl>();
  if (rect.IsRectEmpty()) return TRUE;
  // The same box Chord fills: left..right-1, top..bottom-1.
  const QRectF box(rect.left, rect.top, rect.Width() - 1, rect.Height() - 1);
  const EllipseSpan span = ArcSpanOf(rect, start, end);
  QPainterPath path;
  // Without this move the path would begin at (0, 0) and arcTo would add a line from there.
  path.arcMoveTo(box, span.start / 16.0);
  path.arcTo(box, span.start / 16.0, span.length / 16.0);
  path.closeSubpath();
  m_impl->region = QRegion(path.toFillPolygon().toPolygon(), Qt::OddEvenFill);
  return TRUE;
}

int CRgn::CombineRgn(const CRgn* first, const CRgn* second, int mode) {
  if (first == nullptr || !first->IsCreated()) return RGN_ERROR;
  if (mode != RGN_COPY && (second == nullptr || !second->IsCreated())) return RGN_ERROR;
  // The result is finished before m_impl changes, so this region may be a source and an unknown
  // mode leaves it untouched.
  const QRegion a = first->m_impl->region;
  QRegion result;
  switch (mode) {
    case RGN_AND: result = a.intersected(second->m_impl->region); break;
    case RGN_OR: result = a.united(second->m_impl->region); break;
    case RGN_XOR: result = a.xored(second->m_impl->region); break;
    case RGN_DIFF: result = a.subtracted(second->m_impl->region); break;
    case RGN_COPY: result = a; break;
    default: return RGN_ERROR;
  }
  if (!m_impl) m_impl = std::make_unique<RgnImpl>();
  m_impl->region = result;
  return GetRgnBox(nullptr);
}

BOOL CRgn::DeleteObject() {
  if (!m_impl) return FALSE;
  m_impl.reset();
  return TRUE;
}

bool CRgn::IsCreated() const { return m_impl != nullptr; }

int CRgn::GetRgnBox(CRect* rect) const {
  if (!m_impl) return RGN_ERROR;
  const QRect box = m_impl->region.boundingRect();
  // QRect::right() is one less than left plus width, so the exclusive edge is summed: a rectangle
  // from 10 to 30 reports 30, not 29.
  if (rect) *rect = box.isEmpty() ? CRect() : CRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
  if (m_impl->region.isEmpty()) return NULLREGION;
  return m_impl->region.rectCount() > 1 ? COMPLEXREGION : SIMPLEREGION;
}

BOOL CRgn::PtInRegion(int x, int y) const { return m_impl && m_impl->region.contains(QPoint(x, y)); }
