#pragma once
// Pixel counts over an area of a memory DC, for the chart objects' drawing tests.

#include "platform/ui/DC.h"

inline int CountColour(CDC& dc, COLORREF colour, const CRect& area) {
  int n = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
  return n;
}

inline int CountOther(CDC& dc, COLORREF colour, const CRect& area) {
  return area.Width() * area.Height() - CountColour(dc, colour, area);
}
