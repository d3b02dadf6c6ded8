// The intraday chart's volume and indicator scales: the volume scale's top, step and labels (linear or by
// decades), the value-to-y mappings of the volume and indicator areas, the indicator scale's range and labels,
// the label widths the layout reserves, and the order in which every scale is recalculated.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartScaleMath.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

constexpr int kVsMinuteFieldVolume = 515;
constexpr int kVsLinearSetting = 1;  // "VolumeScale": 1 linear, anything else by decades
// Linear volume steps, times a power of ten.
constexpr int kVsLinearSteps[] = {1, 2, 3, 5, 10, 15, 20, 25};
constexpr int kVsLinearGrowth = 12;  // the top is reckoned 20 % higher, so the top label has room
constexpr int kVsLinearGrowthBase = 10;
constexpr int kVsEmptyTopSteps = 6;   // an empty scale counts as a top of 6 units
constexpr int kVsSmallTop = 5;
constexpr int kVsStepDigits = 2;      // the step is chosen on the top's two leading digits
constexpr double kVsStepShare = 0.25;
constexpr int kVsMaxStepFactor = 2;
constexpr int kVsMaxLinearLabels = 3;
constexpr int kVsMinLogTop = 10;
constexpr int kVsMaxPower = 9;  // 10^9 is the largest decade an int holds
constexpr int kVsLogLabelGroups = 3;
constexpr int kVsLogStartRows = 3;
constexpr int kVsMaxLabels = 4;
// The row height is 108 % of a digit's height, as every tick child window spaces its lines.
constexpr int kVsRowPercent = 108;
constexpr const char kVsRowSample[] = "0";
constexpr int kVsIndicatorMax = 68;
constexpr double kVsFixedPercentTop = 100;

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

// ---- Recalculation order ------------------------------------------------------------------------------------------

void CTickChartWnd::RecalcVolumeAndIndicatorScales(CDC* dc, CStockKey* key, BOOL indicatorFromModeData) {
  if (m_nVolumeMode != kVolumeModeNone) {
    CalcMaxVolume(nullptr);
    CalcVolumeScale(dc);
    CalcVolumeLabelWidth(dc);
  }
  if (!m_bShowInd) return;
  const int id = indicatorFromModeData ? GetModeIndicatorId() : GetIndicatorId();
  if (id != 0) {
    RecalcIndicator();
    UpdateIndicatorRange();  // takes the shown bars' value range and runs CalcIndScaleRange
  }
  CalcIndScaleLabels(dc);
  CalcIndLabelWidth(dc, key);
}

bool CTickChartWnd::RecalcScales(CDC* dc, CStockKey* key, BOOL indicatorFromModeData) {
  if (key == nullptr) return false;
  RecalcPriceRange(nullptr);
  CalcPriceScale(dc);
  CalcPriceLabelWidth(dc);
  if (m_bDrawSecs) {
    UpdateStartIndex(key, nullptr);
    ScrollToLatest(key);
    BuildTickTimes(key);
  }
  RecalcVolumeAndIndicatorScales(dc, key, indicatorFromModeData);
  return true;
}

void CTickChartWnd::RecalcAllScales(CDC* dc, CStockKey* key) {
  if (key == nullptr) return;
  RecalcPriceRange(nullptr);
  CalcPriceScale(dc);
  CalcPriceLabelWidth(dc);
  RecalcVolumeAndIndicatorScales(dc, key, FALSE);
}

void CTickChartWnd::RecalcScalesKeepRange(CDC* dc, CStockKey* key) {
  if (key == nullptr) return;
  CalcPriceScale(dc);
  CalcPriceLabelWidth(dc);
  RecalcVolumeAndIndicatorScales(dc, key, FALSE);
  if (m_bDrawSecs) {
    UpdateStartIndex(key, nullptr);
    ScrollToLatest(key);
    BuildTickTimes(key);
  }
}

bool CTickChartWnd::RecalcPriceRangeOnly(BOOL* changed) { return RecalcPriceRange(changed); }

// ---- Volume scale ---------------------------------------------------------------------------------------------------

bool CTickChartWnd::CalcMaxVolume(BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return false;
  const int frequency = CurrentFrequency();
  const int count = GetTickCount(key, frequency);
  if (count <= 0) return false;
  const int field = m_bDrawSecs ? kTickFieldVolume : kVsMinuteFieldVolume;
  int largest = 0;
  for (int i = 0; i < count; ++i) {
    const int v = GetTickField(key, frequency, i, field);
    if (v != kChartMissing) largest = std::max(largest, v);
  }
  if (m_bDrawSecs) {
    if (changed != nullptr) *changed = largest != m_nVolumeMax;
    m_nVolumeMax = largest;
  } else if (largest > m_nVolumeMax) {
    // The time chart's volume scale only grows during the day.
    if (changed != nullptr) *changed = TRUE;
    m_nVolumeMax = largest;
  }
  return true;
}

void CTickChartWnd::LinearVolumeStep(int top, int& step) {
  int64_t a = static_cast<int64_t>(top) * kVsLinearGrowth / kVsLinearGrowthBase;
  const int n = VsDigits(a);
  if (a == 0) {
    a = kVsEmptyTopSteps;
  } else if (a < kVsSmallTop) {
    a += 1;
  }
  if (n > kVsStepDigits) a /= VsPower(n - kVsStepDigits);
  step = 0;
  for (int t : kVsLinearSteps) {
    if (a * kVsStepShare < t) {
      step = VsPower(std::max(n - kVsStepDigits, 0)) * t;
      return;
    }
  }
}

int CTickChartWnd::LogScaleTop(int& value) {
  value = std::max(value, kVsMinLogTop);
  // The number of digits of value - 1 is the ceiling of log10 value, without rounding trouble at the decades.
  const int power = std::min(VsDigits(static_cast<int64_t>(value) - 1), kVsMaxPower);
  value = VsPower(power);
  return power;
}

bool CTickChartWnd::GetVolumeScale(CDC*, const CRect& volumeArea, BOOL linear, int& top, int& stepOrPower) const {
  if (linear) {
    if (m_nVolumeMax < 0) return false;
    top = m_nVolumeMax;
    LinearVolumeStep(top, stepOrPower);
    return true;
  }
  int value = m_nVolumeMax;
  int power = LogScaleTop(value);
  if (m_nVolumeMode == kVolumeModeOverlay) {
    // Overlaid on the price line, an exact decade moves one decade up, so the top bar never reaches the prices.
    power = std::min(VsDigits(std::max(m_nVolumeMax, kVsMinLogTop)), kVsMaxPower);
    top = VsPower(power);
    stepOrPower = power;
    return true;
  }
  const int h = volumeArea.Height();
  const int rh = RowHeight();
  if (h - rh - 1 > 0) {
    // Stretched so that the top label, one row high, still fits above the highest bar.
    const double x = static_cast<double>(h - 1) * power / (h - rh - 1);
    power = std::min(static_cast<int>(std::floor(x + 0.5)), kVsMaxPower);
  }
  top = VsPower(std::max(power, 0));
  stepOrPower = std::max(power, 0);
  return true;
}

int CTickChartWnd::VolumeToY(double value, const CRect& volumeArea, BOOL linear, int top) const {
  const int b = volumeArea.bottom - 1;
  double y = b;
  if (linear) {
    if (top != 0) y = b - (b - volumeArea.top) * value / top;
  } else if (value > 0 && top > 1) {
    y = b - (b - volumeArea.top) * std::log10(value) / std::log10(static_cast<double>(top));
  }
  return std::max(static_cast<int>(y), static_cast<int>(volumeArea.top));
}

double CTickChartWnd::YToVolume(int y, const CRect& volumeArea, BOOL linear, int top) const {
  const int b = volumeArea.bottom - 1;
  if (y >= b || b == volumeArea.top) return 0;
  if (linear) return static_cast<double>(b - y) * top / (b - volumeArea.top);
  if (top <= 1) return 0;
  const double v = std::pow(10.0, (b - y) * std::log10(static_cast<double>(top)) / (b - volumeArea.top));
  return v == 1 ? 0 : v;
}

int CTickChartWnd::VolumeLabelsSeparate(const CRect& area, BOOL linear, int top, int stepOrPower, int rh) {
  int n = 0;
  if (linear) {
    const int rows = (area.Height() - rh / 2 - 1) / (rh + 1);
    if (rows <= 0) return 0;
    int step = stepOrPower;
    if (step <= 0) return 0;
    const int factor = top / step / rows;
    if (factor > kVsMaxStepFactor) step *= factor;
    while (top / step > kVsMaxLinearLabels) step *= 2;
    m_arVolumeLabels[n++] = 0;
    const int zeroY = VolumeToY(0, area, TRUE, top);
    for (int k = 0; k <= top / step && n < kVsMaxLabels; ++k) {
      const int v = k * step;
      if (VolumeToY(v, area, TRUE, top) < zeroY - rh) m_arVolumeLabels[n++] = v;
    }
    return n;
  }
  const int power = stepOrPower;
  if (power < 2) {
    m_arVolumeLabels[n++] = 0;
    m_arVolumeLabels[n++] = top;
    return n;
  }
  const int spacing = (power + 2) / kVsLogLabelGroups;
  int previousY = area.bottom + kVsLogStartRows * rh;
  for (int j = 0; j < power && n < kVsMaxLabels - 1; ++j) {
    const int v = VsPower(std::min(j * spacing, kVsMaxPower));
    const int y = VolumeToY(v, area, FALSE, top);
    if (y > area.top + rh && y < previousY - rh) {
      m_arVolumeLabels[n++] = v;
      previousY = y;
    }
  }
  m_arVolumeLabels[n++] = top;
  return n;
}

bool CTickChartWnd::CalcVolumeScale(CDC* dc) {
  m_arVolumeLabels.fill(0);
  const CTickModeData* data = GetModeData();
  if (m_nVolumeMode == kVolumeModeNone || data == nullptr) return false;
  CRect area;
  if (!GetVolumeAreaRect(dc, area)) return false;
  const BOOL linear = data->GetVolumeScale() == kVsLinearSetting;
  int top = 0;
  int stepOrPower = 0;
  if (!GetVolumeScale(dc, area, linear, top, stepOrPower)) return false;
  if (m_nVolumeMode == kVolumeModeOverlay) {
    m_arVolumeLabels[0] = linear ? 0 : 1;
    m_arVolumeLabels[1] = top;
    return true;
  }
  return VolumeLabelsSeparate(area, linear, top, stepOrPower, RowHeight()) > 0;
}

bool CTickChartWnd::CalcVolumeLabelWidth(CDC* dc) {
  const CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  CFontRefObject* font = GetChartFont(dc);
  if (key == nullptr || data == nullptr || font == nullptr) return false;
  CRect area;
  if (!GetVolumeAreaRect(dc, area)) return false;
  const BOOL linear = data->GetVolumeScale() == kVsLinearSetting;
  int top = 0;
  int stepOrPower = 0;
  if (!GetVolumeScale(dc, area, linear, top, stepOrPower)) return false;
  CDC screen;
  if (dc == nullptr) {
    screen.CreateCompatibleDC(nullptr);
    dc = &screen;
  }
  int widest = 0;
  double previous = -1;
  std::string text;
  for (size_t i = 0; i < m_arVolumeLabels.size(); ++i) {
    const int label = m_arVolumeLabels[i];
    if (i > 0 && label == 0) break;
    const int y = VolumeToY(label, area, linear, top);
    if (y < area.top || y >= area.bottom) break;
    double shown = label;
    text = VolumeLabelText(key, label, &shown);
    if (i > 0 && shown == previous) {
      // The same figure again once rounded: it would only repeat the label below it.
      m_arVolumeLabels[i] = m_arVolumeLabels[0];
      continue;
    }
    m_arVolumeLabels[i] = static_cast<int>(shown);
    previous = shown;
    widest = std::max(widest, static_cast<int>(font->CalcTextSizeCached(dc, text).cx));
  }
  m_nVolumeLabelWidth = widest;
  return true;
}

// ---- Indicator scale ------------------------------------------------------------------------------------------------

bool CTickChartWnd::CalcIndLabelRows(CDC* dc, const CRect& indicatorArea, int& count, int& rows) {
  (void)dc;
  const int rh = RowHeight();
  if (rh <= 0) {
    count = rows = 0;
    return false;
  }
  count = TickChartScale::IndicatorLabelRows(indicatorArea.Height(), rh, rows);
  return true;
}

bool CTickChartWnd::CalcIndScaleRange(CDC* dc, BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  if (m_pIndValue == nullptr) return false;
  double top = 0;
  double bottom = 0;
  m_pIndValue->GetRange(top, bottom);
  const BOOL fixedPercent = m_pIndValue->IsPercent() != 0 ? TRUE : FALSE;
  // A range no value has set yet is inside out.
  if (!fixedPercent && top < bottom) return false;
  return ApplyIndScaleRange(dc, bottom, top, fixedPercent, changed);
}

bool CTickChartWnd::ApplyIndScaleRange(CDC* dc, double minimum, double maximum, BOOL fixedPercent, BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  double top = kVsFixedPercentTop;
  double bottom = 0;
  if (!fixedPercent) {
    const int id = GetIndicatorId();
    CRect area;
    int count = 0;
    int rows = 0;
    if (id == 0 || !GetIndicatorAreaRect(dc, area) || !CalcIndLabelRows(dc, area, count, rows)) return false;
    if (!TickChartScale::IndicatorRange(id, minimum, maximum, count, top, bottom)) return false;
    if (const CStockKey* key = GetStockKey(); key != nullptr)
      top = TickChartScale::InnerValueTop(id, top, bottom, count, key->FindInnerValueSpread(static_cast<int>(bottom)));
  }
  if (changed != nullptr) *changed = top != m_dIndMax || bottom != m_dIndMin;
  m_dIndMax = top;
  m_dIndMin = bottom;
  return true;
}

bool CTickChartWnd::CalcIndScaleLabels(CDC* dc) {
  m_arIndLabels.fill(0);
  if (!m_bShowInd || GetIndicatorId() == 0) return false;
  CRect area;
  if (!GetIndicatorAreaRect(dc, area)) return false;
  int count = 0;
  int rows = 0;
  if (!CalcIndLabelRows(dc, area, count, rows)) return false;
  // A fixed-percent series is labelled in quarters, every other one evenly.
  TickChartScale::IndicatorLabels(IsIndicatorPercent() != FALSE, rows, count, m_dIndMax, m_dIndMin, m_arIndLabels);
  return true;
}

bool CTickChartWnd::CalcIndLabelWidth(CDC* dc, const CStockKey* key) {
  m_nIndLabelWidth = 0;
  const int id = GetIndicatorId();
  CFontRefObject* font = GetChartFont(dc);
  if (id == 0 || font == nullptr || key == nullptr) return false;
  std::string format;
  int kind = 0;
  BOOL isPrice = FALSE;
  if (!GetIndicatorValueKind(id, key, format, kind, isPrice, FALSE) || kind < 1 || kind > 10) return false;
  CDC screen;
  if (dc == nullptr) {
    screen.CreateCompatibleDC(nullptr);
    dc = &screen;
  }
  int widest = 0;
  std::string previous;
  for (double label : m_arIndLabels) {
    const std::string text = FormatScaledValue(label, kind, format);
    if (kind == 10 && text == previous) continue;
    previous = text;
    widest = std::max(widest, static_cast<int>(font->CalcTextSizeCached(dc, text).cx));
  }
  const std::string top = FormatScaledValue(m_dIndMax, kind, format);
  widest = std::max(widest, static_cast<int>(font->CalcTextSizeCached(dc, top).cx));
  m_nIndLabelWidth = widest;
  return true;
}

double CTickChartWnd::YToIndValue(int y, const CRect& indicatorArea) const {
  const int base = indicatorArea.bottom - 1;
  if (m_dIndMax == m_dIndMin || base == indicatorArea.top) return m_dIndMin;
  return (base - y) * (m_dIndMax - m_dIndMin) / (base - indicatorArea.top) + m_dIndMin;
}

int CTickChartWnd::GetModeIndicatorId() const {
  const CTickModeData* data = GetModeData();
  if (data == nullptr || !m_bShowInd) return 0;
  const int id = data->GetInd();
  return id >= 1 && id <= kVsIndicatorMax ? id : 0;
}

int CTickChartWnd::GetIndicatorId() const {
  // The series in use names its indicator; before it is made, the settings' one is the one to be shown.
  if (!m_bShowInd) return 0;
  if (m_pIndValue != nullptr) {
    const int id = m_pIndValue->GetIndicatorID();
    if (id >= 1 && id <= kVsIndicatorMax) return id;
  }
  return GetModeIndicatorId();
}

int CTickChartWnd::RowHeight() const {
  CFontRefObject* font = GetChartFont(nullptr);
  if (font == nullptr) return 0;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  return font->CalcTextSizeCached(&screen, kVsRowSample).cy * kVsRowPercent / 100;
}
