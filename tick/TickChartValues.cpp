// The intraday chart's small shared services: the price scale's range mode and band kind, the reference price
// and the price texts, the tick frequencies an indicator is computed from, and a few predicates over the
// settings.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "controls/StockValueFormat.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartScaleMath.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// YScale settings.
constexpr int kValYScaleDefault = 1;
constexpr int kValYScaleLimits = 2;
constexpr int kValYScaleOpen = 3;
constexpr int kValYScalePercent = 4;
constexpr int kValYScaleTicked = 5;
constexpr int kValYLabelSplit = 2;
constexpr int kValLineColorTwo = 2;
// Range modes and sub modes of the price scale.
constexpr int kValRangeLimits = 2;
constexpr int kValRangeAuto = 3;
constexpr int kValRangePercent = 4;
constexpr int kValSubLimits = 1;
constexpr int kValSubSymmetric = 2;
constexpr int kValSubTicked = 3;
constexpr int kValSubOpen = 4;
// Symbol types by what the scale does with them.
constexpr int kValTypeListed = 1;
constexpr int kValTypeNegative = 6;  // with sub type 1: prices may be negative
constexpr int kValSubNegative = 1;
constexpr int kValTypeCapped = 9;
constexpr int kValTypeIndexFirst = 2;
constexpr int kValTypeIndexLast = 4;
constexpr int kValTypeOtherIndex = 15;
constexpr int kValTypeAlsoTicked[] = {12, 16, 26, 27};
constexpr int kValType9MaxRatio = 5;  // used by the price scale's split, see PriceScale
constexpr int kValPowerDigits = 4;    // prices keep four significant digits in the labels
// The first frequency of indicators computed from inner-value ticks, requested for every chained key.
constexpr int kValFreqInnerValue = 38;
constexpr int kValFreqAnnotations = 28;
constexpr int kValIndicatorMax = 68;
constexpr int kValTypeFutures = 2;

int SymbolTypeOf(const CStockKey* key) { return key != nullptr ? key->GetAttr().GetSymbolType() : 0; }

// Gives 1 for n of zero or less; 18 is the largest n whose power fits 64 bits.
int64_t PowerOf10(int n) {
  int64_t v = 1;
  for (int i = 0; i < n; ++i) v *= 10;
  return v;
}

// Ignores the sign and counts 0 as one digit. The 64-bit parameter lets even kChartMissing be
// negated without overflow.
int DecimalDigits(int64_t value) {
  value = value < 0 ? -value : value;
  int n = 1;
  while (value >= 10) {
    value /= 10;
    ++n;
  }
  return n;
}

// The frequency table of indicator ids: ids, the frequencies for symbols of type 2, those for other symbols.
struct ValIndicatorKinds {
  std::vector<int> ids;
  std::vector<int> type2;
  std::vector<int> other;
};

const std::vector<ValIndicatorKinds>& IndicatorKindTable() {
  // Built on the first call and shared afterwards. No id stands in two rows, and an id in none,
  // such as 1 or 44, makes GetIndicatorDataKinds fall back on the chart's own tick frequency.
  static const std::vector<ValIndicatorKinds> table = {
      {{5, 6, 19, 20, 49, 50}, {8}, {8}},
      {{9, 10}, {46}, {4}},
      {{11, 12}, {44}, {5}},
      {{13, 14, 15, 16, 17, 18}, {33, 36, 37}, {2}},
      {{21, 22}, {8, 2}, {8, 2}},
      {{23, 24, 25, 26}, {19}, {19}},
      {{27, 28, 29, 30}, {20}, {20}},
      {{31, 32, 33}, {45}, {6}},
      {{34, 35}, {47}, {7}},
      {{38, 39, 40, 41, 42, 43, 45, 46}, {2}, {2}},
      {{51, 52, 53, 54, 56, 57, 58, 60, 61, 62}, {21}, {21}},
      {{55, 59}, {22}, {22}},
      {{64}, {38}, {38}},
      {{65, 66}, {33, 36, 37}, {33}},
  };
  return table;
}

// Alternate forms of an indicator and their base ids.
constexpr int kValAltIndicators[][2] = {{2, 1},   {4, 3},   {6, 5},   {8, 7},   {10, 9},  {12, 11}, {14, 13},
                                        {18, 17}, {20, 19}, {21, 21}, {22, 22}, {24, 23}, {26, 25}, {28, 27},
                                        {30, 29}, {32, 31}, {35, 34}, {36, 36}, {39, 38}, {43, 42}, {46, 45},
                                        {48, 47}, {50, 49}};
constexpr int kValMinuteIndicatorA = 67;
constexpr int kValMinuteIndicatorB = 68;
constexpr int kValFreqMinuteTicks = 2;
constexpr int kValMaxRequestedKinds = 3;

// The window of FindTickIndexNear: a thousandth of the day's session length, and of the tick count as the step.
constexpr double kValNearShare = 0.001;

}  // namespace

// ---- Range mode and band kind -----------------------------------------------------------------------------------

BOOL CTickChartWnd::AllowsNegativePrices(const CStockKey* key) {
  return key != nullptr && key->GetAttr().GetSymbolType() == kValTypeNegative &&
         key->GetAttr().GetSubType() == kValSubNegative;
}

BOOL CTickChartWnd::IsValidChartPrice(const CStockKey* key, int price) const {
  // Tested first, since a key that allows negative prices would otherwise accept the missing value
  // as a price. For such keys 0 is valid as well; for others the lowest valid price is 1.
  if (price == kChartMissing) return FALSE;
  return AllowsNegativePrices(key) || price >= 1;
}

// The unit that leaves four significant digits: 123456 has six digits, so the unit is 100, while a
// value of up to four digits gives 1.
int CTickChartWnd::GetPowerOfTenUnit(int value) {
  const int digits = DecimalDigits(value) - kValPowerDigits;
  return digits > 0 ? static_cast<int>(PowerOf10(digits)) : 1;
}

// Turns the YScale setting into a range mode and a sub mode, with the symbol type and the presence
// of limit prices deciding the default. The sub mode matters beyond this method: GetPriceScaleKind
// keeps a single band whenever it is 0.
int CTickChartWnd::GetPriceRangeMode(const CStockKey* key, int* subMode) const {
  int sub = 0;
  int mode = 0;
  const CTickModeData* data = GetModeData();
  const int type = SymbolTypeOf(key);
  const int up = GetKeyField(key, kFieldLimitUp);
  const int down = GetKeyField(key, kFieldLimitDown);
  // Both limits have to be present and non-zero; one alone counts as none.
  const bool limits = up != kChartMissing && down != kChartMissing && up != 0 && down != 0;
  int defaultSub = kValSubOpen;
  // A listed symbol without limits matches none of these tests and keeps kValSubOpen.
  if (type == kValTypeListed && limits) {
    defaultSub = kValSubLimits;
  } else if (type >= kValTypeIndexFirst && type <= kValTypeIndexLast) {
    defaultSub = kValSubSymmetric;
  } else if (type == kValTypeOtherIndex ||
             std::find(std::begin(kValTypeAlsoTicked), std::end(kValTypeAlsoTicked), type) !=
                 std::end(kValTypeAlsoTicked)) {
    defaultSub = kValSubTicked;
  }
  const int yScale = data != nullptr ? data->GetYScale() : 0;
  switch (yScale) {
    case kValYScaleDefault:
      // A listed symbol with limits gets the limits mode here with sub mode 1, whereas the
      // explicit limits setting below gives the same mode with sub mode 0.
      mode = defaultSub == kValSubLimits ? kValRangeLimits : kValRangeAuto;
      sub = type == kValTypeOtherIndex ? kValSubTicked : defaultSub;
      break;
    case kValYScaleLimits:
      mode = limits ? kValRangeLimits : kValRangeAuto;
      sub = limits ? 0 : kValSubTicked;
      break;
    case kValYScaleOpen:
      mode = kValRangeAuto;
      sub = kValSubOpen;
      break;
    case kValYScalePercent:
      mode = kValRangePercent;
      break;
    case kValYScaleTicked:
      mode = kValRangeAuto;
      sub = kValSubTicked;
      break;
    default:
      // A setting not listed above becomes the mode itself with sub mode 0; without mode data that
      // is mode 0.
      mode = yScale;
      break;
  }
  if (subMode != nullptr) *subMode = sub;
  return mode;
}

// Chooses between one band and a split at the reference price. Kind 3, the single band, is the
// starting value and stays when the sub mode is 0 or no reference exists; otherwise the current
// price range is compared with the reference. Both outputs are optional, and rangeMode is left
// alone when FALSE is returned.
BOOL CTickChartWnd::GetPriceScaleKind(const CStockKey* key, int* bandKind, int* rangeMode) const {
  if (bandKind != nullptr) *bandKind = 0;
  if (GetModeData() == nullptr) return FALSE;
  int sub = 0;
  const int mode = GetPriceRangeMode(key, &sub);
  if (rangeMode != nullptr) *rangeMode = mode;
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  int kind = 3;
  if (sub != 0 && found) {
    if (SymbolTypeOf(key) == kValTypeCapped) {
      const int64_t unit = PowerOf10(key->GetAttr().GetDecimalPt());
      kind = TickChartScale::BandKindType9(reference, m_nPriceTop, m_nPriceBottom, unit);
    } else {
      kind = TickChartScale::BandKind(reference, m_nPriceTop, m_nPriceBottom);
    }
  }
  if (bandKind != nullptr) *bandKind = kind;
  return TRUE;
}

BOOL CTickChartWnd::IsRangeMode4(const CStockKey* key) const {
  return GetModeData() != nullptr && GetPriceRangeMode(key, nullptr) == kValRangePercent;
}

// Splits the price area into two rectangles at the reference price, or gives it whole to upper
// when the kind is 3. The FALSE returns come before upper and lower are written, so the caller's
// rectangles then keep their values.
BOOL CTickChartWnd::GetPriceAreaScale(const CStockKey* key, const CRect& priceArea, CRect& upper, CRect& lower,
                                      int& top, int& bottom, int& reference, BOOL& oneBand) const {
  int kind = 0;
  int mode = 0;
  BOOL found = FALSE;
  reference = GetRefPrice(key, &found);
  if (!GetPriceScaleKind(key, &kind, &mode)) return FALSE;
  // Bounds holding one of these markers are treated as no range at all, and no scale is given.
  if (m_nPriceTop == -1 || m_nPriceBottom == -1 || (m_nPriceTop == 0 && m_nPriceBottom == 0)) return FALSE;
  if (m_nPriceTop == kChartMissing || m_nPriceBottom == kChartEmptyMin) return FALSE;
  top = m_nPriceTop;
  bottom = m_nPriceBottom;
  CRect area = priceArea;
  if (mode == kValRangePercent) {
    int exactMax = 0;
    int exactMin = 0;
    // Only the rectangle is used from this call; the two exact bounds are dropped, and top and
    // bottom stay as taken from the members.
    FitPercentRangeRect(key, exactMax, exactMin, area);
  }
  if (top == bottom || !found) return FALSE;
  if (kind == 3) {
    oneBand = TRUE;
    upper = area;
    lower.SetRectEmpty();
    return TRUE;
  }
  oneBand = FALSE;
  // The split follows the reference's share of the range, so each band keeps its own resolution.
  const double above = static_cast<double>(top) - reference;
  const double below = reference == bottom ? 1.0 : static_cast<double>(reference) - bottom;
  double x = below != 0 ? above / below : 0;
  if (SymbolTypeOf(key) == kValTypeCapped) x = std::min(x, static_cast<double>(kValType9MaxRatio));
  // A reference above the top makes the ratio negative; 0 then puts the split at the top of the
  // area.
  x = std::max(x, 0.0);
  // With top 1100, reference 1000 and bottom 950, x is 100 / 50 = 2, so two thirds of the height
  // go to the upper band: 301 rows from y 0 put the split at 200.
  const int split = area.top + static_cast<int>((area.Height() - 1) * x / (x + 1));
  // The bands share the split row: bottom is exclusive, so upper ends with the row lower begins
  // with.
  upper = CRect(area.left, area.top, area.right, split + 1);
  lower = CRect(area.left, split, area.right, area.bottom);
  return TRUE;
}

// Packs the scale for the price mappings, with the reference as the split. On FALSE, out keeps
// what it held.
BOOL CTickChartWnd::GetPriceScaleParams(const CStockKey* key, const CRect& priceArea, PriceScaleParams& out) const {
  int top = 0;
  int bottom = 0;
  int reference = 0;
  BOOL oneBand = TRUE;
  if (!GetPriceAreaScale(key, priceArea, out.upper, out.lower, top, bottom, reference, oneBand)) return FALSE;
  out.maximum = top;
  out.minimum = bottom;
  out.split = reference;
  out.onePart = oneBand;
  return TRUE;
}

// ---- Reference price and price texts ------------------------------------------------------------------------------

int CTickChartWnd::GetRefPrice(const CStockKey* key, BOOL* found) const {
  int value = GetKeyField(key, kFieldReference);
  // A key without a usable reference borrows the first valid last price, searched from tick 0
  // upwards; if there is none either, the result is kChartMissing with found FALSE.
  if (!IsValidChartPrice(key, value)) {
    value = kChartMissing;
    const int count = GetTickCount(key, m_nTickFreq);
    for (int i = 0; i < count; ++i) {
      const int price = GetTickField(key, m_nTickFreq, i, kFieldLast);
      if (IsValidChartPrice(key, price)) {
        value = price;
        break;
      }
    }
  }
  if (found != nullptr) *found = value != kChartMissing;
  return value;
}

int CTickChartWnd::GetRefPriceText(const CStockKey* key, std::string& text) const {
  text.clear();
  BOOL found = FALSE;
  const int value = GetRefPrice(key, &found);
  if (found && key != nullptr) text = key->GetAttr().GetPriceString(value);
  return value;
}

void CTickChartWnd::FormatPrice(const CStockKey* key, double price, std::string& text) const {
  if (key == nullptr || price == kChartMissing) {
    text = "--";
    return;
  }
  const int decimals = key->GetAttr().GetDecimalPt();
  const double value = price / static_cast<double>(PowerOf10(decimals));
  // The long form keeps the fraction a tool point may carry; the short form wins when it says the same.
  const std::string longText = StrFormat("%.*f", decimals + 2, value);
  // With two decimals, 1234.5 gives 12.3450 against a short form that has lost the half, so the
  // long one is used; 1234 is the same number either way and stays short as 12.34.
  const std::string shortText = StrFormat("%.*f", decimals, value);
  text = std::atof(shortText.c_str()) == std::atof(longText.c_str()) ? shortText : longText;
}

void CTickChartWnd::FormatPriceBySpread(const CStockKey* key, double price, std::string& text) const {
  if (key == nullptr || price == kChartMissing) {
    text = "--";
    return;
  }
  const CStockAttr& attr = key->GetAttr();
  const int decimals = attr.GetDecimalPt();
  // The decimals the tick size at the price needs.
  int tick = attr.FindSpread(static_cast<int>(price));
  int tickDecimals = decimals;
  // Drops a decimal for each trailing zero of the tick: with three decimals a tick of 50 needs
  // two, and the text gets one more, so 12350 shows as 12.350. The test of tickDecimals also ends
  // the loop when the tick is 0.
  while (tickDecimals > 0 && tick % 10 == 0) {
    tick /= 10;
    --tickDecimals;
  }
  text = StrFormat("%.*f", tickDecimals + 1, price / static_cast<double>(PowerOf10(decimals)));
}

void CTickChartWnd::FormatFieldValue(const CStockKey* key, int value, std::string& text, BOOL oneMoreDigit) const {
  if (key == nullptr || value == kChartMissing) {
    text = "--";
    return;
  }
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  int smaller = found ? reference : m_nPriceTop;
  if (found && m_nPriceTop != kChartMissing) smaller = std::min(reference, m_nPriceTop);
  // Aims at four significant digits, judged by the smaller of reference and range top and not by
  // the value itself, so values share one precision. With reference 12345, a higher top and two
  // decimals, k is 1 and one decimal remains: 12340 reads 123.4, or 123.40 with oneMoreDigit.
  const int k = std::max(DecimalDigits(smaller) - kValPowerDigits, 0);
  const int n = key->GetAttr().GetDecimalPt();
  int digits = 0;
  if (oneMoreDigit) {
    digits = k < n ? n - k + 1 : 1;
  } else {
    digits = k < n ? n - k : 0;
  }
  text = StrFormat("%.*f", digits, value / static_cast<double>(PowerOf10(n)));
}

std::string CTickChartWnd::ChangeRatioText(int price, int base) {
  // The base must not be 0, which PriceLabelText checks before calling. A price of 1050 on a base
  // of 1000 gives 5.00%; the cast comes before the subtraction so that it cannot overflow an int.
  return StrFormat("%.2f%%", (static_cast<double>(price) - base) * 100.0 / base);
}

std::string CTickChartWnd::PriceLabelText(const CStockKey* key, int price) const {
  if (key == nullptr || price == kChartMissing) return "--";
  // In percent mode the label is the change from the reference, and without a usable reference it
  // is empty, not the dashes given for a missing price.
  if (IsRangeMode4(key)) {
    BOOL found = FALSE;
    const int reference = GetRefPrice(key, &found);
    if (!found || reference == 0) return std::string();
    return ChangeRatioText(price, reference);
  }
  std::string text;
  if (key->GetAttr().GetSymbolType() == kValTypeListed) FormatPrice(key, price, text);
  if (text.empty() || text == "--") text = key->GetAttr().GetPriceString(price);
  return text.empty() ? std::string("--") : text;
}

std::string CTickChartWnd::VolumeLabelText(const CStockKey* key, double value, double* shown) const {
  std::string text;
  if (shown != nullptr) *shown = value;
  if (key == nullptr) return text;
  FormatStockField(key, text, value, kTickFieldVolume, shown, TRUE);
  return text;
}

std::string CTickChartWnd::FormatKeySeriesValue(const CStockKey* key, double value, int kind,
                                                int theoryDigits) const {
  if (key == nullptr) return std::string();
  switch (kind) {
    case kChartIndValueOption:
    case kChartIndValuePercent:
      return key->GetOPTVolatilityString(value, kind == kChartIndValuePercent ? TRUE : FALSE);
    case kChartIndValueBasis:
      return key->GetBaseDifString(value);
    case kChartIndValueInner:
      return key->GetInnerValueString(value);
    case kChartIndValueTheory:
      return key->GetTheoryPriceString(value, theoryDigits);
    default:
      return std::string();
  }
}

// ---- Indicator data kinds -------------------------------------------------------------------------------------------

std::vector<int> CTickChartWnd::GetIndicatorDataKinds(const CStockKey* key, int indicator) const {
  const bool type2 = SymbolTypeOf(key) == kValTypeFutures;
  if (indicator == kValMinuteIndicatorA || indicator == kValMinuteIndicatorB) {
    std::vector<int> kinds{kValFreqMinuteTicks};
    if (!m_bDrawSecs) kinds.push_back(m_nMinuteFreq);
    return kinds;
  }
  for (const ValIndicatorKinds& row : IndicatorKindTable()) {
    if (std::find(row.ids.begin(), row.ids.end(), indicator) != row.ids.end()) return type2 ? row.type2 : row.other;
  }
  return {m_nTickFreq};
}

// TRUE means that at least one UpdateTick call was made; an indicator id outside 1 to 68 asks for
// nothing.
BOOL CTickChartWnd::EnsureIndicatorTicks() {
  // The indicator series itself (marked not ready and reset here) is the indicator file's; this asks only for the
  // ticks it is computed from.
  const CTickModeData* data = GetModeData();
  CStockKey* key = GetStockKey();
  if (data == nullptr || key == nullptr) return FALSE;
  const int indicator = data->GetInd();
  if (indicator < 1 || indicator > kValIndicatorMax) return FALSE;
  const std::vector<int> kinds = GetIndicatorDataKinds(key, indicator);
  BOOL requested = FALSE;
  // Requested here even when 38 is the chart's own frequency, which the loop below leaves out.
  if ((!kinds.empty() && kinds[0] == kValFreqInnerValue) || (kinds.size() > 1 && kinds[1] == kValFreqInnerValue)) {
    key->UpdateTick(kValFreqInnerValue, 0, 0);
    requested = TRUE;
  }
  for (size_t i = 0; i < kinds.size() && i < static_cast<size_t>(kValMaxRequestedKinds); ++i) {
    const int f = kinds[i];
    if (f <= 0 || f == m_nTickFreq || f == kValFreqAnnotations) continue;
    key->UpdateTick(f, 0, 0);
    requested = TRUE;
  }
  return requested;
}

BOOL CTickChartWnd::IsAltIndicator(int id) {
  for (const auto& pair : kValAltIndicators) {
    if (pair[0] == id) return TRUE;
  }
  return FALSE;
}

// The base is the second id of a pair: 2 leads to 1. Ids 21, 22 and 36 are paired with themselves,
// so they count as alternate forms whose base is their own id. An id that opens no pair, such as
// 1, gives FALSE and base 0.
BOOL CTickChartWnd::GetBaseIndicator(int id, int& base) {
  for (const auto& pair : kValAltIndicators) {
    if (pair[0] == id) {
      base = pair[1];
      return TRUE;
    }
  }
  base = 0;
  return FALSE;
}

// ---- Predicates ------------------------------------------------------------------------------------------------------

BOOL CTickChartWnd::IsYLabelSplit(BOOL* split) const {
  const CTickModeData* data = GetModeData();
  const BOOL value = data != nullptr && data->GetYLabel() == kValYLabelSplit;
  if (split != nullptr) *split = value;
  return value;
}

BOOL CTickChartWnd::IsYScaleLimits(BOOL* limits) const {
  const CTickModeData* data = GetModeData();
  const BOOL value = data != nullptr && data->GetYScale() == kValYScaleDefault;
  if (limits != nullptr) *limits = value;
  return value;
}

BOOL CTickChartWnd::IsTwoColourLine() const {
  const CTickModeData* data = GetModeData();
  return data == nullptr || data->GetLineColor() == kValLineColorTwo;
}

BOOL CTickChartWnd::IsIndexSymbol(const CStockKey* key) {
  const int type = SymbolTypeOf(key);
  return (type >= kValTypeIndexFirst && type <= kValTypeIndexLast) || type == kValTypeOtherIndex;
}

BOOL CTickChartWnd::HasIndValueData(BOOL* has) const {
  const BOOL holds = m_pIndValue != nullptr && IndicatorRecordCount() > 0 ? TRUE : FALSE;
  if (has != nullptr) *has = holds;
  return holds;
}

BOOL CTickChartWnd::IsTickUpdatedNow(const CStockKey*) const {
  // The key keeps no "updated by the last notification" mark per frequency; the notification handler decides.
  return FALSE;
}

// Walks back from the last tick in steps of a thousandth of the count and takes the first sampled
// tick inside the window, so the result is near the minute, not exact. No match also gives 0,
// which callers cannot tell from a match on the first tick.
int CTickChartWnd::FindTickIndexNear(const CStockKey* key, int frequency, int count, int seconds) const {
  if (key == nullptr || count <= 0) return 0;
  int dayLength = 0;
  for (size_t i = 0; i < m_arSessionStart.size() && i < m_arSessionEnd.size(); ++i) {
    dayLength += static_cast<int>(m_arSessionEnd[i]) - static_cast<int>(m_arSessionStart[i]);
  }
  const int minute = seconds / 60 * 60;
  // With sessions of 16200 seconds in total the margin is 16, and rounding to whole minutes makes
  // the window for second 36125 run from 36060 up to, but not including, 36180.
  const int windowStart = std::max((minute - static_cast<int>(dayLength * kValNearShare)) / 60 * 60, 0);
  const int step = std::max(static_cast<int>(count * kValNearShare), 1);
  const bool mainTicks = frequency == m_nTickFreq;
  for (int i = count - 1; i >= 0; i -= step) {
    const int time = GetTickField(key, frequency, i, kTickFieldTime);
    if (time == kChartMissing || time < windowStart || time >= minute + 60) continue;
    if (mainTicks && GetTickField(key, frequency, i, kFieldLast) == kChartMissing) continue;
    int index = i;
    // Moves on to the earliest sampled tick with the same time; ticks between two samples stay
    // unexamined, so up to step - 1 earlier ones may share it.
    if (mainTicks) {
      while (index - step >= 0 && GetTickField(key, frequency, index - step, kTickFieldTime) == time) index -= step;
    }
    return index;
  }
  return 0;
}
