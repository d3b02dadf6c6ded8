#pragma once
// The arithmetic of a K-line chart's value scales: the room kept for the high/low price labels and the overlay
// titles, how far overlays may widen the price range, the steady-scale rule, and the price-axis label step,
// margins, decimals and values. Pure functions; the chart object feeds them its bars, fonts and rectangles.

#include <string>
#include <vector>

// The main chart's empty range: any real bar replaces both.
constexpr double kEmptyRangeTop = -100000000.0;
constexpr double kEmptyRangeBottom = 100000000.0;

// Widens [bottom, top] so that two text lines of the high and low labels fit inside an area `height` pixels high
// (on the natural logarithms of the bounds when logScale).
void AddHighLowLabelRoom(double& top, double& bottom, int height, int textHeight, bool logScale);

// Lets the overlays' range [overlayBottom, overlayTop] push the price range out by at most a tenth of its height
// above and 8 % below, then keeps one and a half text lines of room for the overlay titles (split 1 : 0.5 between
// top and bottom); on logarithms when logScale.
void FitOverlayRange(double& top, double& bottom, double overlayTop, double overlayBottom, int height,
                     int textHeight, bool logScale);

// The steady-scale rule: while [bottom, top] lies strictly inside the range shown, the kept raw range stays; when
// the data touch or pass an edge it becomes [bottom, top]. True when the raw range was replaced.
bool UpdateRawRange(double top, double bottom, double shownTop, double shownBottom, double& rawTop,
                    double& rawBottom);

// The margin added above and below a price-axis range of r raw units: half of it below 10 units, a tenth below
// 40, 3 % beyond; `flatMargin` (the tick size at price 1) for a range of no height.
double CalcPriceAxisMargin(double range, double flatMargin);

// The label step: labels at least a text line and 4 pixels apart on an area of `pixels` height, on multiples of
// `unit`; raised to a multiple of 10 with tenMultiple. 0 when it cannot be found.
double CalcPriceLabelStep(int textHeight, int pixels, double unit, double top, double bottom, bool tenMultiple);

// The decimals of a value written with "%f" once its trailing zeros are cut.
int CountPrintedDecimals(double value);

// The label values of a price axis: multiples of step from the integer part of top downwards, above bottom.
// One value, the middle of the range, when no multiple lies inside.
std::vector<double> ListPriceLabelValues(double top, double bottom, double step);

// A value written with "%f" and cut, not rounded, to `decimals` decimals (no point when 0).
std::string FormatCutValue(double value, int decimals);
