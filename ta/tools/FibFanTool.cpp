/*
 * Turns two points into rays that start at the left-hand one, and draws or hit-tests them. RaysOf
 * holds the ray geometry for both jobs: Draw and HitFigure first get the two ends in pixels, then
 * ask it for the rays, so a change there moves the picture and the hit test together.
 * CRateBlockTool runs through the same code and alters the figure only by overriding Ratios,
 * DrawsBaseLine and FlatRay.
 */
#include "ta/tools/FibFanTool.h"

#include <cstdlib>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {
constexpr double kFibFanRatios[] = {0.382, 0.5, 0.618};
// Ratio 0 gives the ray through the right-hand point itself.
constexpr double kRateLineRatios[] = {0, 0.333, 0.666};
}  // namespace

int CFibFanTool::GetToolType() const { return kToolTypeFibFan; }
int CRateBlockTool::GetToolType() const { return kToolTypeRateBlock; }

std::vector<double> CFibFanTool::Ratios() const { return {std::begin(kFibFanRatios), std::end(kFibFanRatios)}; }
std::vector<double> CRateBlockTool::Ratios() const {
  return {std::begin(kRateLineRatios), std::end(kRateLineRatios)};
}

int CFibFanTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseTwoPoint(pane, message, x, y);
}

int CFibFanTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return OnKeyTwoPoint(pane, message, wParam, TRUE);
}

std::vector<CFibFanTool::Ray> CFibFanTool::RaysOf(CPoint a, CPoint b, const CRect& area) const {
  std::vector<Ray> rays;
  const CPoint l = a.x <= b.x ? a : b;
  const CPoint r = a.x <= b.x ? b : a;
  if (l.x == r.x) return rays;
  // Without a height every ratio would give the same ray, so at most one is returned.
  if (l.y == r.y) {
    if (FlatRay()) rays.push_back(Ray{l, CPoint(area.right, l.y)});
    return rays;
  }
  const bool leftAbove = l.y < r.y;
  const int e = std::abs(r.y - l.y);
  for (double k : Ratios()) {
    // The ratio is measured from the right-hand point's row back towards the left-hand one's. With
    // l (100, 100), r (200, 200) and k 0.5, ty is 150.
    const double ty = leftAbove ? r.y - k * e : r.y + k * e;
    const double dx = r.x - l.x, dy = ty - l.y;
    // The ray runs to the bottom edge (or the top) unless it reaches the right edge first.
    const double edgeY = leftAbove ? area.bottom : area.top;
    double t = dy != 0 ? (edgeY - l.y) / dy : 1e18;
    // A negative t means the edge lies behind the start; the right edge then decides alone.
    if (t < 0) t = 1e18;
    // dx is above 0 here, as equal columns returned early. In the example, with the area's right
    // at 400 and bottom at 300, the bottom is reached at t 4 and the right edge at t 3, so the ray
    // ends at (400, 250).
    const double tRight = (area.right - l.x) / dx;
    if (tRight < t) t = tRight;
    rays.push_back(Ray{l, CPoint(static_cast<int>(l.x + dx * t), static_cast<int>(l.y + dy * t))});
  }
  return rays;
}

void CFibFanTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  CPoint first, second;
  if (!DrawnEnds(pane, *record, area, rect, first, second) || first.x == second.x) return;
  CPen pen;
  MakeRecordPen(pane, *record, pen);
  CPen* old = dc->SelectObject(&pen);
  if (DrawsBaseLine()) {
    CPen dotted(PS_DOT, 1, pen.Color());
    dc->SelectObject(&dotted);
    DrawSegment(dc, first.x, first.y, second.x, second.y, FALSE, &rect);
    // The dotted pen goes out of scope with this block, so it must leave the DC first.
    dc->SelectObject(&pen);
  }
  for (const Ray& ray : RaysOf(first, second, rect)) DrawSegment(dc, ray.from.x, ray.from.y, ray.to.x, ray.to.y, FALSE, &rect);
  dc->SelectObject(old);
}

BOOL CFibFanTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                            const CRect& areaRect) {
  CPoint first, second;
  if (!EndsToTest(pane, point, record, areaRect, first, second)) return FALSE;
  // The union of the segment's band and each ray's, tested band by band.
  if (PtInSegmentRegion(first.x, first.y, second.x, second.y, point.x, point.y)) return TRUE;
  for (const Ray& ray : RaysOf(first, second, areaRect))
    if (PtInSegmentRegion(ray.from.x, ray.from.y, ray.to.x, ray.to.y, point.x, point.y)) return TRUE;
  return FALSE;
}
