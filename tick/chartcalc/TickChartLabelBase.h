#pragma once
// The label row of the intraday chart's scales: the height of "0" in the chart font and 8 % more, the spacing the
// price and volume labels keep from one another.

#include "tick/chartcalc/TickChartFont.h"

class CTickChartLabelBase : public CTickChartFont {
 public:
  // False (height 0) without the chart font.
  bool GetLabelHeight(CDC* dc, int& height) const;
};
