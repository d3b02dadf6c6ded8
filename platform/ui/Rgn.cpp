#include "platform/ui/Rgn.h"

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

BOOL CRgn::DeleteObject() {
  if (!m_impl) return FALSE;
  m_impl.reset();
  return TRUE;
}

bool CRgn::IsCreated() const { return m_impl != nullptr; }

int CRgn::GetRgnBox(CRect* rect) const {
  if (!m_impl) return RGN_ERROR;
  const QRect box = m_impl->region.boundingRect();
  if (rect) *rect = box.isEmpty() ? CRect() : CRect(box.left(), box.top(), box.left() + box.width(), box.top() + box.height());
  if (m_impl->region.isEmpty()) return NULLREGION;
  return m_impl->region.rectCount() > 1 ? COMPLEXREGION : SIMPLEREGION;
}

BOOL CRgn::PtInRegion(int x, int y) const { return m_impl && m_impl->region.contains(QPoint(x, y)); }
