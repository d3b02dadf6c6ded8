// The intraday chart's volume and indicator scales: the volume scale's top, step and labels (linear or by
// decades), the value-to-y mappings of the volume and indicator areas, the indicator scale's range and labels,
// the label widths the layout reserves, and the order in which every scale is recalculated.

#include <algorithm>
#include <string>

#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartScaleMath.h"
#include "tick/TickChartValueAxis.h"
#include "tick/TickChartVolumeAxis.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// The row height is 108 % of a digit's height, as every tick child window spaces its lines.
constexpr int kVsRowPercent = 108;
constexpr const char kVsRowSample[] = "0";
// The highest indicator id accepted; GetModeIndicatorId and GetIndicatorId treat an id outside 1
// to 68 as no indicator.
constexpr int kVsIndicatorMax = 68;
constexpr double kVsFixedPercentTop = 100;

}  // namespace

// ---- Recalculation order ------------------------------------------------------------------------------------------

void CTickChartWnd::RecalcVolumeAndIndicatorScales(CDC* dc, CStockKey* key, BOOL indicatorFromModeData) {
  // Each step feeds the next: CalcVolumeScale builds the top and labels from m_nVolumeMax, then
  // CalcVolumeLabelWidth replaces those labels with the figures shown. The width step therefore
  // needs freshly calculated labels, not ones it has already rewritten.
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
  // The labels divide the range held in m_dIndMin and m_dIndMax, so they come after the range
  // update, and the width comes last because it measures these labels.
  CalcIndScaleLabels(dc);
  CalcIndLabelWidth(dc, key);
}

bool CTickChartWnd::RecalcScales(CDC* dc, CStockKey* key, BOOL indicatorFromModeData) {
  if (key == nullptr) return false;
  RecalcPriceRange(nullptr);
  CalcPriceScale(dc);
  CalcPriceLabelWidth(dc);
  // With seconds drawn, the start index, scroll position and tick times are renewed before the
  // volume and indicator scales are worked out.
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

// Leaves out RecalcPriceRange, so the price scale is rebuilt on the range already held. Here the
// start index and tick times are renewed after the volume and indicator scales, the reverse of
// RecalcScales.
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
  // Cleared before the early returns, so a failed call also reports no change.
  if (changed != nullptr) *changed = FALSE;
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return false;
  const int frequency = CurrentFrequency();
  const int count = GetTickCount(key, frequency);
  if (count <= 0) return false;
  const int field = m_bDrawSecs ? kTickFieldVolume : kMinuteFieldVolume;
  int largest = 0;
  for (int i = 0; i < count; ++i) {
    const int v = GetTickField(key, frequency, i, field);
    if (v != kChartMissing) largest = std::max(largest, v);
  }
  // The seconds chart follows the largest volume both ways: if it falls from 500 to 300,
  // m_nVolumeMax becomes 300 and changed is set. The time chart would keep 500.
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

// For a top of 1234, the 20 % growth gives 1480, whose two leading digits are 14. A quarter of
// that is 3.5, the first larger table step is 5, and the result is 500.
void CTickChartWnd::LinearVolumeStep(int top, int& step) { step = CTickChartVolumeAxis::LinearStep(top); }

// A value of 1000 stays 1000 with power 3, while 1001 becomes 10000 with power 4.
int CTickChartWnd::LogScaleTop(int& value) { return CTickChartVolumeAxis::LogScaleTop(value); }

bool CTickChartWnd::GetVolumeScale(CDC*, const CRect& volumeArea, BOOL linear, int& top, int& stepOrPower) const {
  const BOOL overlay = m_nVolumeMode == kVolumeModeOverlay ? TRUE : FALSE;
  // Only the decade scale of a separate area needs the row height, which measures the font.
  const int rowHeight = linear || overlay ? 0 : RowHeight();
  // For a largest volume of 5000 the decade power is 4. A separate area 101 high with rows of 15
  // stretches it to 100 * 4 / 85, about 4.7, which rounds to 5, so the top is 100000.
  return CTickChartVolumeAxis::ScaleFor(m_nVolumeMax, linear, overlay, volumeArea.Height(), rowHeight, top,
                                        stepOrPower);
}

// In an area from 0 to 101 with a linear top of 200, volume 50 lies at 100 - 100 * 50 / 200 = 75.
int CTickChartWnd::VolumeToY(double value, const CRect& volumeArea, BOOL linear, int top) const {
  return CTickChartVolumeAxis(volumeArea, linear, top).VolumeToY(value);
}

double CTickChartWnd::YToVolume(int y, const CRect& volumeArea, BOOL linear, int top) const {
  return CTickChartVolumeAxis(volumeArea, linear, top).YToVolume(y);
}

// Writes straight into m_arVolumeLabels and leaves unused entries alone, so the caller must clear
// the array first. With an area 101 high, rows of 15, a linear top of 1234 and a step of 500, the
// labels are 0, 500 and 1000.
int CTickChartWnd::VolumeLabelsSeparate(const CRect& area, BOOL linear, int top, int stepOrPower, int rh) {
  return CTickChartVolumeAxis(area, linear, top).SeparateLabels(stepOrPower, rh, m_arVolumeLabels);
}

bool CTickChartWnd::CalcVolumeScale(CDC* dc) {
  m_arVolumeLabels.fill(0);
  const CTickModeData* data = GetModeData();
  if (m_nVolumeMode == kVolumeModeNone || data == nullptr) return false;
  VolumeScaleParts scale;
  if (!ReadVolumeScale(dc, *data, scale)) return false;
  const CRect& area = scale.area;
  const BOOL linear = scale.linear;
  const int top = scale.top;
  if (m_nVolumeMode == kVolumeModeOverlay) {
    // A logarithm has no zero, so the decade scale's bottom row is labelled 1, whose logarithm is
    // 0.
    m_arVolumeLabels[0] = linear ? 0 : 1;
    m_arVolumeLabels[1] = top;
    return true;
  }
  return VolumeLabelsSeparate(area, linear, top, scale.stepOrPower, RowHeight()) > 0;
}

// The area is read first because the height of a separate area can raise the decade scale's top.
// On false, out may be only partly filled.
bool CTickChartWnd::ReadVolumeScale(CDC* dc, const CTickModeData& data, VolumeScaleParts& out) const {
  if (!GetVolumeAreaRect(dc, out.area)) return false;
  out.linear = data.GetVolumeScale() == kChartVolumeScaleLinear ? TRUE : FALSE;
  return GetVolumeScale(dc, out.area, out.linear, out.top, out.stepOrPower);
}

bool CTickChartWnd::CalcVolumeLabelWidth(CDC* dc) {
  const CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  CFontRefObject* font = GetChartFont(dc);
  if (key == nullptr || data == nullptr || font == nullptr) return false;
  VolumeScaleParts scale;
  if (!ReadVolumeScale(dc, *data, scale)) return false;
  const CRect& area = scale.area;
  const BOOL linear = scale.linear;
  const int top = scale.top;
  CDC screen;
  // Text can only be measured on a device context, so without one a screen-compatible context
  // stands in until the function returns.
  if (dc == nullptr) {
    screen.CreateCompatibleDC(nullptr);
    dc = &screen;
  }
  int widest = 0;
  double previous = -1;
  std::string text;
  for (size_t i = 0; i < m_arVolumeLabels.size(); ++i) {
    const int label = m_arVolumeLabels[i];
    // Only the first label may really be 0; a later 0 is an entry CalcVolumeScale left unused and
    // ends the list.
    if (i > 0 && label == 0) break;
    // The position is taken from the label as calculated, before the entry is overwritten with the
    // figure shown.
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
  // Set only on success; the early returns leave the previous width in place.
  m_nVolumeLabelWidth = widest;
  return true;
}

// ---- Indicator scale ------------------------------------------------------------------------------------------------

bool CTickChartWnd::CalcIndLabelRows(CDC* dc, const CRect& indicatorArea, int& count, int& rows) {
  (void)dc;
  const int rh = RowHeight();
  // RowHeight gives 0 when there is no chart font, and no rows can be counted then.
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
  // GetRange delivers the top first, while ApplyIndScaleRange takes the minimum first, hence the
  // swapped order.
  return ApplyIndScaleRange(dc, bottom, top, fixedPercent, changed);
}

bool CTickChartWnd::ApplyIndScaleRange(CDC* dc, double minimum, double maximum, BOOL fixedPercent, BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  double top = kVsFixedPercentTop;
  double bottom = 0;
  // A fixed-percent scale is simply 0 to 100 and needs no area. Any other range depends on how
  // many labels fit, so a missing area or font fails here and keeps the old range.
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
  // Compared before the members are overwritten, and exactly, so even a tiny shift of either end
  // counts as a change.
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
  // Reset first, so every failure leaves a width of 0, unlike the volume label width.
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
    // A repeated text has the same width, so skipping it cannot alter the result.
    if (kind == 10 && text == previous) continue;
    previous = text;
    widest = std::max(widest, static_cast<int>(font->CalcTextSizeCached(dc, text).cx));
  }
  // The scale's top is measured as well, so the width also holds it when it is not among the
  // labels.
  const std::string top = FormatScaledValue(m_dIndMax, kind, format);
  widest = std::max(widest, static_cast<int>(font->CalcTextSizeCached(dc, top).cx));
  m_nIndLabelWidth = widest;
  return true;
}

// Uses the range last stored by ApplyIndScaleRange, so that must be current before a y is
// converted.
double CTickChartWnd::YToIndValue(int y, const CRect& indicatorArea) const {
  return CTickChartValueAxis(indicatorArea.top, indicatorArea.bottom, m_dIndMin, m_dIndMax).YToValue(y);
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
    // An id out of range falls through to the one in the settings.
    if (id >= 1 && id <= kVsIndicatorMax) return id;
  }
  return GetModeIndicatorId();
}

int CTickChartWnd::RowHeight() const {
  CFontRefObject* font = GetChartFont(nullptr);
  if (font == nullptr) return 0;
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  // Multiplying before dividing keeps the percentage in whole numbers, rounded down: a digit 12
  // high gives a row of 12, one 13 high gives 14.
  return font->CalcTextSizeCached(&screen, kVsRowSample).cy * kVsRowPercent / 100;
}
