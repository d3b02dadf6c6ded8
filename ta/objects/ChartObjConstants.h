#pragma once
// The numbers of the bar, label and warrant chart objects: default colours, the layout's pixel counts, the text
// the sizes are measured on and the scales' steps.

#include "platform/core/WinTypes.h"

namespace chartobj {
// The short form of a bar's entry: a light grey body, a green lower edge, a black label.
constexpr COLORREF kDefaultBarFill = RGB(220, 220, 220);
constexpr COLORREF kDefaultBarEdge = RGB(0, 255, 0);
constexpr COLORREF kDefaultBarText = 0;
// The colour a chart keeps for its users.
constexpr COLORREF kDefaultChartColor = RGB(200, 200, 200);
// Text sizes are measured on a digit; the full-width character measures wide labels and the value-axis title.
constexpr const char* kDigitText = "9";
constexpr const char* kWideText = "國";
constexpr const char* kNoValuesText = "NA";
// The gap search starts one above the widest gap it can end with.
constexpr int kGapSearchStart = 4;
// A bar never shrinks below this length (a bottom-up bar at the base value stands this tall).
constexpr int kMinBarLength = 5;
// A left- or right-ordered bar this thick or thicker gets its 3-D frame.
constexpr int kThickBar = 3;
// The symmetric scale of a bottom-up chart has four steps on each side of the base.
constexpr int kScaleQuarters = 4;
// Pixels: the room between a label column and the plot, and the right margin of the label band.
constexpr int kLabelPad = 4;
constexpr int kBandRightMargin = 16;
// The gap below the plot and the least gap above it.
constexpr int kAreaMargin = 5;
// The half width of a selected line's point marker.
constexpr int kMarkerHalf = 3;
// Pens of the lines: a selected symbol's line is twice as wide.
constexpr int kLinePen = 1;
constexpr int kSelectedLinePen = 2;
// The tick settings of the value axis, and the rounding step of the line chart's value range.
constexpr double kTickUnit = 5.0;
constexpr int kTickCount = 5;
constexpr double kLineRangeStep = 5;
// The warrant bars' value range: ten per cent beyond the largest magnitude, rounded to tens.
constexpr double kBarRangeWidening = 1.1;
constexpr double kBarRangeStep = 10;
// A flat range widens by this share of its magnitude each way.
constexpr double kFlatRangeShare = 0.05;
// The number of ticks of a widened flat range.
constexpr int kFlatTickCount = 3;
// The no-data text of the value axis.
constexpr UINT kNoDataTextId = 41169;
// The two selectable modes of the warrant area.
constexpr int kLineMode = 0;
constexpr int kBarMode = 1;
}  // namespace chartobj
