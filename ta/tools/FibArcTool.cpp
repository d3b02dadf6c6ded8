#include "ta/tools/FibArcTool.h"

#include <cmath>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Rgn.h"

namespace {
constexpr double kFibArcRatios[] = {0.382, 0.5, 0.618};
constexpr int kFibArcCount = 3;
// The ring of an arc's hit region reaches this far to each side of it.
constexpr int kFibArcRingPixels = 1;
// The widest pen the ring holds whole.
constexpr int kFibArcRingPen = 3;
}  // namespace

int CFibArcTool::GetToolType() const { return kToolTypeFibArc; }

int CFibArcTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseTwoPoint(pane, message, x, y);
}

int CFibArcTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return OnKeyTwoPoint(pane, message, wParam, TRUE);
}

int CFibArcTool::ArcsOf(CPoint a, CPoint b, ArcSpec (&arcs)[3]) {
  const CPoint l = a.x <= b.x ? a : b;
  const CPoint r = a.x <= b.x ? b : a;
  if (l.x == r.x) return 0;
  const double radius = std::sqrt(double(r.x - l.x) * (r.x - l.x) + double(r.y - l.y) * (r.y - l.y));
  int count = 0;
  for (double k : kFibArcRatios) {
    const double f = k * radius;
    ArcSpec arc;
    arc.box = CRect(static_cast<int>(r.x - f), static_cast<int>(r.y - f), static_cast<int>(r.x + f),
                    static_cast<int>(r.y + f));
    const int fi = static_cast<int>(f);
    if (l.y == r.y) {
      // Over a level base: the left half, from the top down through the left.
      arc.start = CPoint(r.x, r.y - fi);
      arc.end = CPoint(r.x, r.y + fi);
    } else if (l.y < r.y) {
      arc.start = CPoint(r.x + fi, r.y);
      arc.end = CPoint(r.x - fi, r.y);
    } else {
      arc.start = CPoint(r.x - fi, r.y);
      arc.end = CPoint(r.x + fi, r.y);
    }
    if (arc.start == arc.end) continue;
    arcs[count++] = arc;
  }
  return count;
}

BOOL CFibArcTool::MakeArcsRegion(CPoint a, CPoint b, CRgn& region) {
  if (!MakeSegmentRegion(a.x, a.y, b.x, b.y, &region)) return FALSE;
  ArcSpec arcs[kFibArcCount];
  const int count = ArcsOf(a, b, arcs);
  for (int i = 0; i < count; ++i) {
    CRect outer = arcs[i].box, inner = arcs[i].box;
    outer.InflateRect(kFibArcRingPixels, kFibArcRingPixels);
    inner.DeflateRect(kFibArcRingPixels, kFibArcRingPixels);
    CRgn wide, narrow, ring;
    if (!wide.CreateChordRgn(outer, arcs[i].start, arcs[i].end) ||
        !narrow.CreateChordRgn(inner, arcs[i].start, arcs[i].end) ||
        ring.CombineRgn(&wide, &narrow, RGN_DIFF) == RGN_ERROR || region.CombineRgn(&region, &ring, RGN_OR) == RGN_ERROR)
      return FALSE;
  }
  return TRUE;
}

void CFibArcTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  CPoint first, second;
  if (!DrawnEnds(pane, *record, area, rect, first, second)) return;
  ArcSpec arcs[kFibArcCount];
  const int count = ArcsOf(first, second, arcs);
  if (count == 0) return;
  CPen pen;
  MakeRecordPen(pane, *record, pen);
  // The arcs are clipped to their rings, so a wide pen stays on them; a pen the ring holds needs no ring.
  CRgn region, areaRegion;
  if (!areaRegion.CreateRectRgnIndirect(rect)) return;
  if (pen.Width() > kFibArcRingPen) {
    if (!MakeArcsRegion(first, second, region) || region.CombineRgn(&region, &areaRegion, RGN_AND) == RGN_ERROR)
      return;
  } else if (region.CombineRgn(&areaRegion, nullptr, RGN_COPY) == RGN_ERROR) {
    return;
  }
  CPen dotted(PS_DOT, 1, pen.Color());
  CBrush hollow;
  hollow.CreateHollowBrush();
  const int saved = dc->SaveDC();
  dc->SelectClipRgn(&region);
  CPen* oldPen = dc->SelectObject(&dotted);
  CBrush* oldBrush = dc->SelectObject(&hollow);
  DrawSegment(dc, first.x, first.y, second.x, second.y, FALSE, &rect);
  dc->SelectObject(&pen);
  for (int i = 0; i < count; ++i) dc->Arc(arcs[i].box, arcs[i].start, arcs[i].end);
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  dc->RestoreDC(saved);
}

BOOL CFibArcTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                            const CRect& areaRect) {
  CPoint first, second;
  if (!EndsToTest(pane, point, record, areaRect, first, second)) return FALSE;
  if (PtInSegmentRegion(first.x, first.y, second.x, second.y, point.x, point.y)) return TRUE;
  // A ring one pixel to each side of each arc, on the arc's half: measured, not made, as a stored figure is hit
  // far more often than its region would be worth making.
  ArcSpec arcs[kFibArcCount];
  const int count = ArcsOf(first, second, arcs);
  for (int i = 0; i < count; ++i) {
    const ArcSpec& arc = arcs[i];
    const double cx = (arc.box.left + arc.box.right) / 2.0, cy = (arc.box.top + arc.box.bottom) / 2.0;
    const double f = arc.box.Width() / 2.0;
    const double d = std::hypot(point.x - cx, point.y - cy);
    if (d < f - kFibArcRingPixels || d > f + kFibArcRingPixels) continue;
    // The half the arc runs through: left of its centre, above it or below it.
    const bool onHalf = arc.start.x == arc.end.x ? point.x <= cx
                        : arc.start.x > arc.end.x ? point.y <= cy
                                                  : point.y >= cy;
    if (onHalf) return TRUE;
  }
  return FALSE;
}
