#pragma once
// Small drawing helpers of the quote cells and charts: filled triangles, arrows, the flat mark and a one-pixel
// border, drawn with the DC's current state left as it was.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

class CDrawFunc {
 public:
  // A filled triangle inside the box, pointing up or down.
  static void DrawTriangle(CDC* dc, const CRect& box, BOOL up, COLORREF color);
  // An arrow (a triangle head on a one-pixel stem) inside the box, pointing up or down.
  static void DrawArrow(CDC* dc, const CRect& box, BOOL up, COLORREF color);
  // The flat mark: a short horizontal bar across the middle of the box.
  static void DrawEven(CDC* dc, const CRect& box, COLORREF color);
  // A one-pixel frame along the inside of the rectangle.
  static void DrawChartBorder(CDC* dc, const CRect& rect, COLORREF color);
};
