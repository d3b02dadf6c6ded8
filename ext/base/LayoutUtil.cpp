/*
 * Walks the heights once, top down, giving one rectangle per height in order.
 */
#include "ext/base/LayoutUtil.h"

#include <algorithm>

std::vector<CRect> LayoutUtil::StackFields(const CRect& area, const std::vector<int>& heights, int spacing) {
  std::vector<CRect> places;
  int top = area.top;
  for (int height : heights) {
    const int start = std::min(top, area.bottom);
    const int bottom = std::min(start + std::max(height, 0), area.bottom);
    places.emplace_back(area.left, start, area.right, bottom);
    // Advances by the uncut height; a negative height or spacing counts as 0.
    top = start + std::max(height, 0) + std::max(spacing, 0);
  }
  return places;
}
