#pragma once
// Small drawing helpers of the quote cells and charts: filled triangles, arrows, the flat mark, a one-pixel
// border, patterned (dotted) lines and shaded text boxes, drawn with the DC's current state left as it was.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class CFont;

// Pattern bytes of DrawArtLine: the chart grids' dots (every other pixel) and the reference line's dashes (two
// pixels on, two off).
constexpr BYTE kArtPatternDot = 170;   // 10101010
constexpr BYTE kArtPatternDash = 204;  // 11001100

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
  // A one-pixel line from one point up to, not including, the other (as LineTo), whose pixels follow the pattern
  // byte from its highest bit on, over and over: a set bit draws the line colour, a clear one the background
  // colour. The gaps are always painted, whatever the DC's background mode.
  static void DrawArtLine(CDC* dc, CPoint from, CPoint to, BYTE pattern, COLORREF line, COLORREF background);
  // The same line with its gaps left as they are, so a grid drawn over a filled plot shows the fill between dots.
  static void DrawArtLine(CDC* dc, CPoint from, CPoint to, BYTE pattern, COLORREF line);
  // The shaded box a chart puts behind a label so the lines under it do not cross the text: the rectangle filled
  // in the colour with its four corner pixels left out, which softens the box's outline.
  static void DrawAdumbrate(CDC* dc, const CRect& box, COLORREF color);
  // The quote-status icon beside a symbol: the box filled in the fill colour with the status caption centred on
  // one line in the text colour, in the given font (the DC's own without one); a caption wider than the box is
  // drawn in the same face made smaller until it fits. Nothing for an empty box.
  static void DrawContinuousTradeICON(CDC* dc, const CRect& box, const std::string& caption, COLORREF text,
                                      COLORREF fill, CFont* font = nullptr);
};
