// The mapping modes, device capabilities and the few GDI calls printing relies on (3-D frames, ExtTextOut).
#include <cstdlib>
#include <utility>

#include <QFontMetrics>
#include <QPaintDevice>

#include "platform/ui/DC.h"
#include "platform/ui/DCInternal.h"

// Turns the mapping state kept in DCImpl (mode, origins, extents) into the painter's world
// transform, and answers device queries. The setters that accept a change store it, rebalance the
// viewport extent where the mode or an extent changed, then go through Remap, which rebuilds the
// whole transform or, with no painter yet, marks the mapping as pending. Draw3dRect and ExtTextOut
// are built from the DC's own fill, clip and text calls, so they draw in logical units like their
// callers.
QPainter* DCPainter(DCImpl* d);

void DCImpl::ApplyMapping() {
  mapped = true;
  if (painter == nullptr) return;
  // Captured once, before the first setWorldTransform below. Taking it again on a later change
  // would pick up the previous mapping and stack the new one on top of it.
  if (!baseSet) {
    baseTransform = painter->worldTransform();
    baseSet = true;
  }
  QTransform mapping;
  // QTransform applies the step added last to a point first, so these calls read backwards:
  // subtract the window origin, scale, add the viewport origin. With window origin 10, extents 200
  // over 100 and viewport origin 5, x = 30 becomes (30 - 10) * 2 + 5 = 45.
  mapping.translate(viewportOrg.x(), viewportOrg.y());
  if ((mapMode == MM_ANISOTROPIC || mapMode == MM_ISOTROPIC) && windowExt.width() != 0 && windowExt.height() != 0) {
    mapping.scale(static_cast<qreal>(viewportExt.width()) / windowExt.width(),
                  static_cast<qreal>(viewportExt.height()) / windowExt.height());
  }
  mapping.translate(-windowOrg.x(), -windowOrg.y());
  painter->setWorldTransform(mapping * baseTransform);
}

namespace {
// The painter a mapping change applies to; a memory DC's is made when it first draws and takes the mapping then.
void Remap(DCImpl* d) {
  if (d->painter == nullptr) {
    d->mapped = true;
    return;
  }
  d->ApplyMapping();
}

bool UsesExtents(int mode) { return mode == MM_ANISOTROPIC || mode == MM_ISOTROPIC; }

// One scale for both axes: the axis whose viewport-to-window ratio is larger takes the other's ratio.
void MakeIsotropic(DCImpl* d) {
  if (d->mapMode != MM_ISOTROPIC) return;
  const long long wx = std::llabs(d->windowExt.width()), wy = std::llabs(d->windowExt.height());
  const long long vx = std::llabs(d->viewportExt.width()), vy = std::llabs(d->viewportExt.height());
  if (wx == 0 || wy == 0 || vx == 0 || vy == 0) return;
  const int signX = d->viewportExt.width() < 0 ? -1 : 1;
  const int signY = d->viewportExt.height() < 0 ? -1 : 1;
  // Compares vx/wx with vy/wy by cross-multiplying, in 64 bits so the products of two ints fit.
  // Window 100 x 100 with viewport 200 x -50 gives 20000 > 5000, so the width becomes 100 * 50 /
  // 100 = 50 and the height stays -50. The narrowed extent replaces the stored one, and
  // GetViewportExt reports it.
  if (vx * wy > vy * wx) {
    d->viewportExt.setWidth(signX * static_cast<int>(wx * vy / wy));
  } else if (vy * wx > vx * wy) {
    d->viewportExt.setHeight(signY * static_cast<int>(wy * vx / wx));
  }
}
}  // namespace

int CDC::SetMapMode(int mode) {
  // 0 reports an unsupported mode, and the current mapping stays untouched.
  if (mode != MM_TEXT && !UsesExtents(mode)) return 0;
  const int old = std::exchange(m_impl->mapMode, mode);
  MakeIsotropic(m_impl.get());
  Remap(m_impl.get());
  return old;
}

int CDC::GetMapMode() const { return m_impl->mapMode; }

CSize CDC::SetWindowExt(int cx, int cy) {
  // Windows ignores extents outside MM_ANISOTROPIC and MM_ISOTROPIC and refuses a zero one.
  const QSize old = m_impl->windowExt;
  // A refused call still returns the current extent, so the result alone does not tell whether the
  // change took.
  if (!UsesExtents(m_impl->mapMode) || cx == 0 || cy == 0) return CSize(old.width(), old.height());
  m_impl->windowExt = QSize(cx, cy);
  MakeIsotropic(m_impl.get());
  Remap(m_impl.get());
  return CSize(old.width(), old.height());
}

CSize CDC::GetWindowExt() const { return CSize(m_impl->windowExt.width(), m_impl->windowExt.height()); }

CSize CDC::SetViewportExt(int cx, int cy) {
  const QSize old = m_impl->viewportExt;
  // The value returned is the extent as stored, which in MM_ISOTROPIC may already be narrowed from
  // what an earlier call passed.
  if (!UsesExtents(m_impl->mapMode) || cx == 0 || cy == 0) return CSize(old.width(), old.height());
  m_impl->viewportExt = QSize(cx, cy);
  MakeIsotropic(m_impl.get());
  Remap(m_impl.get());
  return CSize(old.width(), old.height());
}

CSize CDC::GetViewportExt() const { return CSize(m_impl->viewportExt.width(), m_impl->viewportExt.height()); }

CPoint CDC::SetViewportOrg(int x, int y) {
  const QPoint old = std::exchange(m_impl->viewportOrg, QPoint(x, y));
  Remap(m_impl.get());
  return CPoint(old.x(), old.y());
}

CPoint CDC::OffsetViewportOrg(int dx, int dy) {
  const QPoint old = m_impl->viewportOrg;
  return SetViewportOrg(old.x() + dx, old.y() + dy);
}

CPoint CDC::GetViewportOrg() const { return CPoint(m_impl->viewportOrg.x(), m_impl->viewportOrg.y()); }

CPoint CDC::SetWindowOrg(int x, int y) {
  const QPoint old = std::exchange(m_impl->windowOrg, QPoint(x, y));
  Remap(m_impl.get());
  return CPoint(old.x(), old.y());
}

CPoint CDC::GetWindowOrg() const { return CPoint(m_impl->windowOrg.x(), m_impl->windowOrg.y()); }

int CDC::GetDeviceCaps(int index) const {
  DCImpl* d = m_impl.get();
  QPainter* p = DCPainter(d);
  const QPaintDevice* device = p != nullptr ? p->device() : nullptr;
  switch (index) {
    case HORZRES:
      if (d->capsHorzRes > 0) return d->capsHorzRes;
      return device != nullptr ? device->width() : 0;
    case VERTRES:
      if (d->capsVertRes > 0) return d->capsVertRes;
      return device != nullptr ? device->height() : 0;
    case NUMCOLORS:
      // Tested against 0 rather than for being positive, because -1 is a valid override here.
      if (d->capsNumColors != 0) return d->capsNumColors;
      if (device == nullptr) return 0;
      return device->depth() > 8 ? -1 : device->colorCount();
    case LOGPIXELSX:
      if (d->capsLogPixels > 0) return d->capsLogPixels;
      return device != nullptr ? device->logicalDpiX() : 0;
    case LOGPIXELSY:
      if (d->capsLogPixels > 0) return d->capsLogPixels;
      return device != nullptr ? device->logicalDpiY() : 0;
    default:
      return 0;
  }
}

void CDC::Draw3dRect(const CRect& rect, COLORREF topLeft, COLORREF bottomRight) {
  const int w = rect.Width();
  const int h = rect.Height();
  // The top and left edges stop one pixel short, leaving the top-right and bottom-left corners to
  // bottomRight. For a 10 x 6 rectangle at the origin, the top edge covers x 0..8 and the right
  // edge column 9.
  FillSolidRect(rect.left, rect.top, w - 1, 1, topLeft);
  FillSolidRect(rect.left, rect.top, 1, h - 1, topLeft);
  FillSolidRect(rect.right - 1, rect.top, 1, h, bottomRight);
  FillSolidRect(rect.left, rect.bottom - 1, w, 1, bottomRight);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, const CRect* rect, const std::string& text) {
  QPainter* p = DCPainter(m_impl.get());
  if (p == nullptr) return FALSE;
  if (rect != nullptr && (options & ETO_OPAQUE)) FillSolidRect(*rect, m_impl->bkColor);
  const bool clip = rect != nullptr && (options & ETO_CLIPPED);
  // Narrowing overwrites the DC's stored clip, so it is saved first; the RestoreDC(-1) below pops
  // it, and without that pair later drawing would stay confined to this rectangle.
  if (clip) SaveDC(), IntersectClipRect(*rect);
  // The rectangle was filled already: the text itself goes on transparently over it.
  const int mode = (options & ETO_OPAQUE) ? SetBkMode(TRANSPARENT) : GetBkMode();
  const BOOL done = TextOut(x, y, text);
  SetBkMode(mode);
  if (clip) RestoreDC(-1);
  return done;
}
