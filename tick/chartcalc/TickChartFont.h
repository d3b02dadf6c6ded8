#pragma once
// The chart font of the intraday chart calculators (the settings' digit face one size below theirs) and the text
// measure every layout and label computation uses.

#include <string>

#include "config/FontRef.h"
#include "platform/ui/Size.h"
#include "tick/chartcalc/TickChartDataBase.h"

class CDC;

class CTickChartFont : public CTickChartDataBase {
 public:
  // Null without settings or when the settings have no such font.
  CFontRef GetChartFont() const;
  // The text's extent in the chart font on the DC; without a DC on a screen DC made for the call. False without
  // the font.
  bool MeasureText(CDC* dc, const std::string& text, CSize& size) const;
};
