#pragma once
// The K-line chart's zoom steps: every zoom level with the width in pixels of one bar slot, narrowest first.
// The K-chart settings step their level along this one list, and the chart windows size their bars from it.

#include <span>

// One zoom step: a level and the bar width it gives.
struct ZoomStep {
  int level;
  int width;
};

// The shared list, in the order of growing width (level 21, the narrowest, stands ahead of level 0).
std::span<const ZoomStep> GetZoomSteps();
// The bar width of a level; 0 for a level that is not in the list.
int GetZoomStepWidth(int level);
