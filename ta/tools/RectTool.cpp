/*
 * Draws and hit-tests figures held in the box between two corners. One set of colour, drawing and
 * hit code serves both shapes; the ellipse class replaces the small virtual steps that differ:
 * type, default line colour, drawability, painting and region. Mouse and key input goes straight
 * to the base class's two-point handlers. A stored record passes through Draw to DrawRect, which
 * takes its style and colours, while DrawFeedback paints the placing picture by itself.
 */
#include "ta/tools/RectTool.h"

#include <algorithm>

#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {
// The colour-set index a figure's fill takes when it has none, and which a line colour may not be.
constexpr int kShapeBackColor = 0;

// Corners may come in either order, as the second may lie left of or above the first. For example
// (30,5) and (10,20) give left 10, top 5, right 30, bottom 20. PtInRect would find nothing in a
// reversed box.
CRect NormalBox(CPoint a, CPoint b) {
  return CRect(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
}
}  // namespace

int CRectTool::GetToolType() const { return kToolTypeRectangle; }
int CCircleTool::GetToolType() const { return kToolTypeCircle; }
int CRectTool::DefaultLineIndex() const { return kToolRectangleLineColor; }
int CCircleTool::DefaultLineIndex() const { return kToolCircleLineColor; }
bool CRectTool::Drawable(CPoint a, CPoint b) const { return a.x != b.x && a.y != b.y; }
// Corners (10,5) and (10,20) pass here but not in the rectangle's test, which refuses a box
// without width.
bool CCircleTool::Drawable(CPoint a, CPoint b) const { return a != b; }
// GDI leaves out the right and bottom edges: with a one-pixel pen, corners at x 10 and 20 paint
// columns 10 to 19. PtInRect leaves out the same edges.
void CRectTool::DrawShape(CDC* dc, const CRect& box) { dc->Rectangle(box); }
void CCircleTool::DrawShape(CDC* dc, const CRect& box) { dc->Ellipse(box); }
// The rectangle's region is its box.
BOOL CRectTool::PtInShape(const CRect& box, CPoint point) { return box.PtInRect(point) ? TRUE : FALSE; }
BOOL CCircleTool::PtInShape(const CRect& box, CPoint point) {
  // The ellipse inscribed in the box, measured at the pixel's centre: a flat box holds no pixel.
  if (box.Width() <= 0 || box.Height() <= 0) return FALSE;
  const double rx = box.Width() / 2.0, ry = box.Height() / 2.0;
  // Offsets from the centre in units of the radii, so the ellipse becomes the unit circle. In a 10
  // by 10 box at the origin, pixel (0,5) gives -0.9 and 0.1, sum 0.82, inside; pixel (0,0) gives
  // -0.9 twice, sum 1.62, outside.
  const double dx = (point.x + 0.5 - box.left - rx) / rx, dy = (point.y + 0.5 - box.top - ry) / ry;
  return dx * dx + dy * dy <= 1.0 ? TRUE : FALSE;
}

int CRectTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseTwoPoint(pane, message, x, y);
}

int CRectTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return OnKeyTwoPoint(pane, message, wParam, TRUE);
}

void CRectTool::ShapeColors(CToolPaneBase* pane, const ToolData& record, COLORREF& line, COLORREF& fill) {
  // Colour-set entry 0 serves twice: as the fill of a record without one, and as the colour the
  // line is compared with below. The record's own fill is not compared, so a line may match a
  // custom fill.
  const COLORREF back = GetToolColor(pane, kShapeBackColor);
  const COLORREF defaultLine = GetToolColor(pane, DefaultLineIndex());
  fill = record.line.crFill == kToolDefaultColor ? back : record.line.crFill;
  line = record.line.crLine == kToolDefaultColor ? defaultLine : record.line.crLine;
  // A line in the chart's own background colour would not show.
  if (line == back) line = defaultLine;
}

BOOL CRectTool::DrawRect(CToolPaneBase* pane, CDC* dc, CPoint a, CPoint b, const CRect& clip, const ToolData* record) {
  if (pane == nullptr || dc == nullptr || !Drawable(a, b)) return FALSE;
  // Without a record the fill value is never read, because the brush is then hollow.
  COLORREF line = GetToolColor(pane, DefaultLineIndex()), fill = kToolDefaultColor;
  int style = PS_SOLID, width = 1;
  if (record != nullptr) {
    ShapeColors(pane, *record, line, fill);
    style = record->line.nStyle;
    width = record->line.nWidth;
  }
  // The saved state lets RestoreDC lift the clip again, so later drawing on this DC is not cut to
  // this figure's area.
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(clip);
  CPen pen(style, width, line);
  CBrush brush;
  if (record != nullptr)
    brush.CreateSolidBrush(fill);
  else
    brush.CreateHollowBrush();
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&brush);
  DrawShape(dc, NormalBox(a, b));
  // Pen and brush are locals; the old objects go back first so that neither is still selected when
  // it is destroyed.
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  dc->RestoreDC(saved);
  return TRUE;
}

void CRectTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  CPoint first, second;
  // The clip is the area rectangle filled in here; the caller's own clip is ignored.
  if (!DrawnEnds(pane, *record, area, rect, first, second)) return;
  DrawRect(pane, dc, first, second, rect, record);
}

BOOL CRectTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                          const CRect& areaRect) {
  CPoint first, second;
  BOOL anyVisible = FALSE;
  // Drawing is clipped to the area, so the point is tested against it too: a part of the shape
  // beyond the edge takes no hits. Inside, the whole interior counts, not just the outline.
  if (!RecordEnds(pane, record, first, second, anyVisible) || !anyVisible || !areaRect.PtInRect(point))
    return FALSE;
  // A flat box has an empty region: such a figure is drawn (an ellipse of one row) but never hit.
  return PtInShape(NormalBox(first, second), point);
}

BOOL CRectTool::DrawFeedback(CToolPaneBase* pane, ToolData* /*record*/, CDC* dc, int x1, int y1, int x2, int y2,
                             const CRect* area, BOOL /*erase*/, BOOL draw) {
  // The rubber band of both shapes is the outline of their box.
  if (pane == nullptr || dc == nullptr || area == nullptr || !draw || x1 == x2 || y1 == y2) return FALSE;
  const int saved = dc->SaveDC();
  dc->IntersectClipRect(*area);
  CPen pen(PS_SOLID, 1, GetToolColor(pane, DefaultLineIndex()));
  CBrush hollow;
  hollow.CreateHollowBrush();
  CPen* oldPen = dc->SelectObject(&pen);
  CBrush* oldBrush = dc->SelectObject(&hollow);
  dc->Rectangle(NormalBox(CPoint(x1, y1), CPoint(x2, y2)));
  dc->SelectObject(oldBrush);
  dc->SelectObject(oldPen);
  dc->RestoreDC(saved);
  return TRUE;
}

// While dragging, a visible first point is enough; otherwise the second must be visible too. The
// second call refills the flag, so it does not carry over from the first.
BOOL CCircleTool::IsPlaceable(CToolPaneBase* pane, BOOL dragging) {
  CPoint at;
  BOOL visible = FALSE;
  if (!StoredToPixel(pane, m_data, m_data.points[0], &at, &visible, TRUE) || !visible) return FALSE;
  if (dragging) return TRUE;
  return StoredToPixel(pane, m_data, m_data.points[1], &at, &visible, TRUE) && visible ? TRUE : FALSE;
}
