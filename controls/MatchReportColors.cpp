/*
 * Looks up a text colour in four fixed palettes: the style picks the palette, then columns 4 and 7
 * use colours of their own and the other columns go by side.
 */
#include "controls/MatchReportColors.h"

COLORREF MatchReportSchemeColor(int style, int column, int side) {
  struct Palette {
    COLORREF side1, side2, side3, other, market, price13, priceOther;
  };
  static const Palette palettes[] = {
      {RGB(255, 0, 0), RGB(0, 176, 52), RGB(235, 107, 118), RGB(199, 225, 157), RGB(248, 244, 0), RGB(248, 244, 0),
       RGB(255, 0, 255)},
      {RGB(255, 0, 0), RGB(0, 159, 60), RGB(175, 93, 156), RGB(169, 131, 79), RGB(0, 168, 235), RGB(0, 168, 235),
       RGB(152, 0, 52)},
      {RGB(238, 16, 90), RGB(0, 159, 60), RGB(80, 203, 253), RGB(172, 211, 114), RGB(238, 16, 90), RGB(238, 16, 90),
       RGB(255, 185, 106)},
      {RGB(238, 16, 90), RGB(2, 129, 65), RGB(165, 39, 163), RGB(0, 114, 188), RGB(255, 1, 255), RGB(255, 1, 255),
       RGB(98, 98, 98)},
  };
  int index = -1;
  if (style == 0) index = 0;
  else if (style == 1 || style == 2) index = 1;
  else if (style == 3) index = 2;
  else if (style == 4 || style == 5) index = 3;
  // A style outside 0 to 5 leaves the index at -1 and must return here, before it is used on the
  // table.
  if (index < 0) return RGB(0, 0, 0);
  const Palette& p = palettes[index];
  if (column == 4) return p.market;
  // For side 1, style 0 gives price13, but style 4 uses the last palette and gives priceOther.
  if (column == 7) {
    // The lightest styles mark only the side-3 prices.
    const bool marked = index == 3 ? side == 3 : side == 1 || side == 3;
    return marked ? p.price13 : p.priceOther;
  }
  switch (side) {
    case 1: return p.side1;
    case 2: return p.side2;
    case 3: return p.side3;
    default: return p.other;
  }
}
