#pragma once
// CRgn: a GDI region, the set of pixels a DC may draw on once the region is selected as its clip region.

#include <memory>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

struct RgnImpl;

// What region calls answer: the kind of region that results, or RGN_ERROR.
constexpr int RGN_ERROR = 0;
constexpr int NULLREGION = 1;
constexpr int SIMPLEREGION = 2;
constexpr int COMPLEXREGION = 3;
// How CombineRgn joins two regions.
constexpr int RGN_AND = 1;
constexpr int RGN_OR = 2;
constexpr int RGN_XOR = 3;
constexpr int RGN_DIFF = 4;
constexpr int RGN_COPY = 5;
// Polygon fill modes.
constexpr int ALTERNATE = 1;
constexpr int WINDING = 2;

class CRgn {
 public:
  CRgn();
  ~CRgn();
  CRgn(const CRgn&) = delete;
  CRgn& operator=(const CRgn&) = delete;

  // A region of the rectangle's pixels (right and bottom exclusive, as for CRect); FALSE when one exists already.
  BOOL CreateRectRgn(int left, int top, int right, int bottom);
  BOOL CreateRectRgnIndirect(const CRect& rect);
  // A region of the ellipse inscribed in the rectangle (right and bottom exclusive, the pixels Ellipse fills); FALSE
  // when one exists already. An empty rectangle gives an empty region.
  BOOL CreateEllipticRgn(int left, int top, int right, int bottom);
  BOOL CreateEllipticRgnIndirect(const CRect& rect) { return CreateEllipticRgn(rect.left, rect.top, rect.right, rect.bottom); }
  // A region of the polygon's inside (ALTERNATE: the even-odd rule; WINDING: every enclosed pixel); FALSE when one
  // exists already or for fewer than three points.
  BOOL CreatePolygonRgn(const CPoint* points, int count, int fillMode);
  // The region a chord fills (CDC::Chord with the same arguments): the part of the rectangle's ellipse from the ray
  // through start counter-clockwise to the ray through end, closed by the line between its ends. FALSE when one
  // exists already; an empty rectangle gives an empty region.
  BOOL CreateChordRgn(const CRect& rect, CPoint start, CPoint end);
  // This region becomes the combination of two others (RGN_COPY takes the first alone); it need not exist before,
  // and it may be one of the two. The kind of region that results, RGN_ERROR when a source was not created or the
  // mode is unknown.
  int CombineRgn(const CRgn* first, const CRgn* second, int mode);
  BOOL DeleteObject();
  bool IsCreated() const;
  // The smallest rectangle holding the region; RGN_ERROR when the region was not created.
  int GetRgnBox(CRect* rect) const;
  BOOL PtInRegion(int x, int y) const;

  RgnImpl* Impl() const { return m_impl.get(); }

 private:
  std::unique_ptr<RgnImpl> m_impl;
};
