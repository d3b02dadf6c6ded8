#include "ta/kchart/ZoomSteps.h"

#include <array>

namespace {

// Levels 1 to 10 grow by 2 pixels, 11 to 17 by 3 and 18 to 20 by 4; level 21 is the one-pixel step below 0.
constexpr std::array<ZoomStep, 22> kZoomSteps = {{
    {21, 1},  {0, 3},   {1, 4},   {2, 6},   {3, 8},   {4, 10},  {5, 12},  {6, 14},  {7, 16},  {8, 18},  {9, 20},
    {10, 22}, {11, 24}, {12, 27}, {13, 30}, {14, 33}, {15, 36}, {16, 39}, {17, 42}, {18, 46}, {19, 50}, {20, 54},
}};

}  // namespace

std::span<const ZoomStep> GetZoomSteps() { return kZoomSteps; }

int GetZoomStepWidth(int level) {
  for (const ZoomStep& step : kZoomSteps)
    if (step.level == level) return step.width;
  return 0;
}
