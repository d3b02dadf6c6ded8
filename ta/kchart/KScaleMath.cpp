#include "ta/kchart/KScaleMath.h"

#include <cmath>

#include "controls/ValueFormat.h"
#include "platform/core/StrFormat.h"

namespace {

// A range of this height or less is flat: it gets the flat margin.
constexpr double kFlatRange = 0.00000001;
// The label margins: half the range below 10 units, a tenth below 40, 3 % beyond.
constexpr double kSmallRange = 10.0;
constexpr double kMiddleRange = 40.0;
constexpr double kSmallMarginPercent = 50.0;
constexpr double kMiddleMarginPercent = 10.0;
constexpr double kLargeMarginPercent = 3.0;
// How far overlays may push the price range out: a tenth of its height above, 8 % below.
constexpr double kOverlayRoomAbove = 0.1;
constexpr double kOverlayRoomBelow = 0.08;
// The overlay titles take one and a half text lines, one above and a half below.
constexpr double kOverlayTitleLines = 1.5;
// The high and low labels take a text line each.
constexpr int kHighLowLabelLines = 2;
// Labels are at least a text line and this many pixels apart.
constexpr int kLabelGap = 4;
constexpr double kTenUnits = 10.0;

// The share of the area that `lines` text lines take, as a factor of the range: H / (H - lines x h) - 1.
double TextRoomFactor(int height, double lines, int textHeight) {
  const double g = height - lines * textHeight;
  return g > 0 ? height / g - 1 : 0;
}

}  // namespace

void AddHighLowLabelRoom(double& top, double& bottom, int height, int textHeight, bool logScale) {
  double t = logScale ? std::log(top) : top;
  double b = logScale ? std::log(bottom) : bottom;
  const double d = (t - b) * TextRoomFactor(height, kHighLowLabelLines, textHeight) * 0.5;
  t += d;
  b -= d;
  top = logScale ? std::exp(t) : t;
  bottom = logScale ? std::exp(b) : b;
}

void FitOverlayRange(double& top, double& bottom, double overlayTop, double overlayBottom, int height,
                     int textHeight, bool logScale) {
  double t = top, b = bottom, ot = overlayTop, ob = overlayBottom;
  if (logScale) {
    t = std::log(t);
    b = std::log(b);
    ot = std::log(ot);
    ob = std::log(ob);
  }
  const double newTop = std::min(ot, t * (1 + kOverlayRoomAbove) - b * kOverlayRoomAbove);
  // The bottom's cap is measured against the capped top.
  const double newBottom = std::max(ob, b * (1 + kOverlayRoomBelow) - newTop * kOverlayRoomBelow);
  t = newTop;
  b = newBottom;
  const double d = (t - b) * TextRoomFactor(height, kOverlayTitleLines, textHeight);
  t += d / kOverlayTitleLines;
  b -= d * 0.5 / kOverlayTitleLines;
  top = logScale ? std::exp(t) : t;
  bottom = logScale ? std::exp(b) : b;
}

bool UpdateRawRange(double top, double bottom, double shownTop, double shownBottom, double& rawTop,
                    double& rawBottom) {
  if (top < shownTop && bottom > shownBottom) return false;
  rawTop = top;
  rawBottom = bottom;
  return true;
}

double CalcPriceAxisMargin(double range, double flatMargin) {
  if (range <= kFlatRange) return flatMargin;
  if (range < kSmallRange) return range * kSmallMarginPercent / 100;
  if (range < kMiddleRange) return range * kMiddleMarginPercent / 100;
  return range * kLargeMarginPercent / 100;
}

double CalcPriceLabelStep(int textHeight, int pixels, double unit, double top, double bottom, bool tenMultiple) {
  if (pixels <= 0 || unit <= 0 || top <= bottom) return 0;
  const double pixelsPerUnit = pixels * unit / (top - bottom);
  double step = std::ceil((textHeight + kLabelGap) / pixelsPerUnit) * unit;
  if (tenMultiple && std::fmod(step, kTenUnits) != 0) step = (std::floor(step / kTenUnits) + 1) * kTenUnits;
  return step > 0 && std::isfinite(step) ? step : 0;
}

int CountPrintedDecimals(double value) {
  std::string text = StrFormat("%f", value);
  TrimTrailingZeros(text);
  return CountDecimals(text);
}

std::vector<double> ListPriceLabelValues(double top, double bottom, double step) {
  std::vector<double> values;
  if (step > 0) {
    double v = std::floor(std::trunc(top) / step) * step;
    while (v > top) v -= step;
    for (; v > bottom; v -= step) values.push_back(v);
  }
  if (values.empty()) values.push_back(std::trunc((top + bottom) * 0.5));
  return values;
}

std::string FormatCutValue(double value, int decimals) {
  std::string text = StrFormat("%f", value);
  TruncateDecimals(text, decimals);
  return text;
}
