#pragma once
// The arithmetic of the intraday chart's value scales, free of the window so it can be checked on its own: the
// band kind and band step of the price scale, the percentage steps the automatic price range grows by, and the indicator
// scale's step, range and label values.

#include <array>
#include <cstdint>

namespace TickChartScale {

// Band kind of the price scale: 1 when the reference lies exactly in the middle of [bottom, top], 2 when strictly
// inside, 3 otherwise (one band).
int BandKind(int64_t reference, int64_t top, int64_t bottom);
// The same for symbol type 9, whose bottom at a tenth of the price unit counts as 0.
int BandKindType9(int64_t reference, int64_t top, int64_t bottom, int64_t unit);

// The first step of the symmetric table (whole percentages) whose band around the reference holds reference +
// distance; 0 when none does.
int SymmetricStepPercent(int64_t reference, int64_t distance);
// The first step of the ticked table (percentages, some below 1) whose band holds reference + distance; 0 when
// none does.
double TickedStepPercent(int64_t reference, int64_t distance);

// The step of one band of the price scale: whole grains (price steps) so that `rows` label rows cover the
// distance, widened until the band shows at most three levels.
int BandStep(int distance, int grain, int rows);

// The indicator scale's step for a range of values.
double IndicatorStep(double maximum, double minimum);
// The indicator scale [bottom, top] for values in [minimum, maximum] with `rows` label rows; false when the range
// is inverted. Indicators 44 and 62 keep the exact span of their values when it is smaller than the rows;
// 9, 31 and 33 keep the span as the steps give it.
bool IndicatorRange(int indicator, double minimum, double maximum, int rows, double& top, double& bottom);
// The top of the scale of indicators 44 and 62 (inner values), which move by the symbol's price steps: when
// rows + 1 steps (rows cut to 4) reach the scale's span, the top becomes bottom + that many steps, so a quiet day
// still shows whole steps; otherwise, and for other indicators or without a step, the top stays.
double InnerValueTop(int indicator, double top, double bottom, int rows, double step);
// Label values of the indicator scale; the number written. A fixed-percent scale shows quarters, halves or only
// the middle as its rows allow; any other scale `count` evenly spaced values from the bottom.
int IndicatorLabels(bool fixedPercent, int rows, int count, double top, double bottom, std::array<double, 5>& out);
// Label rows of an indicator area: the uncut count, and the count cut to 2 .. 5.
int IndicatorLabelRows(int areaHeight, int rowHeight, int& uncut);

}  // namespace TickChartScale
