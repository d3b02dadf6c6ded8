/*
 * Places vertical lines at Fibonacci bar counts from one stored point, and draws or hit-tests them
 * across the whole chart. Draw and HitFigure both go through ZonesOf, which finds the record's
 * area, the chart's rectangle and the point's pixel, and then has ZonesFrom walk to the right bar
 * by bar count. The zones are worked out afresh on each call, so they follow the current bar width
 * and scroll position.
 */
#include "ta/tools/FibSectionTool.h"

#include <cstdlib>
#include <string>

#include "config/FontRef.h"
#include "config/FontSize.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Gdi.h"

namespace {
// The whole chart's rectangle, all areas.
constexpr int kWholeChart = -1;
constexpr int kZoneFontKind = 1;
// The distance in columns that still counts as a hit, itself included: a line at x 132 is hit from
// 130 to 134.
constexpr int kZoneHitPixels = 2;
}  // namespace

int CFibSectionTool::GetToolType() const { return kToolTypeFibSection; }

std::vector<CFibSectionTool::Zone> CFibSectionTool::ZonesFrom(CToolPaneBase* pane, int area, CPoint at,
                                                             const CRect& chart) {
  std::vector<Zone> zones;
  const int step = pane != nullptr ? pane->GetBarWidth() : 0;
  CToolLogicPoint first;
  // A null pane leaves step at 0, so this test also keeps the pane from being used. A step of 0
  // would never bring the loop below to the chart's right edge.
  if (step <= 0 || !pane->PixelToLogical(area, &at, &first)) return zones;
  // One bar-width step is one bar: the n-th bar from the point (its own the first) lies n - 1 steps to the right.
  // Only the bars of the counts 1, 2, 3, 5, 8 ... are looked up; a count whose step lands on no new bar (past
  // the data) ends the zones.
  for (int count = 1, after = 2; at.x + (count - 1) * step < chart.right;) {
    // With the point at x 100 and bars 8 wide, the counts 1, 2, 3 and 5 fall at x 100, 108, 116
    // and 132.
    const CPoint pixel(at.x + (count - 1) * step, at.y);
    CToolLogicPoint bar;
    // Count 1 is the point's own bar, whose offset equals the first one's, so the comparison must
    // leave it out.
    if (!pane->PixelToLogical(area, &pixel, &bar) || (count > 1 && bar.nBarOffset <= first.nBarOffset)) break;
    zones.push_back(Zone{pixel.x, count});
    // The old value of after is saved because the sum below still needs the old count: the pair
    // (1, 2) becomes (2, 3), then (3, 5), then (5, 8).
    const int next = after;
    after += count == 1 ? 1 : count;
    count = next;
  }
  return zones;
}

// The outputs are to be used only on TRUE, and zones may be empty even then. The area serves to
// convert the point; the lines themselves span the chart.
BOOL CFibSectionTool::ZonesOf(CToolPaneBase* pane, const ToolData& record, std::vector<Zone>& zones, CRect& chart) {
  if (pane == nullptr) return FALSE;
  const int area = pane->ParseAreaKey(record.strAreaKey, TRUE);
  CPoint at;
  BOOL visible = FALSE;
  if (area < 0 || !pane->GetChartRect(&chart, kWholeChart) ||
      !StoredToPixel(pane, record, record.points[0], &at, &visible, TRUE) || !visible)
    return FALSE;
  zones = ZonesFrom(pane, area, at, chart);
  return TRUE;
}

void CFibSectionTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  std::vector<Zone> zones;
  CRect chart;
  if (!ZonesOf(pane, *record, zones, chart)) return;
  CPen pen;
  MakeRecordPen(pane, *record, pen);
  CPen dotted(PS_DOT, 1, pen.Color());
  CFontSize size;
  pane->SetToolFont(size);
  CFontRef font = size.GetCurFontRef(kZoneFontKind, TRUE);
  // Transparent mode keeps the gaps of the dotted line and the ground behind the digits from being
  // filled.
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  for (const Zone& zone : zones) {
    CPen* old = dc->SelectObject(zone.count == 1 ? &dotted : &pen);
    DrawSegment(dc, zone.x, chart.top, zone.x, chart.bottom, FALSE, &chart);
    dc->SelectObject(old);
    // The counts 2, 8 and 34 get a number, while 3, 5, 13 and 21 stay bare. Without a font the
    // lines are still drawn.
    if (zone.count % 2 != 0 || font == nullptr) continue;
    const std::string text = StrFormat("%d", zone.count);
    CFont* oldFont = dc->SelectObject(&font->GetFont());
    const COLORREF oldText = dc->SetTextColor(pen.Color());
    // Reaching one chart width to each side puts the rectangle's middle on the line, so DT_CENTER
    // centres the number there.
    CRect place(zone.x - chart.Width(), chart.top, zone.x + chart.Width(), chart.top + font->GetHeight());
    dc->DrawText(text, &place, DT_SINGLELINE | DT_CENTER | DT_TOP);
    dc->SetTextColor(oldText);
    dc->SelectObject(oldFont);
  }
  dc->SetBkMode(oldMode);
}

BOOL CFibSectionTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                                const CRect& /*areaRect*/) {
  std::vector<Zone> zones;
  CRect chart;
  // The whole chart is tested, not the area's rectangle, since the lines cross every area.
  if (!ZonesOf(pane, record, zones, chart) || chart.IsRectEmpty() || !chart.PtInRect(point)) return FALSE;
  for (const Zone& zone : zones)
    if (std::abs(point.x - zone.x) <= kZoneHitPixels) return TRUE;
  return FALSE;
}
