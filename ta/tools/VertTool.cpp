/*
 * Draws, hit-tests and looks up duplicates of a vertical line fixed to one stored bar. The
 * record's first point gives the pixel column, and the line runs down it through the chart and the
 * time-axis strip, where a label follows. Hits count in the chart but not in the strip.
 */
#include "ta/tools/VertTool.h"

#include <cstdlib>

#include "pages/model/PaneData.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {
// A point this near the line's column hits it.
constexpr int kVertHitPixels = 3;
// The whole chart's rectangle, all areas.
constexpr int kWholeChart = -1;
}  // namespace

int CVertTool::GetToolType() const { return kToolTypeVertical; }

// A vertical line is drawn by the painter of normalised keys, through every area (bNormKey TRUE).
int CVertTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseOnePoint(pane, message, x, y, TRUE);
}

int CVertTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return OnKeyOnePoint(pane, message, wParam, TRUE);
}

void CVertTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr || pane == nullptr) return;
  BOOL visible = FALSE;
  CRect chart;
  // The area key must resolve even though the line crosses every area: a record whose key gives a
  // negative index is not drawn.
  const int area = pane->ParseAreaKey(record->strAreaKey, TRUE);
  if (area < 0 || !pane->GetChartRect(&chart, kWholeChart) ||
      !StoredToPixel(pane, *record, record->points[0], &m_ptPoint, &visible, TRUE) || !visible)
    return;
  CRect strip;
  pane->GetTimeAxisStrip(&strip);
  CRect through = chart;
  // With a chart down to 300 and a strip from 300 to 320, the bottom becomes 320 and the segment
  // is asked for down to 321. Without a strip the chart's own bottom is used.
  if (!strip.IsRectEmpty()) through.UnionRect(chart, strip);
  CPen pen;
  MakeRecordPen(pane, *record, pen);
  CPen* old = dc->SelectObject(&pen);
  DrawSegment(dc, m_ptPoint.x, chart.top, m_ptPoint.x, through.bottom + 1, FALSE, &through);
  dc->SelectObject(old);
  CToolLogicPoint logical;
  BOOL shown = FALSE;
  // The label needs both a strip and a logical point. If either is lacking, the line already drawn
  // stays without one. The label takes the pen's colour, so it matches the line.
  if (!strip.IsRectEmpty() && pane->StoredToLogical(area, record->nFreq, record->points[0].nDate,
                                                    record->points[0].nTimeKey, record->points[0].dPrice,
                                                    &logical, &shown))
    DrawTimeLabel(pane, *record, logical, dc, m_ptPoint.x, strip, pen.Color());
}

BOOL CVertTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                          const CRect& /*areaRect*/) {
  // A local point, so that hit-testing leaves the member set by Draw alone.
  CPoint at;
  BOOL visible = FALSE;
  CRect chart;
  if (!pane->GetChartRect(&chart, kWholeChart) || chart.IsRectEmpty()) return FALSE;
  if (!StoredToPixel(pane, record, record.points[0], &at, &visible, FALSE) || !visible) return FALSE;
  // The comparison is strict: a line at column 100 is hit from 98 to 102.
  return chart.PtInRect(point) && std::abs(point.x - at.x) < kVertHitPixels ? TRUE : FALSE;
}

// Only the first point's date and time key are compared, not its price, so a second line on the
// same bar at another height counts as stored. With no pane data or record the answer is FALSE.
BOOL CVertTool::IsAlreadyStored(CToolPaneBase* pane, const ToolData* record) {
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  if (data == nullptr || record == nullptr) return FALSE;
  for (int i = 0; i < data->GetToolDataCount(); ++i) {
    ToolData stored;
    // A record that cannot be read is passed over and the search goes on.
    if (!data->GetToolRecord(i, stored)) continue;
    // The area is not compared: one vertical line per bar and frequency across every area.
    if (stored.nType == record->nType && stored.nFreq == record->nFreq &&
        stored.points[0].nDate == record->points[0].nDate && stored.points[0].nTimeKey == record->points[0].nTimeKey)
      return TRUE;
  }
  return FALSE;
}
