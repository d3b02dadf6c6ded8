#pragma once
// CWarrantSeries: one compared symbol of the warrant chart: its bar value, colour, name, line points and whether
// the user picked it (drawn thicker, with markers).

#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"

struct CWarrantSeries {
  double key = 0;  // the caller's own; the charts do not read it
  double value = 0;  // the bar's height; may be the missing value
  COLORREF colour = 0;
  std::string name;
  std::vector<std::pair<double, double>> points;  // (x, y); either may be missing
  bool selected = false;
};
