#pragma once
// LayoutUtil: stacks a window's fields (controls of their own heights) down an area, each as wide as the area and
// the given spacing apart; a field that reaches past the area's bottom is cut there, and one that starts below it
// gets an empty rectangle at the bottom. The quick-trade side bars lay their grid and tables out with it.

#include <vector>

#include "platform/ui/Rect.h"

class LayoutUtil {
 public:
  static std::vector<CRect> StackFields(const CRect& area, const std::vector<int>& heights, int spacing);
};
