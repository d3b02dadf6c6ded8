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
  // An outlined triangle inside the box that looks raised: the edges facing up and left in the light colour,
  // the others in the shadow colour (the sort mark of a column header). Nothing for a box under 3 pixels.
  static void Draw3DTriangle(CDC* dc, const CRect& box, BOOL up, COLORREF light, COLORREF shadow);
};
