/*
 * Handles a figure with a single stored point, of which the price sets the row of a line across
 * the area. Draw, HitFigure and IsAlreadyStored each convert that price to a pixel row through
 * StoredToPixel, so they depend on the pane's current scale. Draw leaves its result in m_ptPoint,
 * while the other two work on local points and do not disturb it.
 */
#include "ta/tools/HorzTool.h"

#include <cstdlib>

#include "pages/model/PaneData.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolPaneBase.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {
// A point this near the line's row hits it.
constexpr int kHorzHitPixels = 3;
// The background colour of the price label.
constexpr int kHorzLabelBackColor = 20;
}  // namespace

int CHorzTool::GetToolType() const { return kToolTypeHorizontal; }

// A horizontal line is matched by the area key up to its third comma (bNormKey FALSE).
int CHorzTool::OnMouseMessage(CToolPaneBase* pane, UINT message, WPARAM /*wParam*/, int x, int y) {
  return OnMouseOnePoint(pane, message, x, y, FALSE);
}

int CHorzTool::OnKeyMessage(CToolPaneBase* pane, UINT message, WPARAM wParam, LPARAM /*lParam*/, int* /*unused*/) {
  return OnKeyOnePoint(pane, message, wParam, FALSE);
}

void CHorzTool::Draw(CToolPaneBase* pane, CDC* dc, const ToolData* record, const CRect* /*clip*/) {
  if (dc == nullptr || record == nullptr) return;
  int area = -1;
  CRect rect;
  BOOL visible = FALSE;
  // The conversion only has to succeed: visible is not looked at, and just the row is used, since
  // the line spans the area whatever the point's column.
  if (!FindArea(pane, *record, TRUE, area, rect) ||
      !StoredToPixel(pane, *record, record->points[0], &m_ptPoint, &visible, TRUE))
    return;
  CPen pen;
  MakeRecordPen(pane, *record, pen);
  CPen* old = dc->SelectObject(&pen);
  DrawSegment(dc, rect.left, m_ptPoint.y, rect.right + 1, m_ptPoint.y, FALSE, &rect);
  dc->SelectObject(old);
  DrawValueLabel(pane, dc, area, record->points[0].dPrice, m_ptPoint.y, rect, pen.Color(),
                 GetToolColor(pane, kHorzLabelBackColor));
}

BOOL CHorzTool::HitFigure(CToolPaneBase* pane, const CPoint& point, const ToolData& record, int /*area*/,
                          const CRect& areaRect) {
  CPoint at;
  BOOL visible = FALSE;
  if (!StoredToPixel(pane, record, record.points[0], &at, &visible, FALSE) || !visible) return FALSE;
  // The comparison is strict, so a line on row 100 is hit from row 98 to row 102, at any column
  // inside the area.
  return !areaRect.IsRectEmpty() && areaRect.PtInRect(point) && std::abs(point.y - at.y) < kHorzHitPixels ? TRUE
                                                                                                          : FALSE;
}

// Looks for a stored line that would coincide with this one. Without a pane, its data or a record
// the answer is FALSE, the same as for no match.
BOOL CHorzTool::IsAlreadyStored(CToolPaneBase* pane, const ToolData* record) {
  CPaneData* data = pane != nullptr ? pane->GetPaneData() : nullptr;
  if (data == nullptr || record == nullptr) return FALSE;
  CPoint row;
  BOOL visible = FALSE;
  // If this fails, rows cannot be compared and only an equal price counts as a match.
  const BOOL placed = StoredToPixel(pane, *record, record->points[0], &row, &visible, TRUE);
  for (int i = 0; i < data->GetToolDataCount(); ++i) {
    ToolData stored;
    // Only records of the same type, full area key and frequency can match; one that cannot be
    // read is passed over.
    if (!data->GetToolRecord(i, stored) || stored.nType != record->nType || stored.strAreaKey != record->strAreaKey ||
        stored.nFreq != record->nFreq)
      continue;
    if (stored.points[0].dPrice == record->points[0].dPrice) return TRUE;
    CPoint other;
    // Different prices still match when the scale puts them on one row: if 10.01 and 10.02 both
    // land on row 150, the second is taken as stored. After zooming in the same two prices may
    // fall on separate rows and no longer match.
    if (placed && StoredToPixel(pane, stored, stored.points[0], &other, &visible, TRUE) && other.y == row.y) return TRUE;
  }
  return FALSE;
}
