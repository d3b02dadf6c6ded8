// The value scales of the chart areas: the main chart's price range with its margins and steady-scale rule, the
// price-axis labels, the sub charts' scales from their indicators, value texts, and the bar geometry every
// drawing of the chart shares.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "pages/model/ModeData.h"
#include "platform/core/StrFormat.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KBarAxis.h"
#include "ta/kchart/KScaleMath.h"
#include "ta/kchart/TAObj.h"

namespace {

// The font the scales measure their texts in: one size below normal.
constexpr int kScaleFontKind = 1;
// Quote fields of the day's upper and lower limit prices.
// Only stocks (symbol type 1) widen their range to the limit prices.
constexpr int kScaleLimitSymbolType = 1;
// Symbol types with their own label rules: 17 labels multiples of 10 and never goes below 0; 17 and 6 keep the
// tick size as the label unit.
constexpr int kScaleTenUnitsType = 17;
constexpr int kScaleTickUnitType = 6;
// Where the label unit becomes whole price units: a bottom of 10000 ticks or more and above 1000 in price.
constexpr double kScaleWholeUnitTicks = 10000;
constexpr double kScaleWholeUnitPrice = 1000;
constexpr double kScaleTen = 10;
// The TLB indicator keeps the scale 1 to -1 for a range of 2 or less.
constexpr int kScaleTLBId = 1031;
constexpr double kScaleTLBFlatRange = 2;
// The scale of this indicator is also kept as the chart's volume range.
constexpr int kScaleVolumeId = 2001;

bool IsDailyOrLonger(int freq) {
  return CFrequencyUtility::IsDWM(freq) || CFrequencyUtility::IsAdjustDWM(freq) || CFrequencyUtility::IsQHY(freq);
}

// The divisor between stored integer prices and shown ones: 2 decimals give 100, so 12345 stands
// for 123.45.
double PowerOfTen(int decimals) { return std::pow(10.0, decimals); }

}  // namespace

// A height of 0 means that no font is available; CalcPriceAxisLabels then makes no labels.
int CTAObj::SmallTextHeight(CModeData* modeData) {
  if (modeData == nullptr) return 0;
  const CFontRef font = modeData->GetSmallerFontRef(kScaleFontKind);
  return font ? font->GetHeight() : 0;
}

// Only ever widens the range handed in, so the callers start from the empty-range sentinels. It
// widens the volume range along the way and returns whether any bar counted.
bool CTAObj::WidenByBars(const CStockKey* key, int first, int last, bool floorAtZero, double& top,
                         double& bottom) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  const auto* bars = main ? static_cast<const KBar*>(main->GetDataArray()) : nullptr;
  if (bars == nullptr) return false;
  const int type = key->GetAttr().GetSymbolType(), subType = key->GetAttr().GetSubType();
  last = std::min(last, main->GetCapacity() - 1);
  bool counted = false;
  for (int i = std::max(first, 0); i <= last; ++i) {
    const KBar& bar = bars[i];
    // A bar with an invalid high or low is skipped whole, its volume included.
    if (!IsValidFieldValue(bar.high, type, subType) || !IsValidFieldValue(bar.low, type, subType)) continue;
    counted = true;
    top = std::max(top, static_cast<double>(bar.high));
    bottom = std::min(bottom, static_cast<double>(bar.low));
    if (floorAtZero) bottom = std::max(bottom, 0.0);
    m_maxVolume = std::max(m_maxVolume, bar.volume);
    m_minVolume = std::min(m_minVolume, bar.volume);
  }
  return counted;
}

void CTAObj::WidenByLimitPrices(const CStockKey* key, int lastVisible, int lastBar, double& top,
                                double& bottom) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  const auto* bars = main ? static_cast<const KBar*>(main->GetDataArray()) : nullptr;
  if (bars == nullptr || lastBar < 0 || lastBar >= main->GetCapacity()) return;
  const int upper = key->GetField(kFieldLimitUp), lower = key->GetField(kFieldLimitDown);
  // The limits belong to today, so they count only while the newest bar is in view and both are
  // positive.
  if (bars[lastBar].date < m_histEndDate || lastVisible < m_barCount || upper <= 0 || lower <= 0) return;
  if (!IsDailyOrLonger(GetFreq(key)) || key->GetAttr().GetSymbolType() != kScaleLimitSymbolType) return;
  // The comparison is made in whole price units; a fraction in the range is cut off first.
  top = std::max(static_cast<int>(top), upper);
  bottom = std::min(static_cast<int>(bottom), lower);
}

// Builds the price range in a fixed order: visible bars, limit prices, room for the high and low
// labels, overlay indicators, the steady-scale rule and finally the axis labels. Each step works
// on the result of the one before.
void CTAObj::CalcMainChartRange(const CStockKey* key, CModeData* modeData, const CRect& rect, int lastVisible,
                                double& top, double& bottom, bool reset, bool highLowLabels, bool logScale) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || key == nullptr || !key->IsQuoteValid() || rect.IsRectEmpty()) return;
  const int h = SmallTextHeight(modeData);
  const int firstVisible = main->GetStart();
  // The bar just left of the window is scanned too: a start of 20 with 80 bars and no trail scans
  // 19 to 99.
  const int scanFirst = std::max(firstVisible - 1, 0);
  const int scanLast = firstVisible + main->GetCount() + main->GetTrail() - 1;
  if (scanLast < scanFirst) return;
  // WidenByBars can only raise this value, so it has to start below any real volume.
  m_maxVolume = -1.0;
  if (reset) {
    m_areaMax[0] = kEmptyRangeTop;
    m_areaMin[0] = kEmptyRangeBottom;
  }
  double t = kEmptyRangeTop, b = kEmptyRangeBottom;
  WidenByBars(key, scanFirst, scanLast, false, t, b);
  WidenByLimitPrices(key, lastVisible, scanLast, t, b);
  // Margins are added to a range only: an empty one stops here, before they could move its sentinels.
  if (t == kEmptyRangeTop || b == kEmptyRangeBottom) return;
  const int H = rect.Height();
  if (highLowLabels) AddHighLowLabelRoom(t, b, H, h, logScale);
  if (!m_mainIndicators.empty()) {
    // The indicators widen a copy, so that FitOverlayRange can weigh their range against that of
    // the bars.
    double overlayTop = t, overlayBottom = b;
    for (const std::shared_ptr<CTASubBase>& calc : m_mainIndicators) {
      calc->CalcValueRange(scanFirst, scanLast, overlayTop, overlayBottom);
    }
    FitOverlayRange(t, b, overlayTop, overlayBottom, H, h, logScale);
  }
  UpdateRawRange(t, b, m_areaMax[0], m_areaMin[0], m_areaRawMax[0], m_areaRawMin[0]);
  m_areaMax[0] = m_areaRawMax[0];
  m_areaMin[0] = m_areaRawMin[0];
  // Passed as copies because the label step changes its arguments.
  double labelTop = m_areaMax[0], labelBottom = m_areaMin[0];
  CalcPriceAxisLabels(key, modeData, rect, labelTop, labelBottom, logScale);
  // Read back from the members, not from the copies: the label step may have widened the area's
  // range, or left it as it was when it made no labels.
  top = m_areaMax[0];
  bottom = m_areaMin[0];
}

// Scales to every filled bar instead of the visible ones, keeps the bottom from going below zero
// and leaves the axis labels alone.
void CTAObj::CalcAllBarsRange(const CStockKey* key, const CRect& rect, int lastVisible, double& top,
                              double& bottom, bool reset) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || key == nullptr || !key->IsQuoteValid() || rect.IsRectEmpty()) return;
  m_maxVolume = -1.0;
  if (reset) {
    m_areaMax[0] = kEmptyRangeTop;
    m_areaMin[0] = kEmptyRangeBottom;
  }
  double t = kEmptyRangeTop, b = kEmptyRangeBottom;
  const int lastBar = main->GetFilledCount() - 1;
  if (WidenByBars(key, 0, lastBar, true, t, b)) {
    WidenByLimitPrices(key, lastVisible, lastBar, t, b);
    UpdateRawRange(t, b, m_areaMax[0], m_areaMin[0], m_areaRawMax[0], m_areaRawMin[0]);
    m_areaMax[0] = m_areaRawMax[0];
    // Without any valid bar an earlier range stays in use; the limit prices step in only if the
    // area has none yet.
    m_areaMin[0] = m_areaRawMin[0];
  } else if (m_areaMax[0] == kEmptyRangeTop || m_areaMin[0] == kEmptyRangeBottom) {
    m_areaMax[0] = key->GetField(kFieldLimitUp);
    m_areaMin[0] = key->GetField(kFieldLimitDown);
  }
  top = m_areaMax[0];
  bottom = m_areaMin[0];
}

// Chooses the label step for the space available and widens the area's range to the one the labels
// were laid out in. Each early return leaves the range as it was.
void CTAObj::CalcPriceAxisLabels(const CStockKey* key, CModeData* modeData, const CRect& rect, double& top,
                                 double& bottom, bool logScale) {
  if (key == nullptr || !key->IsQuoteValid()) return;
  m_priceAxisLabels.clear();
  const int h = SmallTextHeight(modeData);
  if (h == 0) return;
  const CStockAttr& attr = key->GetAttr();
  const int type = attr.GetSymbolType();
  const int decimals = attr.GetDecimalPt();
  int spreadDigits = 0;
  // The tick size depends on the price level, so it is looked up at the top of the range; type 17
  // uses the one for price 1 throughout.
  const int tick = type == kScaleTenUnitsType ? attr.FindSpread(1, &spreadDigits)
                                              : attr.FindSpread(static_cast<int>(top));
  if (tick <= 0) return;
  const int labelBottom = rect.bottom - 1;
  // There must be room for at least one line of text, and a top or bottom of 0 gives no labels.
  if ((labelBottom - rect.top) / h == 0 || top == 0 || bottom == 0) return;
  double T = top, B = bottom;
  if (type == kScaleTenUnitsType) {
    // Type 17 rounds outwards to tens: a top of 1234 becomes 1240 and a bottom of 1234 becomes
    // 1230.
    if (std::fmod(T, kScaleTen) != 0) T = (std::floor(T / kScaleTen) + 1) * kScaleTen;
    if (std::fmod(B, kScaleTen) != 0) B = std::floor(B / kScaleTen) * kScaleTen;
  }
  const double margin = CalcPriceAxisMargin(T - B, attr.FindSpread(1));
  T += margin;
  if (type != kScaleTenUnitsType || B - margin >= 0) B -= margin;
  double unit = tick;
  const double scale = PowerOfTen(decimals);
  // With 2 decimals, a tick of 5 and a bottom of 150000, the bottom is 30000 ticks and a price of
  // 1500. Both tests hold, so the unit grows from 5 to 500.
  if (type != kScaleTenUnitsType && type != kScaleTickUnitType && B / tick >= kScaleWholeUnitTicks &&
      B / scale > kScaleWholeUnitPrice) {
    unit = tick * scale;
  }
  const double step = CalcPriceLabelStep(h, labelBottom - rect.top, unit, T, B, type == kScaleTenUnitsType);
  if (step <= 0) return;
  const int labelDecimals = CountPrintedDecimals(unit / scale);
  // Values read from the chart show one decimal more than the labels.
  m_areaDecimals[0] = labelDecimals + 1;
  for (double v : ListPriceLabelValues(T, B, step)) {
    const int y = ValueToY(v, rect.top, labelBottom, T, B, logScale);
    m_priceAxisLabels.emplace_back(y, FormatCutValue(v / scale, labelDecimals));
  }
  // The labels were placed with T and B, so the area has to use the same range, or the bars would
  // not line up with them.
  m_areaMax[0] = top = T;
  m_areaMin[0] = bottom = B;
}

// Area 0 is the main chart, so area n belongs to indicator n - 1. The range 1 to -1 is set first
// and remains in force when the indicator has no data.
void CTAObj::CalcSubChartScale(CDC* /*dc*/, const CStockKey* key, CModeData* modeData, int area, const CRect& rect,
                               int decimals, double& top, double& bottom, int& ticks) {
  if (area < 1 || area > static_cast<int>(m_subIndicators.size())) return;
  CTASubBase& calc = *m_subIndicators[static_cast<size_t>(area - 1)];
  const int id = calc.GetIndexID();
  const std::shared_ptr<CHistData> set = FindDataSet(GetTADataType(id), calc.GetArgText());
  m_areaMax[static_cast<size_t>(area)] = 1;
  m_areaMin[static_cast<size_t>(area)] = -1;
  top = 1;
  bottom = -1;
  if (!set || set->GetStart() + set->GetCount() == 0) return;
  const int first = set->GetStart();
  double step = 0;
  calc.PrepareScale(&m_symbolInfo, first, first + set->GetTotal() - 1, rect, SmallTextHeight(modeData), decimals,
                    GetFreq(key), top, bottom, step, ticks);
  // Returns before the members are written, so they keep the 1 and -1 set above.
  if (id == kScaleTLBId && top - bottom <= kScaleTLBFlatRange) {
    top = 1;
    bottom = -1;
    return;
  }
  if (id == kScaleVolumeId) {
    m_maxVolume = top;
    m_minVolume = bottom;
  }
  m_areaDecimals[static_cast<size_t>(area)] = 1 + CountPrintedDecimals(step);
  m_areaMax[static_cast<size_t>(area)] = top;
  m_areaMin[static_cast<size_t>(area)] = bottom;
}

// Main chart values are divided down to prices here, while a sub chart leaves the text to its
// indicator. An area without an indicator returns false.
bool CTAObj::FormatChartValue(const CStockAttr* attr, int area, double value, std::string& text) {
  if (area == 0) {
    if (attr == nullptr) return false;
    text = StrFormat("%.*f", m_areaDecimals[0], value / PowerOfTen(attr->GetDecimalPt()));
    return true;
  }
  if (area < 1 || area > static_cast<int>(m_subIndicators.size())) return false;
  m_subIndicators[static_cast<size_t>(area - 1)]->FormatValue(&m_symbolInfo, GetChartFrequency(), value, text,
                                                               false);
  return true;
}

int CTAObj::CalcBarBodyWidth(int width, int count) { return CKBarAxis::BodyWidth(width, count); }

CRect CTAObj::GetBarSlotRect(const CRect& area, int gap) { return CKBarAxis::SlotRect(area, gap); }

void CTAObj::CalcCandleGeometry(const KBar& bar, const CRect& slot, double topValue, double bottomValue,
                                bool logScale, CRect& body, int& wickTop, int& wickBottom) {
  const int yOpen = ValueToY(bar.open, slot.top, slot.bottom, topValue, bottomValue, logScale);
  const int yClose = ValueToY(bar.close, slot.top, slot.bottom, topValue, bottomValue, logScale);
  // The smaller y comes first, so rising and falling bars both give an upright rectangle; an equal
  // open and close give one of height 0.
  body = CRect(slot.left, std::min(yOpen, yClose), slot.right, std::max(yOpen, yClose));
  wickTop = ValueToY(bar.high, slot.top, slot.bottom, topValue, bottomValue, logScale);
  wickBottom = ValueToY(bar.low, slot.top, slot.bottom, topValue, bottomValue, logScale);
}

// Narrows the area to the part the newest bars occupy: from the left edge of the last but one
// shown bar to the right border. A single bar starts at its own slot, and with none the whole area
// is returned.
CRect CTAObj::GetLatestBarsRect(const CRect& area, int first, int last, int gap) const {
  CRect result = area;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) return result;
  const int shown = main->GetCount();
  const int slots = main->GetTotal();
  const CRect slotRect = GetBarSlotRect(area, gap);
  // Gaps below 2 leave bars one pixel wide, so no body width is calculated for them.
  const int body = gap < 2 ? 1 : CalcBarBodyWidth(area.right - gap - area.left - 2, last - first + 1);
  // The slot centres of the window divided into one slot more than it shows.
  const auto x = [&](int j) { return BarToX(slotRect, j, 0, slots); };
  if (shown > 1) {
    result.left = x(shown - 2) - body / 2;
  } else if (shown == 1) {
    result.left = x(0) - body / 2;
  }
  return result;
}

// The value last includes the slots after the shown bars, while end is one past the last shown
// bar: a start of 20 with 80 shown of 90 slots gives last 109 and end 100. Without a main set all
// three are -1.
bool CTAObj::GetVisibleRange(int& first, int& last, int& end) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main) {
    first = last = end = -1;
    return false;
  }
  first = main->GetStart();
  last = first + main->GetTotal() - 1;
  end = first + main->GetCount();
  return true;
}
