#include "tick/TickChartScaleMath.h"

#include <algorithm>
#include <cmath>

namespace {

// Percentages the symmetric price range grows by, around the reference.
constexpr int kSymmetricSteps[] = {2, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500};
// Percentages the ticked price range grows by.
constexpr double kTickedSteps[] = {0.5, 2,   3,    4,    5,    7,    10,   15,   25,   50,   100,  200,
                                   300, 500, 1000, 1150, 1300, 1500, 1650, 1800, 2000, 2300, 2500, 3000};

// A band of the price scale shows at most this many levels.
constexpr int kMaxBandLevels = 3;

// The indicator step by the range scaled to 95 % of the area: {range below, step}.
struct ScaleIndStepRow {
  double below;
  double step;
};
constexpr ScaleIndStepRow kIndicatorSteps[] = {{20, 1},       {50, 5},        {100, 10},      {1000, 40},
                                               {20000, 100},  {40000, 200},   {80000, 400},   {100000, 800},
                                               {400000, 1000}, {1000000, 2000}, {2000000, 100000}};
constexpr double kIndicatorStepOtherwise = 200000;
constexpr double kIndicatorRangeShare = 95;  // the values fill 95 % of the area
constexpr int kIndicatorMaxSteps = 4;
constexpr int kIndicatorMinRows = 2;
constexpr int kIndicatorMaxRows = 5;
// Indicators whose scale follows their values' span instead of the rounded steps.
constexpr int kIndicatorInnerValueA = 44;
constexpr int kIndicatorInnerValueB = 62;
constexpr int kIndicatorPlainSpan[] = {9, 31, 33};
constexpr double kFixedPercentMiddle = 50;

}  // namespace

namespace TickChartScale {

int BandKind(int64_t reference, int64_t top, int64_t bottom) {
  if (2 * reference == top + bottom) return 1;
  if (bottom < reference && reference < top) return 2;
  return 3;
}

int BandKindType9(int64_t reference, int64_t top, int64_t bottom, int64_t unit) {
  if (!(reference < top && bottom < reference)) return 3;
  const int64_t base = bottom == unit / 10 ? 0 : bottom;
  return top - reference == reference - base ? 1 : 2;
}

int SymmetricStepPercent(int64_t reference, int64_t distance) {
  for (int s : kSymmetricSteps) {
    if (static_cast<double>(reference + distance) < reference * (1.0 + s / 100.0)) return s;
  }
  return 0;
}

double TickedStepPercent(int64_t reference, int64_t distance) {
  for (double s : kTickedSteps) {
    if (static_cast<double>(reference + distance) < reference * (1.0 + s / 100.0)) return s;
  }
  return 0;
}

int BandStep(int distance, int grain, int rows) {
  if (distance <= 0 || grain <= 0) return grain > 0 ? grain : 1;
  rows = std::max(rows, 1);
  const int ticks = distance / grain;
  int step = grain * std::max((ticks + rows - 1) / rows, 1);
  int levels = distance / step;
  while (levels > kMaxBandLevels) {
    step = levels / kMaxBandLevels < kMaxBandLevels ? (step / grain + 1) * grain : levels / kMaxBandLevels * step;
    levels = distance / step;
  }
  return step;
}

double IndicatorStep(double maximum, double minimum) {
  const double r = (maximum - minimum) * 100 / kIndicatorRangeShare;
  for (const auto& row : kIndicatorSteps) {
    if (r < row.below) return row.step;
  }
  return kIndicatorStepOtherwise;
}

bool IndicatorRange(int indicator, double minimum, double maximum, int rows, double& top, double& bottom) {
  if (maximum < minimum || rows <= 0) return false;
  const bool innerValue = indicator == kIndicatorInnerValueA || indicator == kIndicatorInnerValueB;
  double f = rows;
  if (f > maximum - minimum && !innerValue) {
    top = std::floor(f + minimum);
    bottom = std::trunc(minimum);
    return true;
  }
  f = std::min(f, static_cast<double>(kIndicatorMaxSteps));
  const double e = IndicatorStep(maximum, minimum) * f;
  if (e == 0) {
    top = maximum;
    bottom = minimum;
  } else if (minimum >= 0) {
    bottom = e * std::floor(minimum / e);
    const double span = e * (std::ceil((maximum - bottom) / e) + 1);
    top = bottom + span;
    const bool plainSpan = std::find(std::begin(kIndicatorPlainSpan), std::end(kIndicatorPlainSpan), indicator) !=
                           std::end(kIndicatorPlainSpan);
    const double perRow = span / f;
    const bool wholeSteps = std::fmod(perRow, e) == 0;
    if (!plainSpan && !wholeSteps && span < (maximum - minimum) * 5 / 3) {
      top = bottom + e * (std::floor(perRow / e) + 1) * f;
    }
  } else {
    top = e * (std::floor(maximum / e) + 1);
    bottom = top - e * (std::ceil((top - minimum) / e) + 1);
  }
  top = std::ceil(top);
  bottom = std::trunc(bottom);
  return true;
}

double InnerValueTop(int indicator, double top, double bottom, int rows, double step) {
  if ((indicator != kIndicatorInnerValueA && indicator != kIndicatorInnerValueB) || !(step > 0) || rows <= 0)
    return top;
  const double f = std::min(rows, kIndicatorMaxSteps);
  const double reach = step * (f + 1);
  return reach >= top - bottom ? bottom + reach : top;
}

int IndicatorLabels(bool fixedPercent, int rows, int count, double top, double bottom, std::array<double, 5>& out) {
  out.fill(0);
  if (fixedPercent) {
    if (rows >= 5) {
      const double q = std::floor((top - bottom) / 4);
      for (int i = 0; i < 5; ++i) out[static_cast<size_t>(i)] = q * i;
      return 5;
    }
    if (rows >= 3) {
      const double h = std::floor((top - bottom) / 2);
      for (int i = 0; i < 3; ++i) out[static_cast<size_t>(i)] = h * i;
      return 3;
    }
    out[0] = kFixedPercentMiddle;
    return 1;
  }
  const int c = std::clamp(count, 0, static_cast<int>(out.size()));
  for (int i = 0; i < c; ++i) out[static_cast<size_t>(i)] = bottom + (top - bottom) / c * i;
  return c;
}

int IndicatorLabelRows(int areaHeight, int rowHeight, int& uncut) {
  uncut = rowHeight > 0 ? areaHeight / rowHeight : 0;
  return std::clamp(uncut, kIndicatorMinRows, kIndicatorMaxRows);
}

}  // namespace TickChartScale
