#pragma once
// Where the time and sales lists stand after an update: one rule for the list whose newest rows may stand on top
// and for the one that keeps them at the bottom.

#include <algorithm>

#include "platform/ui/ScrollInfo.h"
#include "tick/TickConstants.h"

// The first row in view after a list's update for `reason` (kTSScroll...), rows 0 to the first row of the last
// page `highest`, its newest rows at `newest` (0 where the newest stands on top, `highest` where at the bottom): a
// new symbol or a redraw shows the newest rows; new settings, data or size keep the position within the rows, but
// a list that stood at its end follows it and a bar without a position yet shows the newest; a toggled order shows
// the newest when the list stood at either end.
inline int UpdatedListPosition(int reason, const SCROLLINFO& old, bool hadInfo, int highest, int newest) {
  const bool atEnd = old.nPos + static_cast<int>(old.nPage) - 1 == old.nMax;
  switch (reason) {
    case kTSScrollSymbol:
    case kTSScrollRedraw: return newest;
    case kTSScrollSettings:
    case kTSScrollData:
    case kTSScrollSize: return !hadInfo ? newest : atEnd ? highest : std::min(old.nPos, highest);
    case kTSScrollOrder: return old.nPos == 0 || atEnd ? newest : std::min(old.nPos, highest);
    default: return old.nPos;
  }
}
