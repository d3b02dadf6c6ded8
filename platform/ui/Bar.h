#pragma once
// CBar: the horizontal volume bar of the bid/ask boards: a share of a rectangle filled in proportion to a value
// over a full scale, anchored at the side the board's prices stand on.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

class CBar {
 public:
  // How a bar lies in its rectangle: style 2 grows from the left edge to the right (an ask bar beside its price
  // on the left), style 3 from the right edge to the left (a bid bar beside its price on the right); any other
  // style is taken as 2.
  static constexpr int kGrowRight = 2;
  static constexpr int kGrowLeft = 3;

  // The bar's length in pixels: width * value / full scale, rounded to the nearest pixel, at least 1 for a value
  // above 0 and never more than the width; 0 for a value of 0 or less, a full scale of 0 or less, or no width.
  static int BarLength(int width, double value, double fullScale);
  // The filled part of the rectangle for the value (empty when the length is 0).
  static CRect BarRect(const CRect& rect, double value, double fullScale, int style);
  // Fills the bar in the colour, with a one-pixel darker edge at its free end so that bars of near lengths stay
  // apart; nothing without a DC or for an empty bar. The DC keeps its state.
  static void DrawBar(CDC* dc, const CRect& rect, double value, double fullScale, COLORREF color, int style);
};
