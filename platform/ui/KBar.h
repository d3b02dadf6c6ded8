#pragma once
// One day's candle drawn into a small box of a quote table cell: a wick from high to low and a body from open to
// close, scaled between the day's price limits.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

class CKBar {
 public:
  // The value that marks a missing price.
  static constexpr int kMissing = static_cast<int>(0x80000000u);

  // Draws the candle of open, high, low and close in the box, the box's top standing for `upper` and its bottom
  // for `lower`. Without a usable scale (a limit missing, or the two limits equal) or without the four prices
  // nothing is drawn and the answer is FALSE. Prices outside the limits are held at the box's edges.
  static BOOL DrawKBar(CDC* dc, const CRect& box, int open, int high, int low, int close, int upper, int lower,
                       COLORREF body, COLORREF outline);
};
