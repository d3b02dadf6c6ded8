#pragma once
// The payoff graph's measures, apart from its window: how many value rows fit, the step between the price
// labels and where the first one stands, the value at a height, and where the tip window goes on the screen.

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Size.h"

namespace analysis_graphic {

// The most value rows the graph labels above and below its zero line together.
constexpr int kMaxValueRows = 21;
// Price labels stand at multiples of this.
constexpr int kPriceLabelUnit = 100;

// The rows of value labels a plot of that height holds, each a text row high and 4 pixels apart.
int ValueRows(int plotHeight, int textHeight);

// The price labels' step and their pixel spacing: 100 price units first, then growing by an increment that
// starts at 100 and rises by 100 each time (100, 200, 400, 700, 1100 ...) while the spacing is narrower than
// minSpacing, until the increment would pass 5000.
struct PriceLabelStep {
  int step = kPriceLabelUnit;
  int spacing = 0;
};
PriceLabelStep ChoosePriceLabelStep(double pixelsPerPoint, double priceStep, int minSpacing);

// The first price label: the lowest price rounded up to a multiple of 100, and its distance in pixels from the
// plot's left edge (0 when the lowest price is a multiple of 100).
struct FirstPriceLabel {
  int price = 0;
  int offset = 0;
};
FirstPriceLabel FirstPriceLabelOf(double lowPrice, double pixelsPerPoint, double priceStep);

// The pixel row of a value: the zero line in the middle of the plot, magnitude at its top and bottom.
int ValueY(const CRect& plot, double value, double magnitude);
// The value at a pixel row; 0 for an empty plot.
double ValueAt(const CRect& plot, int y, double magnitude);

// The tip window's rectangle for a tip of that size shown at the point: 11 pixels right of and 22 below it,
// moved back inside the work area of the point's monitor.
CRect PlaceTip(CPoint at, CSize size, const CRect& workArea);

}  // namespace analysis_graphic
