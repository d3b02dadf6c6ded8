/*
 * Maps prices to window rows and back by straight proportion inside a rectangle, with higher
 * prices nearer its top. With onePart set the whole range fills the upper rectangle; otherwise
 * prices from split upwards use the upper one and the rest use the lower one. Each method picks
 * the part and passes that part's price ends to a helper. The scale is only read, so calls may
 * come in any order.
 */
#include "tick/TickChartPriceAxis.h"

#include <algorithm>
#include <cstdint>

namespace {

// y of a value mapped from [minimum, maximum] onto [top, bottom - 1], integers, clamped.
int MapOnePart(int64_t value, int64_t minimum, int64_t maximum, const CRect& rect) {
  if (maximum == minimum) return rect.top;
  const int64_t bottom = rect.bottom - 1;
  // The product is taken in 64 bits before dividing. With prices 100 to 200 on rows 0 to 100
  // (rect.bottom 101), price 150 gives 100 - 50 * 100 / 100 = 50.
  const int64_t y = bottom - (value - minimum) * (bottom - rect.top) / (maximum - minimum);
  return static_cast<int>(std::clamp<int64_t>(y, rect.top, std::max<int64_t>(rect.top, bottom)));
}

double MapOnePartDouble(double value, double minimum, double maximum, const CRect& rect) {
  if (maximum == minimum) return rect.top;
  const double bottom = rect.bottom - 1;
  return bottom - (value - minimum) * (bottom - rect.top) / (maximum - minimum);
}

double PriceInOnePart(int y, const CRect& rect, double minimum, double maximum) {
  if (maximum == minimum) return maximum;
  const int bottom = rect.bottom - 1;
  y = std::clamp(y, static_cast<int>(rect.top), std::max(static_cast<int>(rect.top), bottom));
  const int height = rect.bottom - rect.top - 1;
  if (height <= 0) return maximum;
  return minimum + (bottom - y) * (maximum - minimum) / height;
}

}  // namespace

int CTickChartPriceAxis::PriceToY(int price) const {
  const PriceScaleParams& s = m_scale;
  if (s.maximum == s.minimum) return s.upper.top;
  if (s.onePart) return MapOnePart(price, s.minimum, s.maximum, s.upper);
  if (price >= s.split) return MapOnePart(price, s.split, s.maximum, s.upper);
  return MapOnePart(price, s.minimum, s.split, s.lower);
}

double CTickChartPriceAxis::PriceToYDouble(double price) const {
  const PriceScaleParams& s = m_scale;
  if (s.maximum == s.minimum) return s.upper.top;
  if (s.onePart) {
    const double y = MapOnePartDouble(price, s.minimum, s.maximum, s.upper);
    // Held like the whole-price mapping, so an area of no height keeps its top instead of inverting the bounds.
    const double top = s.upper.top;
    return std::clamp(y, top, std::max(top, static_cast<double>(s.upper.bottom - 1)));
  }
  if (price >= s.split) {
    return MapOnePartDouble(std::min(price, static_cast<double>(s.maximum)), s.split, s.maximum, s.upper);
  }
  return MapOnePartDouble(std::max(price, static_cast<double>(s.minimum)), s.minimum, s.split, s.lower);
}

double CTickChartPriceAxis::PriceAtY(int y) const {
  const PriceScaleParams& s = m_scale;
  if (s.onePart) return PriceInOnePart(y, s.upper, s.minimum, s.maximum);
  // A row between the two parts falls to the lower part, where clamping to its top yields the
  // split price.
  if (y <= s.upper.bottom - 1) return PriceInOnePart(y, s.upper, s.split, s.maximum);
  return PriceInOnePart(y, s.lower, s.minimum, s.split);
}
