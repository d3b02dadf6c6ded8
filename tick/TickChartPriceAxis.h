#pragma once
// The price axis of the intraday chart: prices to y and back over a price scale of one part or of two parts split
// at the reference price, free of the window so the mapping can be checked on its own.

#include "tick/TickChartTypes.h"

class CTickChartPriceAxis {
 public:
  explicit CTickChartPriceAxis(const PriceScaleParams& scale) : m_scale(scale) {}

  // y of a whole price, integers, held inside the part the price falls in; a flat range puts every price at the
  // top.
  int PriceToY(int price) const;
  // The same without rounding, for lines drawn between pixels; prices outside the range are held at its edges.
  double PriceToYDouble(double price) const;
  // The price a y stands for, the y held inside its part first.
  double PriceAtY(int y) const;

 private:
  PriceScaleParams m_scale;
};
