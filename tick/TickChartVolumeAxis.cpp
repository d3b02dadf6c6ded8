#include "tick/TickChartVolumeAxis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Linear volume steps, times a power of ten.
constexpr int kVsLinearSteps[] = {1, 2, 3, 5, 10, 15, 20, 25};
constexpr int kVsLinearGrowth = 12;  // the top is reckoned 20 % higher, so the top label has room
constexpr int kVsLinearGrowthBase = 10;
constexpr int kVsEmptyTopSteps = 6;  // an empty scale counts as a top of 6 units
constexpr int kVsSmallTop = 5;
constexpr int kVsStepDigits = 2;  // the step is chosen on the top's two leading digits
constexpr double kVsStepShare = 0.25;
constexpr int kVsMaxStepFactor = 2;
constexpr int kVsMaxLinearLabels = 3;
constexpr int kVsMinLogTop = 10;
constexpr int kVsMaxPower = 9;  // 10^9 is the largest decade an int holds
constexpr int kVsLogLabelGroups = 3;
constexpr int kVsLogStartRows = 3;
constexpr int kVsMaxLabels = 4;

int VsPower(int n) {
  int v = 1;
  for (int i = 0; i < n; ++i) v *= 10;
  return v;
}

int VsDigits(int64_t value) {
  int n = 1;
  for (value = value < 0 ? -value : value; value >= 10; value /= 10) ++n;
  return n;
}

}  // namespace

int CTickChartVolumeAxis::VolumeToY(double value) const {
  const int b = m_area.bottom - 1;
  double y = b;
  if (m_linear) {
    if (m_top != 0) y = b - (b - m_area.top) * value / m_top;
  } else if (value > 0 && m_top > 1) {
    y = b - (b - m_area.top) * std::log10(value) / std::log10(static_cast<double>(m_top));
  }
  return std::max(static_cast<int>(y), static_cast<int>(m_area.top));
}

double CTickChartVolumeAxis::YToVolume(int y) const {
  const int b = m_area.bottom - 1;
  if (y >= b || b == m_area.top) return 0;
  if (m_linear) return static_cast<double>(b - y) * m_top / (b - m_area.top);
  if (m_top <= 1) return 0;
  const double v = std::pow(10.0, (b - y) * std::log10(static_cast<double>(m_top)) / (b - m_area.top));
  return v == 1 ? 0 : v;
}

int CTickChartVolumeAxis::SeparateLabels(int stepOrPower, int rh, std::array<int, 4>& labels) const {
  int n = 0;
  if (m_linear) {
    const int rows = (m_area.Height() - rh / 2 - 1) / (rh + 1);
    if (rows <= 0) return 0;
    int step = stepOrPower;
    if (step <= 0) return 0;
    const int factor = m_top / step / rows;
    if (factor > kVsMaxStepFactor) step *= factor;
    while (m_top / step > kVsMaxLinearLabels) step *= 2;
    labels[n++] = 0;
    const int zeroY = VolumeToY(0);
    for (int k = 0; k <= m_top / step && n < kVsMaxLabels; ++k) {
      const int v = k * step;
      if (VolumeToY(v) < zeroY - rh) labels[n++] = v;
    }
    return n;
  }
  const int power = stepOrPower;
  if (power < 2) {
    labels[n++] = 0;
    labels[n++] = m_top;
    return n;
  }
  const int spacing = (power + 2) / kVsLogLabelGroups;
  int previousY = m_area.bottom + kVsLogStartRows * rh;
  for (int j = 0; j < power && n < kVsMaxLabels - 1; ++j) {
    const int v = VsPower(std::min(j * spacing, kVsMaxPower));
    const int y = VolumeToY(v);
    if (y > m_area.top + rh && y < previousY - rh) {
      labels[n++] = v;
      previousY = y;
    }
  }
  labels[n++] = m_top;
  return n;
}

int CTickChartVolumeAxis::LinearStep(int top) {
  int64_t a = static_cast<int64_t>(top) * kVsLinearGrowth / kVsLinearGrowthBase;
  const int n = VsDigits(a);
  if (a == 0) {
    a = kVsEmptyTopSteps;
  } else if (a < kVsSmallTop) {
    a += 1;
  }
  if (n > kVsStepDigits) a /= VsPower(n - kVsStepDigits);
  for (int t : kVsLinearSteps) {
    if (a * kVsStepShare < t) return VsPower(std::max(n - kVsStepDigits, 0)) * t;
  }
  return 0;
}

int CTickChartVolumeAxis::LogScaleTop(int& value) {
  value = std::max(value, kVsMinLogTop);
  // The number of digits of value - 1 is the ceiling of log10 value, without rounding trouble at the decades.
  const int power = std::min(VsDigits(static_cast<int64_t>(value) - 1), kVsMaxPower);
  value = VsPower(power);
  return power;
}

bool CTickChartVolumeAxis::ScaleFor(int largest, BOOL linear, BOOL overlay, int areaHeight, int rowHeight, int& top,
                                    int& stepOrPower) {
  if (linear) {
    if (largest < 0) return false;
    top = largest;
    stepOrPower = LinearStep(top);
    return true;
  }
  int value = largest;
  int power = LogScaleTop(value);
  if (overlay) {
    // Overlaid on the price line, an exact decade moves one decade up, so the top bar never reaches the prices.
    power = std::min(VsDigits(std::max(largest, kVsMinLogTop)), kVsMaxPower);
    top = VsPower(power);
    stepOrPower = power;
    return true;
  }
  if (areaHeight - rowHeight - 1 > 0) {
    // Stretched so that the top label, one row high, still fits above the highest bar.
    const double x = static_cast<double>(areaHeight - 1) * power / (areaHeight - rowHeight - 1);
    power = std::min(static_cast<int>(std::floor(x + 0.5)), kVsMaxPower);
  }
  top = VsPower(std::max(power, 0));
  stepOrPower = std::max(power, 0);
  return true;
}
