/*
 * Draws and hit-tests a dotted box between two points and a fan of rays from the first one. Box
 * gives the frame, RayBox the quadrant the rays may run in and RayDirections their slopes; Draw
 * and HitFigure combine these three in the same way, with ExtendedLineEnds supplying each ray's
 * ends. The order of the two points matters: the fan opens from the first towards the second.
 */
#include "ta/tools/GannTool.h"

#include <algorithm>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {
// The divisors of the rays' slopes, steep ones first.
constexpr int kGannDivisors[] = {8, 4, 3, 2};
}  // namespace

int CGannTool::GetToolType() const { return kToolTypeGann; }

int CGannTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseTwoPoint(pane, message, x, y);
}

int CGannTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return OnKeyTwoPoint(pane, message, wParam, TRUE);
}

std::vector<CPoint> CGannTool::RayDirections(CPoint first, CPoint second) {
  const int dx = second.x - first.x, dy = second.y - first.y;
  std::vector<CPoint> directions;
  // Dividing dx makes a ray steeper, dividing dy below makes it flatter. For dx 80 and dy 40 this
  // gives (10, 40), (20, 40), (26, 40), (40, 40), and the last loop (80, 5), (80, 10), (80, 13),
  // (80, 20). Whole-number division can reach 0: dx 5 over 8 gives a vertical ray.
  for (int d : kGannDivisors) directions.emplace_back(dx / d, dy);
  directions.emplace_back(dx, dy);
  for (int d : kGannDivisors) directions.emplace_back(dx, dy / d);
  return directions;
}

CRect CGannTool::RayBox(CPoint first, CPoint second, const CRect& area) {
  // With an area of 0 to 400 by 0 to 300, first (100, 200) and second (180, 160), the result is
  // left 100, top 0, right 400, bottom 201. The one added keeps the first point's own column or
  // row inside, as a rectangle's right and bottom are exclusive.
  CRect box = area;
  if (first.x < second.x)
    box.left = first.x;
  else
    box.right = first.x + 1;
  if (first.y < second.y)
    box.top = first.y;
  else
    box.bottom = first.y + 1;
  return box;
}

CRect CGannTool::Box(CPoint first, CPoint second) {
  return CRect(std::min(first.x, second.x), std::min(first.y, second.y), std::max(first.x, second.x),
               std::max(first.y, second.y) + 1);
}

void CGannTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  DrawnFigure f;
  if (!PrepareFigure(pane, dc, record, f)) return;
  CBrush hollow;
  // Rectangle fills with the selected brush, so a hollow one is needed to leave the chart visible
  // inside the box.
  hollow.CreateHollowBrush();
  const int saved = dc->SaveDC();
  // Rectangle takes no limits of its own, so the clip holds the box inside the area; RestoreDC
  // lifts it again.
  dc->IntersectClipRect(f.rect);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  CPen* oldPen = dc->SelectObject(&f.dotted);
  CBrush* oldBrush = dc->SelectObject(&hollow);
  dc->Rectangle(Box(f.first, f.second));
  dc->SelectObject(&f.pen);
  const CRect rays = RayBox(f.first, f.second, f.rect);
  if (!rays.IsRectEmpty())
    for (const CPoint& d : RayDirections(f.first, f.second)) {
      // A short, flat move can truncate to (0, 0), which has no direction to extend.
      if (d.x == 0 && d.y == 0) continue;
      CPoint from, to;
      ExtendedLineEnds(f.first, d.x, d.y, rays, from, to);
      DrawSegment(dc, from.x, from.y, to.x, to.y, FALSE, &rays);
    }
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  dc->SetBkMode(oldMode);
  dc->RestoreDC(saved);
}

BOOL CGannTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                          const CRect& areaRect) {
  CPoint first, second;
  if (!EndsToTest(pane, point, record, areaRect, first, second)) return FALSE;
  // The box's one-pixel frame and each ray's band, the rays kept to their box.
  const CRect box = Box(first, second);
  CRect inner = box;
  inner.DeflateRect(1, 1);
  // A point in the box but outside the smaller one lies on the frame. Other points go on to the
  // rays, which also cross the box's interior.
  if (box.PtInRect(point) && !inner.PtInRect(point)) return TRUE;
  const CRect rays = RayBox(first, second, areaRect);
  if (rays.IsRectEmpty() || !rays.PtInRect(point)) return FALSE;
  for (const CPoint& d : RayDirections(first, second)) {
    if (d.x == 0 && d.y == 0) continue;
    CPoint from, to;
    ExtendedLineEnds(first, d.x, d.y, rays, from, to);
    if (PtInSegmentRegion(from.x, from.y, to.x, to.y, point.x, point.y)) return TRUE;
  }
  return FALSE;
}
