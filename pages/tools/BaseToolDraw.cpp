// CBaseTool's shared drawing and geometry: records to pixels, the line cut by a rectangle, the two-pixel nearness
// test, the hit region of a segment, inverted segments and cross-hairs, value and time labels.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "config/FontRef.h"
#include "config/FontSize.h"
#include "pages/tools/BaseTool.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Rgn.h"

namespace {

// How near a point must be to a line: this many pixels.
constexpr int kNearPixels = 2;
// The font entry the tools' labels are drawn in.
constexpr int kToolLabelFontKind = 1;
// What a label's place is widened by when it is invalidated instead of drawn.
constexpr int kLabelInvalidateMargin = 2;

// Zero counts as positive here; ClipLineToRect has already dealt with a zero dx or dy before it
// asks.
bool SameSign(int a, int b) { return (a < 0) == (b < 0); }

}  // namespace

// Works in two conversions, stored to logical and then logical to pixel, with PlaceOffscreen as
// the fallback. The result and *visible answer different questions: TRUE can come with *visible
// FALSE, so a caller that must not draw off screen has to test both. A null pane or out, or an
// unknown area key, returns before *visible is written.
BOOL CBaseTool::StoredToPixel(CToolPaneBase* pane, const ToolData& record, const ToolPoint& point, CPoint* out,
                              BOOL* visible, BOOL clamp) {
  if (pane == nullptr || out == nullptr) return FALSE;
  const int area = pane->ParseAreaKey(record.strAreaKey, TRUE);
  if (area < 0) return FALSE;
  BOOL shown = FALSE;
  CToolLogicPoint logical;
  BOOL converted = pane->StoredToLogical(area, record.nFreq, point.nDate, point.nTimeKey, point.dPrice, &logical, &shown);
  // The second conversion reuses shown, so what counts in the end is whether the pixel step found
  // the point on screen.
  if (converted) converted = pane->LogicalToPixelEx(area, out, &logical, clamp, &shown);
  if (visible != nullptr) *visible = shown;
  if (converted && shown) return TRUE;
  if (converted && (record.nType == kToolTypeInspector || record.nType == kToolTypeVertical)) return TRUE;
  BOOL placedVisible = FALSE;
  // Reached when a conversion failed, or when the bar is off screen and the type is neither of the
  // two above. It works from the stored point, so it needs no logical point.
  if (pane->PlaceOffscreen(area, &record, &point, out, &placedVisible, clamp)) {
    if (visible != nullptr) *visible = placedVisible;
    return TRUE;
  }
  return FALSE;
}

std::string CBaseTool::FormatPointTime(const ToolData& record, const CToolLogicPoint& point) {
  const int f = record.nFreq;
  // The time is packed as decimal hhmmss: 93105 gives 93105 / 10000 = 9, 931 % 100 = 31 and 93105
  // % 100 = 5, shown as "09:31:05" at frequency 1. The date is unpacked the same way from
  // yyyymmdd.
  const int hours = point.nTime / 10000, minutes = point.nTime / 100 % 100, seconds = point.nTime % 100;
  const int year = point.nDate / 10000, month = point.nDate / 100 % 100, day = point.nDate % 100;
  // Stays empty when no frequency matches; DrawTimeLabel takes an empty label as nothing to draw.
  char text[32] = "";
  if (f == 1)
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes, seconds);
  else if ((f >= 2 && f <= 7) || (f >= 17 && f <= 22))
    std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
  else if (f >= 8 && f <= 13)
    std::snprintf(text, sizeof text, "%02d/%02d", month, day);
  else if (f == 14 || f == 15)
    std::snprintf(text, sizeof text, "%d/%02d", year, month);
  else if (f == 16)
    std::snprintf(text, sizeof text, "%d", year);
  return text;
}

// The line is fixed by (*x2, *y2) and the direction alone. For a level or upright line, the
// coordinate that does not change is left as passed in, so both points must already lie on the
// line there.
void CBaseTool::ClipLineToRect(int* x1, int* y1, int* x2, int* y2, int dx, int dy, int left, int top, int right,
                               int bottom) {
  if (dy == 0) {
    *x1 = left;
    *x2 = right;
    return;
  }
  if (dx == 0) {
    *y1 = top;
    *y2 = bottom;
    return;
  }
  // Heights of the line at the left and right edges, then its x at the top and bottom edges. In
  // the rectangle 0, 0, 100, 50, the line through (50, 25) with direction (1, 1) gives ya = -25,
  // yb = 75, xt = 25, xb = 75.
  const int ya = *y2 + MulDiv(left - *x2, dy, dx);
  const int yb = *y2 + MulDiv(right - *x2, dy, dx);
  const int xt = *x2 + MulDiv(top - *y2, dx, dy);
  const int xb = *x2 + MulDiv(bottom - *y2, dx, dy);
  // With y growing downwards, equal signs mean the line falls to the right, so its left end can
  // leave only through the top and its right end only through the bottom; unequal signs swap the
  // two.
  const bool same = SameSign(dx, dy);
  int ex1 = same ? xt : xb, ey1 = ya;
  int ex2 = same ? xb : xt, ey2 = yb;
  // An end whose height leaves the rectangle is held at its edge; one inside lies on the left or right edge.
  const auto settle = [&](int& x, int& y, int computedX) {
    if (y < top) {
      y = top;
    } else if (y > bottom) {
      y = bottom;
    } else {
      // An end whose height fits sits on a side edge, and its top or bottom crossing lies on or
      // beyond that edge, which tells left from right.
      x = computedX > left ? right : left;
      return;
    }
    x = computedX;
  };
  // In the example above, -25 is held at 0 with x = 25 and 75 at 50 with x = 75, so the line
  // becomes (25, 0) to (75, 50).
  settle(ex1, ey1, ex1);
  settle(ex2, ey2, ex2);
  *x1 = ex1;
  *y1 = ey1;
  *x2 = ex2;
  *y2 = ey2;
}

// Tests a band around the endless line, not a stretch of it: a point far past either end of a
// drawn figure still counts as near, so limiting the extent is up to the caller.
BOOL CBaseTool::NearSegment(int dx, int dy, int x0, int y0, int x, int y) {
  if (std::abs(x - x0) <= kNearPixels && std::abs(y - y0) <= kNearPixels) return TRUE;
  if (dx == 0 && dy == 0) return std::abs(x - x0) <= kNearPixels || std::abs(y - y0) <= kNearPixels ? TRUE : FALSE;
  if (dx == 0) return std::abs(x - x0) <= kNearPixels ? TRUE : FALSE;
  if (dy == 0) return std::abs(y - y0) <= kNearPixels ? TRUE : FALSE;
  int ox = 0, oy = 0;
  // The offset is square to the direction and measures two pixels along the axis the line runs
  // across. For (100, 50), ox = MulDiv(2, -25, 50) = -1 and oy = 2. Splitting on the steeper axis
  // keeps the other part no larger than two.
  if (std::abs(dy) < std::abs(dx)) {
    ox = MulDiv(kNearPixels, -MulDiv(dy, dy, dx), dy);
    oy = kNearPixels;
  } else {
    ox = kNearPixels;
    oy = MulDiv(kNearPixels, -MulDiv(dx, dx, dy), dx);
  }
  // The signed sides of the point against the two lines through (x0, y0) plus and minus the offset.
  const long long side1 = static_cast<long long>(dx) * (y - (y0 + oy)) - static_cast<long long>(dy) * (x - (x0 + ox));
  // Opposite signs put the point between the two lines, and zero puts it on one of them. With
  // direction (100, 50) from (0, 0), the point (10, 7) gives -50 and 450, a hit; (10, 10) gives
  // 250 and 750, a miss. The products are 64-bit so that large directions do not overflow.
  const long long side2 = static_cast<long long>(dx) * (y - (y0 - oy)) - static_cast<long long>(dy) * (x - (x0 - ox));
  return side1 == 0 || side2 == 0 || (side1 < 0) != (side2 < 0) ? TRUE : FALSE;
}

namespace {

// The four corners of a segment's hit region: one pixel to each side across the segment's run.
void SegmentCorners(int x1, int y1, int x2, int y2, CPoint (&corners)[4]) {
  // A flat segment is widened up and down, a steep or exactly diagonal one left and right;
  // widening along its own run would leave the polygon with almost no area.
  if (std::abs(y2 - y1) < std::abs(x2 - x1)) {
    corners[0] = CPoint(x1 - 1, y1 - 1);
    corners[1] = CPoint(x1 - 1, y1 + 1);
    corners[2] = CPoint(x2 + 1, y2 + 1);
    corners[3] = CPoint(x2 + 1, y2 - 1);
  } else {
    corners[0] = CPoint(x1 - 1, y1 + 1);
    corners[1] = CPoint(x1 + 1, y1 + 1);
    corners[2] = CPoint(x2 + 1, y2 - 1);
    corners[3] = CPoint(x2 - 1, y2 - 1);
  }
}

}  // namespace

BOOL CBaseTool::MakeSegmentRegion(int x1, int y1, int x2, int y2, CRgn* region) {
  // An existing region is refused rather than replaced, so a caller reusing the object must delete
  // its region first.
  if (region == nullptr || region->IsCreated()) return FALSE;
  CPoint corners[4];
  SegmentCorners(x1, y1, x2, y2, corners);
  return region->CreatePolygonRgn(corners, 4, ALTERNATE);
}

BOOL CBaseTool::PtInSegmentRegion(int x1, int y1, int x2, int y2, int x, int y) {
  CPoint corners[4];
  SegmentCorners(x1, y1, x2, y2, corners);
  // The even-odd rule at the pixel's own coordinates, where the region's polygon fill samples it.
  const double px = x, py = y;
  bool inside = false;
  for (int i = 0, j = 3; i < 4; j = i++) {
    const CPoint& a = corners[i];
    const CPoint& b = corners[j];
    // The strict comparison on both ends counts a corner shared by two edges once and skips level
    // edges, so the division never meets zero. For the segment (0, 0) to (10, 0), pixel (5, 0)
    // crosses only the right edge at x = 11 and is inside; row -1 is inside too, row 1 is not.
    if ((a.y > py) != (b.y > py) && px < a.x + (py - a.y) * double(b.x - a.x) / double(b.y - a.y)) inside = !inside;
  }
  return inside ? TRUE : FALSE;
}

void CBaseTool::DrawSegment(CDC* dc, int x1, int y1, int x2, int y2, BOOL invert, const CRect* clip) {
  if (dc == nullptr) return;
  // The clip can only be narrowed, so the saved state is what gives the caller its old clip back.
  const int saved = dc->SaveDC();
  if (clip != nullptr) dc->IntersectClipRect(*clip);
  const int oldRop = dc->SetROP2(invert ? R2_NOT : R2_COPYPEN);
  const int oldBk = dc->SetBkMode(TRANSPARENT);
  dc->MoveTo(x1, y1);
  dc->LineTo(x2, y2);
  dc->SetBkMode(oldBk);
  dc->SetROP2(oldRop);
  dc->RestoreDC(saved);
}

// The pixel points and the erase flag are ignored; the picture comes wholly from the record, which
// must therefore be up to date before the call.
BOOL CBaseTool::DrawFeedback(CToolPaneBase* pane, ToolData* record, CDC* dc, int /*x1*/, int /*y1*/, int /*x2*/,
                             int /*y2*/, const CRect* area, BOOL /*erase*/, BOOL draw) {
  if (pane == nullptr || record == nullptr || dc == nullptr || !draw) return FALSE;
  Draw(pane, dc, record, area);
  return TRUE;
}

BOOL CBaseTool::PlacesTwoPoints() const {
  // A box figure (rectangle, circle, note) moves its second corner as a two-point figure moves its second end.
  const int handles = ToolHandleKindOfType(GetToolType());
  return handles == kToolHandleTwoPoints || handles == kToolHandleBox ? TRUE : FALSE;
}

void CBaseTool::Track(CToolPaneBase* pane, CDC* dc, BOOL recordOnly) {
  // Only a figure of this tool under way, on a paint (the chart repaints as the cursor moves).
  if (pane == nullptr || dc == nullptr || recordOnly || !pane->IsToolCapture() || m_data.nType != GetToolType() ||
      m_nArea < 0)
    return;
  CRect area;
  if (!pane->GetChartRect(&area, m_nArea) || area.IsRectEmpty()) return;
  const bool twoPoints = PlacesTwoPoints();
  const CPoint moving = twoPoints ? m_ptEnd : m_ptStart;
  // The figure goes first because the cross-hair combines with the pixels already there.
  DrawFeedback(pane, &m_data, dc, m_ptStart.x, m_ptStart.y, moving.x, moving.y, &area, FALSE, TRUE);
  DrawCrossHair(pane, dc, area, moving.x, moving.y);
  if (!twoPoints) return;
  // This pen draws nothing; it is made so that the label's text takes the line colour
  // MakeRecordPen settles on, default included.
  CPen pen;
  MakeRecordPen(pane, m_data, pen);
  DrawValueLabel(pane, dc, m_nArea, m_data.points[1].dPrice, moving.y, area, pen.Color(),
                 GetToolColor(pane, kToolPlacingLabelBackColor));
}

void CBaseTool::DrawCrossHair(CToolPaneBase* pane, CDC* dc, const CRect& area, int x, int y) {
  if (dc == nullptr || !area.PtInRect(CPoint(x, y))) return;
  CPen pen(PS_SOLID, 1, GetToolColor(pane, kToolCrossHairColor));
  CPen* oldPen = dc->SelectObject(&pen);
  // Drawing the same cross again over unchanged pixels removes it. Where the two lines meet, the
  // pixel is combined twice and keeps its old colour.
  const int oldRop = dc->SetROP2(R2_XORPEN);
  dc->MoveTo(x, area.top);
  dc->LineTo(x, area.bottom);
  dc->MoveTo(area.left, y);
  dc->LineTo(area.right, y);
  dc->SetROP2(oldRop);
  // The pen is local, and GDI must not be left holding it when it is destroyed.
  dc->SelectObject(oldPen);
}

void CBaseTool::DrawValueLabel(CToolPaneBase* pane, CDC* dc, int area, double price, int y, const CRect& areaRect,
                               COLORREF text, COLORREF back) {
  std::string label;
  if (pane == nullptr || !pane->FormatAreaValue(area, price, label) || label.empty()) return;
  CFontSize size;
  pane->SetToolFont(size);
  CFontRef font = size.GetCurFontRef(kToolLabelFontKind, TRUE);
  if (font == nullptr) return;
  const int h = font->GetHeight();
  // A label too near an edge is dropped, not shifted. With a height of 13 and an area from 0 to
  // 100, y must lie from 7 to 93. The test comes before the invalidating branch, so only places
  // where a label can stand are invalidated.
  if (!(areaRect.top < y - h / 2 && y + h / 2 < areaRect.bottom)) return;
  const int x = areaRect.right + 1;
  if (m_bInvalidateLabels || dc == nullptr) {
    // The width is estimated as one digit's width per character plus one pixel; the margin added
    // next gives some slack for wider characters.
    CRect place(x, y - h / 2, x + static_cast<int>(label.size()) * font->GetDigitWidth() + 1, y - h / 2 + h);
    place.InflateRect(kLabelInvalidateMargin, kLabelInvalidateMargin);
    pane->InvalidateRect(&place, FALSE);
    return;
  }
  CFont* oldFont = dc->SelectObject(&font->GetFont());
  const COLORREF oldText = dc->SetTextColor(text);
  const COLORREF oldBack = dc->SetBkColor(back);
  const int oldMode = dc->SetBkMode(OPAQUE);
  dc->TextOut(x, y - h / 2, label);
  dc->SetBkMode(oldMode);
  dc->SetBkColor(oldBack);
  dc->SetTextColor(oldText);
  dc->SelectObject(oldFont);
}

void CBaseTool::DrawTimeLabel(CToolPaneBase* pane, const ToolData& record, const CToolLogicPoint& point, CDC* dc,
                              int x, const CRect& strip, COLORREF text) {
  const std::string label = FormatPointTime(record, point);
  if (pane == nullptr || label.empty() || strip.IsRectEmpty()) return;
  CFontSize size;
  pane->SetToolFont(size);
  CFontRef font = size.GetCurFontRef(kToolLabelFontKind, TRUE);
  if (font == nullptr) return;
  const int width = static_cast<int>(label.size()) * font->GetDigitWidth() + 1;
  // Five characters of 6 pixels give a width of 31, so x = 100 puts the label from 85 to 116. Only
  // the strip's top is used, so a label near either end can reach past the strip.
  CRect place(x - width / 2, strip.top + 1, x - width / 2 + width, strip.top + 1 + font->GetHeight());
  if (m_bInvalidateLabels || dc == nullptr) {
    place.InflateRect(kLabelInvalidateMargin, kLabelInvalidateMargin);
    pane->InvalidateRect(&place, FALSE);
    return;
  }
  CFont* oldFont = dc->SelectObject(&font->GetFont());
  const COLORREF oldText = dc->SetTextColor(text);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  dc->DrawText(label, &place, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldText);
  dc->SelectObject(oldFont);
}

void CBaseTool::MakeRecordPen(CToolPaneBase* pane, const ToolData& record, CPen& pen) {
  COLORREF color = record.line.crLine;
  // The default is looked up at each call and the record stays unchanged, so a record still marked
  // default follows the pane's colour set. The fill is only there because GetTypeColors returns
  // both.
  if (color == kToolDefaultColor) {
    COLORREF fill = kToolDefaultColor;
    GetTypeColors(pane, record.nType, color, fill);
  }
  pen.CreatePen(record.line.nStyle, record.line.nWidth, color);
}
