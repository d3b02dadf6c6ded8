/*
 * Converts between prices or values and pixels for the payoff graph, without a window or any
 * state. ValueY and ValueAt are inverse to each other apart from rounding and must keep the same
 * middle row. The price label functions share one scale, pixels per point divided by price per
 * point, so the price step passed in must not be 0.
 */
#include "trade/strategy/AnalysisGraphicScale.h"

#include <algorithm>
#include <cmath>

namespace analysis_graphic {

namespace {
constexpr int kRowGap = 4;
constexpr int kStepIncrement = 100;
constexpr int kLastIncrement = 5000;
constexpr int kTipRight = 11;
constexpr int kTipBelow = 22;

// A step of 100 at 2.5 pixels per point and 10 price units per point spans 10 points, which makes
// 25 pixels.
int Spacing(int step, double pixelsPerPoint, double priceStep) {
  return static_cast<int>(step * pixelsPerPoint / priceStep + 0.5);
}
}  // namespace

// With text 16 high, a plot of 200 holds 10 rows and one of 500 is capped at 21; below 20 the
// result is 0 and no labels are drawn.
int ValueRows(int plotHeight, int textHeight) {
  return std::min(plotHeight / (textHeight + kRowGap), kMaxValueRows);
}

// At 0.1 pixels per price unit and a minimum of 48, the steps 100, 200 and 400 give 10, 20 and 40
// pixels, and 700 with 70 is taken.
PriceLabelStep ChoosePriceLabelStep(double pixelsPerPoint, double priceStep, int minSpacing) {
  PriceLabelStep out;
  out.spacing = Spacing(out.step, pixelsPerPoint, priceStep);
  for (int increment = kStepIncrement; out.spacing < minSpacing && increment <= kLastIncrement;
       increment += kStepIncrement) {
    out.step += increment;
    out.spacing = Spacing(out.step, pixelsPerPoint, priceStep);
  }
  return out;
}

FirstPriceLabel FirstPriceLabelOf(double lowPrice, double pixelsPerPoint, double priceStep) {
  FirstPriceLabel out;
  const int low = static_cast<int>(lowPrice);
  // The remainder of a negative number is negative in C++, so it is shifted into 0 to 99. For -130
  // it becomes 70 and the first label is -100; for 9830 it is 30 and the label 9900.
  const int rest = ((low % kPriceLabelUnit) + kPriceLabelUnit) % kPriceLabelUnit;
  if (rest == 0) {
    out.price = low;
    return out;
  }
  out.price = low - rest + kPriceLabelUnit;
  out.offset = static_cast<int>((kPriceLabelUnit - rest) * pixelsPerPoint / priceStep + 0.5);
  return out;
}

// In a plot from 0 to 200 with magnitude 50, the value 25 lands on row 50, and ValueAt turns row
// 50 back into 25.
int ValueY(const CRect& plot, double value, double magnitude) {
  const int y0 = plot.bottom - (plot.bottom - plot.top) / 2;
  if (magnitude <= 0) return y0;
  return static_cast<int>(y0 - (plot.bottom - plot.top) * value / (2 * magnitude));
}

double ValueAt(const CRect& plot, int y, double magnitude) {
  if (plot.IsRectEmpty()) return 0;
  const int y0 = plot.bottom - (plot.bottom - plot.top) / 2;
  return 2 * magnitude / (plot.bottom - plot.top) * (y0 - y);
}

// In a work area ending at 1920, a tip 200 wide for x = 1900 would span 1911 to 2111 and is moved
// to 1720 to 1920.
CRect PlaceTip(CPoint at, CSize size, const CRect& workArea) {
  CRect r(at.x + kTipRight, at.y + kTipBelow, at.x + kTipRight + size.cx, at.y + kTipBelow + size.cy);
  if (r.left < workArea.left) {
    r.OffsetRect(workArea.left - r.left, 0);
  } else if (r.right > workArea.right) {
    r.OffsetRect(workArea.right - r.right, 0);
  }
  if (r.bottom > workArea.bottom) r.OffsetRect(0, workArea.bottom - r.bottom);
  return r;
}

}  // namespace analysis_graphic
