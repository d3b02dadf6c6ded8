/*
 * Paints the arrow pair from solid rectangles and turns a point into a step, both splitting the
 * box at the same middle row.
 */
#include "platform/ui/SpinArrows.h"

#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

void DrawSpinArrows(CDC& dc, const CRect& arrows, BOOL enabled) {
  dc.FillSolidRect(arrows, GetSysColor(COLOR_BTNFACE));
  const int mid = arrows.top + arrows.Height() / 2;
  dc.FillSolidRect(arrows.left, mid, arrows.Width(), 1, GetSysColor(COLOR_BTNSHADOW));
  const COLORREF glyph = GetSysColor(enabled ? COLOR_BTNTEXT : COLOR_GRAYTEXT);
  const int cx = arrows.left + arrows.Width() / 2;
  // Rows are 1, 3 and 5 pixels wide: with top 0 and height 20 the upper triangle fills rows 4 to
  // 6, the lower one 16 up to 14.
  for (int row = 0; row < 3; ++row) {
    dc.FillSolidRect(cx - row, arrows.top + (mid - arrows.top) / 2 - 1 + row, 2 * row + 1, 1, glyph);
    dc.FillSolidRect(cx - row, mid + (arrows.bottom - mid) / 2 + 1 - row, 2 * row + 1, 1, glyph);
  }
}

int SpinArrowStep(const CRect& arrows, CPoint point) { return point.y < arrows.top + arrows.Height() / 2 ? 1 : -1; }
