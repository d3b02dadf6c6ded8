#pragma once
// Where the floating mini chart goes beside the mini window: its top-left corner at the mini window's anchor,
// kept on the work area of the monitor nearest to the anchor, and moved beside the mini window when it would
// cover it.

#include <vector>

#include "platform/ui/Rect.h"

// The gap kept from the anchor when the chart goes above or left of it instead.
constexpr int kMiniChartAnchorGap = 16;

// The chart's top-left corner for its size: cut at the bottom of the work area the top becomes the anchor's y
// less the height and the gap (the gap when that is negative), cut at the right the left becomes the anchor's x
// less the width and the gap; over the mini window it goes left of it (side 0 when there is room for it between
// the work area's left edge and the mini window, and side 2) or right of it (side 0 without that room, side 1).
CPoint PlaceMiniChartAt(CPoint anchor, CSize size, const CRect& miniRect, int side, const CRect& workArea);
// The work area of the monitor nearest to the rectangle: the monitor it overlaps most, else the one closest to
// it; an empty rectangle when there are no monitors.
CRect NearestWorkArea(const CRect& rect, const std::vector<CRect>& monitors, const std::vector<CRect>& workAreas);
