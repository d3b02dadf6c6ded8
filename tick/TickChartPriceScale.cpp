// The intraday chart's price range and price scale: the range of the price area by the YScale setting (the day's
// limits, a range grown from the data around the reference in rounded percentage steps, or a fixed percentage
// around the reference), the price levels the scale strip labels, and the strip's width.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "config/FontRef.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartPriceAxis.h"
#include "tick/TickChartScaleMath.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/PriceGrid.h"

namespace {

constexpr int kPsRangeLimits = 2;
// Modes 3 and 5 share one branch in RecalcPriceRange; the sub mode then decides how the automatic
// range is shaped.
constexpr int kPsRangeAuto = 3;
constexpr int kPsRangePercent = 4;
constexpr int kPsRangeAutoAlso = 5;
constexpr int kPsSubSymmetric = 2;
constexpr int kPsSubTicked = 3;
constexpr int kPsSubOpen = 4;
constexpr int kPsYScaleDefault = 1;
// Symbol types.
constexpr int kPsTypeListed = 1;
constexpr int kPsTypeCapped = 9;
constexpr int kPsTypeAligned = 17;
constexpr int kPsTypeClass1[] = {2, 3, 4, 15};
// Exchanges whose CDP levels count only inside the day's limits.
constexpr int kPsCdpLimitExchanges[] = {1, 8, 9};
// The smallest ticked step, in percent: half a percent of the reference.
constexpr double kPsHalfPercent = 0.5;
// The margin around the range, in thousandths.
constexpr int64_t kPsMarginWide = 1005;
// AddRangeMargin swaps the two factors for negative prices, because moving outward there means the
// opposite change in magnitude.
constexpr int64_t kPsMarginNarrow = 995;
constexpr int64_t kPsMarginBase = 1000;
// Type 17 aligns its range to ten ticks and keeps at least twenty between its ends.
constexpr int kPsAlignTicks = 10;
constexpr int kPsAlignMinTicks = 20;
// A small amount that keeps a product of a price and a percentage from falling just under a whole number.
constexpr double kPsEpsilon = 0.0001;
// Class 2: at most eight levels (class 0 and 1 keep three per band, see TickChartScale::BandStep).
constexpr int kPsMaxOneBandLevels = 8;
constexpr int kPsClass2Unit = 10;
constexpr int kPsClass2FineDecimals = 5;  // from five decimals the unit follows them
constexpr int kPsClass2FirstY = 3000;     // a y below any window: the first level is always spaced
constexpr int kPsMaxLevels = 10;
constexpr int kPsOneBandDecimalsLess = 3;
// The texts the label strip is at least as wide as.
constexpr const char kPsSampleWidthText[] = "00.00";
constexpr const char kPsSampleDigit[] = "0";

// Measures a text even when the caller has no DC, by making a memory DC compatible with the screen
// for the one call. Without a font the size is zero, so callers need no check of their own.
CSize PriceScaleTextSize(CFontRefObject* font, CDC* dc, const std::string& text) {
  if (font == nullptr) return CSize(0, 0);
  if (dc != nullptr) return font->CalcTextSizeCached(dc, text);
  CDC screen;
  screen.CreateCompatibleDC(nullptr);
  return font->CalcTextSizeCached(&screen, text);
}

// A value that does not fit an int becomes the missing mark instead of being held at the limit, so
// callers can tell an overflow from a real price. The fraction is cut off, not rounded.
int ClampToInt(double value) {
  if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min() + 1.0) return kChartMissing;
  return static_cast<int>(value);
}

using chartcalc::CheckLowerPrice;
using chartcalc::CheckUpperPrice;

int SymbolType(const CStockKey* key) { return key != nullptr ? key->GetAttr().GetSymbolType() : 0; }

}  // namespace

// ---- Price range ----------------------------------------------------------------------------------------------------

bool CTickChartWnd::SetPriceRangeToLimits(const CStockKey* key) {
  // Both limits must be present, and they may not both be zero. On failure the members stay
  // untouched, so RecalcPriceRange can fall back to the automatic range from its freshly reset
  // state.
  const int up = GetKeyField(key, kFieldLimitUp);
  const int down = GetKeyField(key, kFieldLimitDown);
  if (up == kChartMissing || down == kChartMissing || (up == 0 && down == 0)) return false;
  m_nPriceTop = up;
  m_nPriceBottom = down;
  return true;
}

// Computes a new range by the current mode, then merges it with the one held before. In the time
// chart an earlier range can only widen: 950 to 1050 followed by a computed 940 to 1040 gives 940
// to 1050 with changed set. The seconds chart takes the new range as it is.
bool CTickChartWnd::RecalcPriceRange(BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  // The old ends must be read before the reset, since both the merge and the changed flag compare
  // against them.
  const int oldMax = m_nPriceTop;
  const int oldMin = m_nPriceBottom;
  ResetPriceRange();
  const CStockKey* key = GetStockKey();
  if (key == nullptr || GetModeData() == nullptr) return false;
  int sub = 0;
  bool ok = false;
  switch (GetPriceRangeMode(key, &sub)) {
    case kPsRangeLimits:
      // Without usable limits the range comes from the data itself, with neither symmetry nor
      // percentage steps.
      ok = SetPriceRangeToLimits(key) || CalcAutoPriceRange(key, kPsSubOpen);
      break;
    case kPsRangeAuto:
    case kPsRangeAutoAlso:
      ok = CalcAutoPriceRange(key, sub);
      break;
    case kPsRangePercent: {
      int maximum = 0;
      int minimum = 0;
      ok = CalcPercentRange(key, maximum, minimum, FALSE);
      if (ok) {
        m_nPriceTop = maximum;
        m_nPriceBottom = minimum;
      }
      break;
    }
    default:
      break;
  }
  // A range still holding an empty mark, or zero at both ends, must not take part in the merge, or
  // the result would stretch to a value that is no price.
  const bool oldEmpty = oldMax == kChartMissing || oldMin == kChartEmptyMin || (oldMax == 0 && oldMin == 0);
  if (!m_bDrawSecs && !oldEmpty) {
    // The time chart's range only grows during the day, so the line never jumps as the data narrows.
    BOOL grew = FALSE;
    if (ok && m_nPriceTop > oldMax) {
      grew = TRUE;
    } else {
      m_nPriceTop = oldMax;
    }
    if (ok && m_nPriceBottom < oldMin) {
      grew = TRUE;
    } else {
      m_nPriceBottom = oldMin;
    }
    if (changed != nullptr) *changed = grew;
    // With an earlier range kept, the result counts as usable even when this calculation failed;
    // both ends then still hold the old values.
    return true;
  }
  if (changed != nullptr) *changed = m_nPriceTop != oldMax || m_nPriceBottom != oldMin;
  return ok;
}

// The seconds chart scales to what is visible from its start index onwards, while the time chart
// takes in the day from its first bar.
int CTickChartWnd::FirstRangeBar() const {
  if (m_bDrawSecs) return std::max(m_nStartIndex, 0);
  return 0;
}

// Finds the highest and lowest valid price in the given bars, whose indexes are first held inside
// the series. It fails only without a reference price; with no ticks, both ends become the
// reference. Whenever it returns true, both outputs have been written.
bool CTickChartWnd::CalcTickPriceRange(const CStockKey* key, int firstBar, int lastBar, int& maximum, int& minimum) {
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  if (!found) return false;
  const int frequency = CurrentFrequency();
  const int count = GetTickCount(key, frequency);
  if (count <= 0) {
    maximum = minimum = reference;
    return true;
  }
  lastBar = std::min(lastBar, count - 1);
  firstBar = std::max(firstBar, 0);
  // Seconds buckets are read by their last price alone, so one field serves as both high and low
  // and is fetched once per bar.
  const int highField = m_bDrawSecs ? kFieldLast : kMinuteFieldHigh;
  const int lowField = m_bDrawSecs ? kFieldLast : kMinuteFieldLow;
  bool started = false;
  // Counting from the first bar puts the reference into the range. When the seconds chart starts
  // later, the range begins with the first valid price instead, so a distant reference does not
  // flatten the line.
  if (firstBar == 0) {
    maximum = minimum = reference;
    started = true;
  }
  for (int i = firstBar; i <= lastBar; ++i) {
    const int high = GetTickField(key, frequency, i, highField);
    const int low = highField == lowField ? high : GetTickField(key, frequency, i, lowField);
    if (IsValidChartPrice(key, high)) {
      // The first valid price sets both ends, because maximum and minimum hold nothing meaningful
      // until started is true.
      maximum = started ? std::max(maximum, high) : high;
      if (!started) minimum = high;
      started = true;
    }
    if (IsValidChartPrice(key, low)) {
      minimum = started ? std::min(minimum, low) : low;
      if (!started) maximum = low;
      started = true;
    }
  }
  // No bar had a valid price, so the reference stands in for both ends.
  if (!started) maximum = minimum = reference;
  const CTickModeData* data = GetModeData();
  // For this chart kind the reference is included even when the bars start later than the first
  // one.
  if (data != nullptr && data->GetChart() == kChartKindTickIndex) {
    maximum = std::max(maximum, reference);
    minimum = std::min(minimum, reference);
  }
  return true;
}

// Both limits must be present and nonzero, so a symbol with only one of them counts as having
// none. The outputs are written even when the answer is FALSE and must not be used then.
BOOL CTickChartWnd::GetValidLimits(const CStockKey* key, int& limitUp, int& limitDown) const {
  limitUp = GetKeyField(key, kFieldLimitUp);
  limitDown = GetKeyField(key, kFieldLimitDown);
  return limitUp != kChartMissing && limitDown != kChartMissing && limitUp != 0 && limitDown != 0;
}

// Stretches the range to the CDP levels in m_cdpLabels. On the listed exchanges with valid limits,
// a level outside the limits is dropped; elsewhere each present level counts. With limits 900 to
// 1100, a level of 1120 is ignored on exchange 1 but raises the maximum on an exchange not in the
// list.
void CTickChartWnd::WidenByCdpLevels(const CStockKey* key, int& maximum, int& minimum) const {
  int up = 0;
  int down = 0;
  const int exchange = key->GetAttr().GetExchID();
  const bool insideLimits = GetValidLimits(key, up, down) &&
                            std::find(std::begin(kPsCdpLimitExchanges), std::end(kPsCdpLimitExchanges), exchange) !=
                                std::end(kPsCdpLimitExchanges);
  int highest = kChartMissing;
  int lowest = kChartMissing;
  for (const CdpLabel& label : m_cdpLabels) {
    if (label.value == kChartMissing) continue;
    if (insideLimits) {
      // On these exchanges a level beyond the day's limits can never trade, so it would only squash the line.
      if (label.value >= down && label.value <= up) {
        maximum = std::max(maximum, label.value);
        minimum = std::min(minimum, label.value);
      }
      continue;
    }
    // The outermost levels are gathered apart from the range, with the missing mark meaning that
    // none has been seen yet.
    highest = highest == kChartMissing ? label.value : std::max(highest, label.value);
    lowest = lowest == kChartMissing ? label.value : std::min(lowest, label.value);
  }
  if (highest != kChartMissing) maximum = std::max(maximum, highest);
  if (lowest != kChartMissing) minimum = std::min(minimum, lowest);
}

// The data comes first, since the CDP levels can only widen a range that already has both ends.
bool CTickChartWnd::CalcPriceRange(const CStockKey* key, int& maximum, int& minimum) {
  const int count = GetTickCount(key, CurrentFrequency());
  if (!CalcTickPriceRange(key, FirstRangeBar(), count - 1, maximum, minimum)) return false;
  if (ShowsCdpLevels()) WidenByCdpLevels(key, maximum, minimum);
  return true;
}

// Widens the range so that the comparison lines fit too. Each benchmark's own high and low are
// found over the same bars and converted to the main symbol's scale through the two reference
// prices. Benchmarks of another trading day, or without a reference, are skipped.
void CTickChartWnd::WidenByBenchmarks(const CStockKey* key, int reference, int& maximum, int& minimum) {
  // Field 3 is a quote time: two symbols of one trading day share its calendar date, not its value.
  const int date = GetTradeDateCode(key);
  for (const auto& benchmark : GetBenchmarkKeys()) {
    if (benchmark == nullptr || GetTradeDateCode(benchmark.get()) != date) continue;
    BOOL found = FALSE;
    const int benchRef = GetRefPrice(benchmark.get(), &found);
    if (!found) continue;
    int high = 0;
    int low = 0;
    const int count = GetTickCount(benchmark.get(), CurrentFrequency());
    if (!CalcTickPriceRange(benchmark.get(), FirstRangeBar(), count - 1, high, low)) continue;
    const double scaledHigh = ScaleBenchmarkPrice(benchmark.get(), high, benchRef, key, reference);
    const double scaledLow = ScaleBenchmarkPrice(benchmark.get(), low, benchRef, key, reference);
    maximum = std::max(maximum, ClampToInt(std::trunc(scaledHigh)));
    const int lowInt = ClampToInt(std::trunc(scaledLow));
    // A low too large for an int has become the missing mark and is left out, so it cannot pass
    // for a price.
    if (lowInt != kChartMissing) minimum = std::min(minimum, lowInt);
  }
}

// Narrows the range to the day's limits and does nothing unless both are valid.
void CTickChartWnd::CapByLimits(const CStockKey* key, int& maximum, int& minimum) const {
  int up = 0;
  int down = 0;
  if (!GetValidLimits(key, up, down)) return;
  maximum = std::min(maximum, up);
  minimum = std::max(minimum, down);
}

// Builds the range in stages: data and CDP levels, benchmarks, the shape of the sub mode, a
// margin, then rounding and limits. The order matters, because the shape needs the farthest data
// point and the later steps can push an end past a limit again. The members are written only after
// the sub mode has succeeded.
bool CTickChartWnd::CalcAutoPriceRange(const CStockKey* key, int subMode) {
  int maximum = m_nPriceTop;
  int minimum = m_nPriceBottom;
  BOOL found = FALSE;
  const int r = GetRefPrice(key, &found);
  if (!found) return false;
  if (!CalcPriceRange(key, maximum, minimum)) return false;
  if (IsBenchmarkShown()) WidenByBenchmarks(key, r, maximum, minimum);
  const CStockAttr& attr = key->GetAttr();
  // The farther side decides for both: with reference 1000 and data from 990 to 1030 the distance
  // is 30.
  const int64_t distance = std::max<int64_t>(static_cast<int64_t>(maximum) - r, static_cast<int64_t>(r) - minimum);
  switch (subMode) {
    case kPsSubSymmetric: {
      const int tick = (maximum == 0 && minimum == 0) ? attr.FindSpread(r) : attr.FindSpread(maximum);
      const int s = TickChartScale::SymmetricStepPercent(r, distance + tick);
      if (s != 0) {
        // The ends lie the same percentage from the reference: 1000 with a step of 4 gives 1040
        // and 960.
        maximum = ClampToInt(std::trunc(r * (1.0 + s / 100.0)));
        minimum = ClampToInt(std::trunc(r * (1.0 - s / 100.0)));
      }
      CapByLimits(key, maximum, minimum);
      break;
    }
    case kPsSubTicked: {
      const int tick = attr.FindSpread(r);
      const int64_t d = distance + tick;
      int64_t half = -1;
      // Data lying within half a percent of the reference gets at least that half percent, rounded
      // up to whole ticks. With reference 1000, tick 2 and d of 4, 1005 exceeds 1004, so half
      // becomes ceil(2.5) * 2 = 6.
      if (d == 0 || r * (1.0 + kPsHalfPercent / 100.0) > static_cast<double>(r + d)) {
        half = static_cast<int64_t>(std::ceil(r * kPsHalfPercent / 100.0 / tick)) * tick;
      } else {
        const double s = TickChartScale::TickedStepPercent(r, d);
        if (s != 0) {
          half = static_cast<int64_t>(r * s / 100.0);
          // Rounds up to whole ticks so that the data still fits: 17 with a tick of 5 becomes 20.
          if (tick >= 2) half = (half + tick - 1) / tick * tick;
        }
      }
      if (half >= 0) {
        // The top is at least one tick above the reference before it is checked against the tick
        // table. Should it still land on the reference, the next price up is taken, so the range
        // cannot be flat.
        int top = CheckUpperPrice(attr, ClampToInt(static_cast<double>(r + std::max<int64_t>(half, tick))));
        if (top == r) top = attr.FindUpperPrice(r);
        maximum = top;
        // The bottom mirrors the top after snapping, which keeps the reference in the middle: 1000
        // with a top of 1006 gives 994.
        minimum = ClampToInt(2.0 * r - top);
      }
      CapByLimits(key, maximum, minimum);
      break;
    }
    default:  // open: the data's own range
      // Both ends at -1 or at 0 mean there are no prices to scale, so the range members are left
      // as they were.
      if ((maximum == -1 && minimum == -1) || (maximum == 0 && minimum == 0)) return false;
      // A single price would give a range of no height, which the axis cannot spread, so one price
      // step is added on either side.
      if (maximum == minimum) {
        maximum = attr.FindUpperPrice(maximum);
        minimum = attr.FindLowerPrice(minimum);
      }
      AlignType17Range(key, maximum, minimum);
      break;
  }
  AddRangeMargin(maximum, minimum);
  // The margin may have taken the bottom to zero or below; symbols without negative prices stop at
  // the smallest tick.
  if (!AllowsNegativePrices(key)) minimum = std::max(minimum, attr.FindSpread(0));
  // An end still holding its empty mark is replaced, while one already set is only moved outward.
  m_nPriceTop = m_nPriceTop == kChartMissing ? maximum : std::max(m_nPriceTop, maximum);
  m_nPriceBottom = m_nPriceBottom == kChartEmptyMin ? minimum : std::min(m_nPriceBottom, minimum);
  if (SymbolType(key) == kPsTypeListed) {
    // Listed stocks label whole units of their fourth significant digit.
    const int unit = GetPowerOfTenUnit(m_nPriceBottom);
    if (unit > 1) {
      // Both ends are rounded outward so no data is cut off. With a unit of 10, a top of 1234
      // becomes 1240 and a bottom of 1187 becomes 1180.
      m_nPriceTop = static_cast<int>((static_cast<int64_t>(m_nPriceTop) + unit - 1) / unit * unit);
      m_nPriceBottom = m_nPriceBottom / unit * unit;
    }
  }
  BoundByYScaleLimits(key, m_nPriceTop, m_nPriceBottom);
  return true;
}

// Applies only to the default YScale setting; the other settings may show a range beyond the day's
// limits. It runs after the rounding in CalcAutoPriceRange, which can carry an end past a limit.
void CTickChartWnd::BoundByYScaleLimits(const CStockKey* key, int& maximum, int& minimum) const {
  const CTickModeData* data = GetModeData();
  if (data == nullptr || data->GetYScale() != kPsYScaleDefault) return;
  const int up = GetKeyField(key, kFieldLimitUp);
  const int down = GetKeyField(key, kFieldLimitDown);
  const int zeroTick = key->GetAttr().FindSpread(0);
  if (IsValidChartPrice(key, up)) {
    const int64_t cap = std::llabs(static_cast<int64_t>(up));
    // The comparison is by magnitude and the sign is put back afterwards: with an upper limit of
    // 1100, a maximum of 1106 becomes 1100.
    if (std::llabs(static_cast<int64_t>(maximum)) > cap) maximum = static_cast<int>(maximum < 0 ? -cap : cap);
  }
  if (IsValidChartPrice(key, down)) {
    if (minimum >= 0) {
      minimum = std::max(minimum, down);
    } else if (std::llabs(static_cast<int64_t>(minimum)) > std::llabs(static_cast<int64_t>(down))) {
      minimum = -static_cast<int>(std::llabs(static_cast<int64_t>(down)));
    }
  } else if (minimum >= 0) {
    minimum = std::max(minimum, zeroTick);
  } else {
    minimum = std::max(minimum, -zeroTick);
  }
}

// Moves the ends of a type 17 symbol to multiples of ten ticks and leaves other types alone. With
// a tick of 5 the block is 50, so 12290 to 12345 becomes 12250 to 12350. A positive maximum
// already on a multiple still moves up one block, which leaves room above the line.
void CTickChartWnd::AlignType17Range(const CStockKey* key, int& maximum, int& minimum) const {
  if (key == nullptr || SymbolType(key) != kPsTypeAligned) return;
  const int64_t t = key->GetAttr().FindSpread(maximum);
  const int64_t u = kPsAlignTicks * t;
  int64_t top = (static_cast<int64_t>(maximum) / u + 1) * u;
  int64_t bottom = std::max<int64_t>(static_cast<int64_t>(minimum) / u * u, 0);
  // A narrow range gets half a block at each end: 12310 to 12345 first becomes 12300 to 12350,
  // only ten ticks, and then 12275 to 12375. The bottom never goes below zero.
  if (top - bottom < kPsAlignMinTicks * t) {
    top += u / 2;
    bottom = std::max<int64_t>(bottom - u / 2, 0);
  }
  maximum = static_cast<int>(top);
  minimum = static_cast<int>(bottom);
}

// Moves each end outward by half a percent: 2000 becomes 2010 as a maximum and 1990 as a minimum,
// while -2000 becomes -1990 and -2010.
void CTickChartWnd::AddRangeMargin(int& maximum, int& minimum) const {
  const CStockKey* key = GetStockKey();
  const int64_t maxFactor = maximum >= 0 ? kPsMarginWide : kPsMarginNarrow;
  const int64_t minFactor = minimum >= 0 ? kPsMarginNarrow : kPsMarginWide;
  maximum = ClampToInt(static_cast<double>(maximum) * maxFactor / kPsMarginBase);
  minimum = ClampToInt(static_cast<double>(minimum) * minFactor / kPsMarginBase);
  if (key == nullptr) return;
  // Outward onto the tick table; negative prices step by the smallest unit, which every integer is on.
  if (maximum > 0) maximum = CheckUpperPrice(key->GetAttr(), maximum);
  if (minimum > 0) minimum = CheckLowerPrice(key->GetAttr(), minimum);
  // Capping comes last because both the margin and the snapping can pass the day's limits.
  CapByLimits(key, maximum, minimum);
}

// Gives the range of the set percentage around the reference. With exact the ends are plain
// arithmetic, so 1000 at 7 percent is 1070 and 930; otherwise they are snapped to the tick table
// and adjusted for the symbol's type. The members are not changed, so the caller decides whether
// to store the result.
bool CTickChartWnd::CalcPercentRange(const CStockKey* key, int& maximum, int& minimum, BOOL exact) {
  const CTickModeData* data = GetModeData();
  BOOL found = FALSE;
  const int r = GetRefPrice(key, &found);
  if (data == nullptr || key == nullptr || !found) return false;
  const double p = data->GetPercent();
  const CStockAttr& attr = key->GetAttr();
  if (exact) {
    maximum = ClampToInt(std::trunc(r * (1 + p / 100) + kPsEpsilon));
    minimum = ClampToInt(std::trunc(r * (1 - p / 100) + kPsEpsilon));
    return maximum != kChartMissing && minimum != kChartMissing;
  }
  const double high = r * (1 + p / 100);
  const int64_t highTick = attr.FindSpread(ClampToInt(high));
  // Counts the whole ticks below the high end. Under two ticks one more is added, so that a very
  // low price does not lose its room upwards to truncation; the loop below takes it back if it
  // exceeds the percentage.
  const int64_t steps = high / highTick < 2 ? static_cast<int64_t>(high / highTick) + 1
                                             : static_cast<int64_t>((high + kPsEpsilon) / highTick);
  maximum = ClampToInt(static_cast<double>(steps * highTick));
  if (maximum == kChartMissing) return false;
  // The snapped ends stay within the percentage: step back onto the grid until they do.
  while (maximum > r && (maximum - static_cast<double>(r)) * 100 / r > p) maximum = attr.FindLowerPrice(maximum);
  const double low = r * (1 - p / 100);
  // The tick is looked up for a price of at least zero, even when the percentage takes the low end
  // below it.
  const int64_t lowTick = attr.FindSpread(std::max(ClampToInt(low), 0));
  // Cutting to whole ticks moves a positive low end away from the reference, possibly past the
  // percentage. With reference 1003, 10 percent and tick 5, 902.7 becomes 900, which is 10.27
  // percent off, so the loop steps up to 905.
  minimum = ClampToInt(static_cast<double>(lowTick * static_cast<int64_t>(low / lowTick)));
  if (minimum == kChartMissing) return false;
  while (minimum < r && (static_cast<double>(r) - minimum) * 100 / r > p) minimum = attr.FindUpperPrice(minimum);
  if (!AllowsNegativePrices(key)) minimum = std::max(minimum, attr.FindSpread(0));
  AlignType17Range(key, maximum, minimum);
  return true;
}

// Shrinks the rectangle to the rows the current price range takes up when the area stands for the
// exact percentage range. The exact ends are handed back in maximum and minimum. If they cannot be
// calculated or are equal, the rectangle stays as it was.
void CTickChartWnd::FitPercentRangeRect(const CStockKey* key, int& maximum, int& minimum, CRect& rect) const {
  // The exact range is arithmetic only, so the window may be asked for it from const code.
  if (!const_cast<CTickChartWnd*>(this)->CalcPercentRange(key, maximum, minimum, TRUE)) return;
  if (maximum == minimum) return;
  PriceScaleParams exact;
  exact.upper = rect;
  exact.maximum = maximum;
  exact.minimum = minimum;
  exact.onePart = TRUE;
  CRect fitted = rect;
  if (m_nPriceTop != maximum) fitted.top = PriceToY(m_nPriceTop, exact);
  // A rectangle's bottom is exclusive and the axis puts the lowest price on bottom - 1, hence the
  // added row.
  if (m_nPriceBottom != minimum) fitted.bottom = PriceToY(m_nPriceBottom, exact) + 1;
  rect = fitted;
}

// ---- Price levels ---------------------------------------------------------------------------------------------------

int CTickChartWnd::PriceScaleClass(const CStockKey* key) const {
  // A missing key reads as type 0 and so falls into class 0.
  const int type = SymbolType(key);
  if (std::find(std::begin(kPsTypeClass1), std::end(kPsTypeClass1), type) != std::end(kPsTypeClass1)) return 1;
  return type == kPsTypeAligned ? 2 : 0;
}

int CTickChartWnd::BandStep(int distance, int grain, int rows) const {
  return TickChartScale::BandStep(distance, grain, rows);
}

// Labels the reference, then levels upward and the top, then levels downward and the bottom, and
// returns how many it stored. The steps are worked out separately above and below the reference,
// since the two sides may differ in range and in height.
int CTickChartWnd::CalcClass0Levels(const CStockKey* key, const CRect& priceArea, int th) {
  BOOL found = FALSE;
  const int r = GetRefPrice(key, &found);
  if (!found) return 0;
  CRect area = priceArea;
  const CTickModeData* data = GetModeData();
  if (data != nullptr && data->GetShowMaxMinPrice() != 0) {
    // Room for the extreme-price labels above and below the line.
    const int fontHeight = PriceScaleTextSize(GetChartFont(nullptr), nullptr, kPsSampleDigit).cy;
    area.DeflateRect(0, fontHeight);
    if (area.Height() <= 0) return 0;
  }
  PriceScaleParams scale;
  if (!GetPriceScaleParams(key, area, scale)) return 0;
  const CStockAttr& attr = key->GetAttr();
  const int tick = attr.FindSpread(r);
  // The number of text rows that fit, each th high plus one pixel, after half a row is set aside:
  // a height of 205 with th 12 gives 198 / 13 = 15.
  const auto rowsOf = [th](int h) { return (h - th / 2 - 1) / (th + 1); };
  const int upperHeight = scale.onePart ? area.Height() : scale.upper.Height();
  const int lowerHeight = scale.onePart ? area.Height() : scale.lower.Height();
  const int upStep = BandStep(m_nPriceTop - r, tick, rowsOf(upperHeight));
  const int downStep = BandStep(r - m_nPriceBottom, tick, rowsOf(lowerHeight));
  int n = 0;
  // Labels need more than th + 1 rows between them: at th 12, 14 apart is accepted and 13 is not.
  const auto spaced = [th](int a, int b) { return std::abs(a - b) > th + 1; };
  m_arPriceLabels[n++] = r;
  const int refY = PriceToY(r, scale);
  const int maxY = PriceToY(m_nPriceTop, scale);
  int lastY = refY;
  // The loop stops at eight labels, which leaves slots for the top and the bottom out of ten.
  for (int64_t v = static_cast<int64_t>(r) + upStep; v < m_nPriceTop && n < kPsMaxLevels - 2; v += upStep) {
    const int level = CheckUpperPrice(attr, static_cast<int>(v));
    // Snapping upward can carry a level onto or past the top, which has a label of its own.
    if (level >= m_nPriceTop) break;
    const int y = PriceToY(level, scale);
    // A level must also keep clear of the top's row, so the end of the range takes precedence over
    // a round level next to it.
    if (spaced(y, lastY) && spaced(y, maxY)) {
      m_arPriceLabels[n++] = level;
      lastY = y;
    }
  }
  if (m_nPriceTop > r && spaced(maxY, lastY)) m_arPriceLabels[n++] = m_nPriceTop;
  const int minY = PriceToY(m_nPriceBottom, scale);
  // Spacing starts again from the reference, because the labels below it are measured downward
  // from there.
  lastY = refY;
  for (int64_t v = static_cast<int64_t>(r) - downStep; v > m_nPriceBottom && n < kPsMaxLevels - 1; v -= downStep) {
    const int level = CheckLowerPrice(attr, static_cast<int>(v));
    if (level <= m_nPriceBottom) break;
    const int y = PriceToY(level, scale);
    if (spaced(y, lastY) && spaced(y, minY)) {
      m_arPriceLabels[n++] = level;
      lastY = y;
    }
  }
  if (m_nPriceBottom < r && n < kPsMaxLevels && spaced(minY, lastY)) m_arPriceLabels[n++] = m_nPriceBottom;
  return n;
}

// Like class 0, but the levels start from the reference rounded to a power-of-ten unit, so they
// are round numbers and the reference itself may have no label.
int CTickChartWnd::CalcClass1Levels(const CStockKey* key, const CRect& area, int th) {
  BOOL found = FALSE;
  const int r = GetRefPrice(key, &found);
  PriceScaleParams scale;
  if (!found || !GetPriceScaleParams(key, area, scale)) return 0;
  const int unit = GetPowerOfTenUnit(std::min(r, m_nPriceTop));
  // Rounds to the nearest unit, halves upward: 1237 with a unit of 10 becomes 1240.
  const int rounded = static_cast<int>((static_cast<int64_t>(r) + unit / 2) / unit * unit);
  const auto rowsOf = [th](int h) { return (h - th / 2 - 1) / (th + 1); };
  const int upperHeight = scale.onePart ? area.Height() : scale.upper.Height();
  const int lowerHeight = scale.onePart ? area.Height() : scale.lower.Height();
  const int upStep = BandStep(m_nPriceTop - rounded, unit, rowsOf(upperHeight));
  const int downStep = BandStep(rounded - m_nPriceBottom, unit, rowsOf(lowerHeight));
  int n = 0;
  const auto above = [th](int y, int previous) { return previous - y > th + 1; };
  const CRect& upper = scale.upper;
  const CRect& lower = scale.onePart ? scale.upper : scale.lower;
  // The starting row decides whether the first label fits. On a one-part scale with bottom 200 and
  // th 12 it is 206, so a label below row 192 is left out for lack of room. The other bound lets
  // the first label through anywhere in the upper part.
  int lastY = std::min(upper.bottom + th + 2, lower.bottom + th / 2);
  for (int64_t v = rounded; v <= m_nPriceTop && n < kPsMaxLevels - 2; v += upStep) {
    const int y = PriceToY(static_cast<int>(v), scale);
    // The rounded reference can lie below the range, so levels are skipped until the bottom is
    // reached.
    if (v >= m_nPriceBottom && above(y, lastY)) {
      m_arPriceLabels[n++] = static_cast<int>(v);
      lastY = y;
    }
  }
  const int maxY = PriceToY(m_nPriceTop, scale);
  // A level may have landed exactly on the top, so the last stored label is compared to avoid a
  // duplicate.
  if (n < kPsMaxLevels && above(maxY, lastY) && (n == 0 || m_arPriceLabels[n - 1] != m_nPriceTop)) {
    m_arPriceLabels[n++] = m_nPriceTop;
  }
  lastY = PriceToY(rounded, scale);
  for (int64_t v = static_cast<int64_t>(rounded) - downStep; v >= m_nPriceBottom && n < kPsMaxLevels - 1;
       v -= downStep) {
    const int y = PriceToY(static_cast<int>(v), scale);
    if (y - lastY > th + 1) {
      m_arPriceLabels[n++] = static_cast<int>(v);
      lastY = y;
    }
  }
  const int minY = PriceToY(m_nPriceBottom, scale);
  if (n < kPsMaxLevels && minY - lastY > th + 1 && (n == 0 || m_arPriceLabels[n - 1] != m_nPriceBottom)) {
    m_arPriceLabels[n++] = m_nPriceBottom;
  }
  return n;
}

// Labels one band from the bottom upward without regard to the reference, so the scale is always
// built in one part here.
int CTickChartWnd::CalcClass2Levels(const CStockKey* key, const CRect& area, int th) {
  const int decimals = key->GetAttr().GetDecimalPt();
  // Five decimals give a unit of 10 to the power 2, or 100; fewer than five use 10.
  const int unit = decimals >= kPsClass2FineDecimals
                       ? static_cast<int>(chartcalc::PowerOf10(decimals - kPsOneBandDecimalsLess))
                       : kPsClass2Unit;
  const int rows = std::max((area.Height() - th / 2 - 1) / (th + 1), 1);
  const int64_t range = static_cast<int64_t>(m_nPriceTop) - m_nPriceBottom;
  // Starts with the smallest multiple of the unit that fits the rows, then grows it until few
  // enough levels remain. A range of 730 with unit 10 and 20 rows starts at 40 and ends at 80,
  // where 730 / 80 - 1 is 8.
  int64_t step = unit * std::max<int64_t>((range + static_cast<int64_t>(unit) * rows - 1) / (unit * rows), 1);
  while (range / step - 1 > kPsMaxOneBandLevels) step += unit;
  PriceScaleParams scale;
  scale.upper = area;
  scale.maximum = m_nPriceTop;
  scale.minimum = m_nPriceBottom;
  scale.onePart = TRUE;
  int n = 0;
  int lastY = kPsClass2FirstY;
  // The first level is the bottom rounded up to a multiple of ten: 1234 gives 1240.
  const int64_t first = (static_cast<int64_t>(m_nPriceBottom) + kPsClass2Unit - 1) / kPsClass2Unit * kPsClass2Unit;
  for (int64_t v = first; v <= m_nPriceTop && n < kPsMaxLevels; v += step) {
    if (v < m_nPriceBottom) continue;
    const int y = PriceToY(static_cast<int>(v), scale);
    if (lastY - y > th + 1) {
      m_arPriceLabels[n++] = static_cast<int>(v);
      lastY = y;
    }
  }
  return n;
}

// Prepares the labels and the volume split from the range that RecalcPriceRange left, so it must
// run after it. The answer is false when there is no usable range, area or label.
bool CTickChartWnd::CalcPriceScale(CDC* dc) {
  // Clearing first means an early return leaves no labels from an earlier symbol, and unused slots
  // can be told from prices.
  m_arPriceLabels.fill(kChartMissing);
  m_nVolumeSplitY = -1;
  if (m_nPriceTop == 0 && m_nPriceBottom == 0) return false;
  if (m_nPriceTop == kChartMissing || m_nPriceBottom == kChartEmptyMin) return false;
  const CStockKey* key = GetStockKey();
  if (key == nullptr || GetModeData() == nullptr) return false;
  // A flat range cannot be spread over the area. Only range mode 4 can recover, by taking the
  // exact percentage range and storing it in the members.
  if (m_nPriceTop == m_nPriceBottom) {
    int maximum = 0;
    int minimum = 0;
    if (!IsRangeMode4(key) || !CalcPercentRange(key, maximum, minimum, TRUE) || maximum == minimum) return false;
    m_nPriceTop = maximum;
    m_nPriceBottom = minimum;
  }
  CRect area;
  if (!GetPriceAreaRect(dc, area) || area.IsRectEmpty()) return false;
  const int th = RowHeight();
  // The class is stored before the split is placed, because PlaceVolumeSplit reads it.
  m_nPriceScaleClass = PriceScaleClass(key);
  int levels = 0;
  switch (m_nPriceScaleClass) {
    case 1:
      levels = CalcClass1Levels(key, area, th);
      break;
    case 2:
      levels = CalcClass2Levels(key, area, th);
      break;
    default:
      levels = CalcClass0Levels(key, area, th);
      break;
  }
  PlaceVolumeSplit(area, levels);
  return levels > 0;
}

void CTickChartWnd::PlaceVolumeSplit(const CRect& area, int levels) {
  // In the other volume modes the split keeps the -1 set by CalcPriceScale.
  if (m_nVolumeMode != kVolumeModeOverlay) return;
  if (m_nPriceScaleClass == 2 && levels == 2 && m_nPriceBottom != 0 && m_arPriceLabels[0] != m_nPriceBottom) {
    PriceScaleParams scale;
    scale.upper = area;
    scale.maximum = m_nPriceTop;
    scale.minimum = m_nPriceBottom;
    m_nVolumeSplitY = PriceToY(m_arPriceLabels[0], scale);
  } else {
    // The volume gets the lowest third: an area from row 0 to 300 is split at row 200.
    m_nVolumeSplitY = area.bottom - area.Height() / 3;
  }
}

// Finds a step in whole ticks that suits the area's height, and how many such steps the range
// holds. A range of 730 with tick 5 and 20 rows starts at 40 and grows to 85, giving a count of 8.
// On failure both outputs are zero.
bool CTickChartWnd::CalcPriceStepByTick(const CRect& priceArea, int rowHeight, int& step, int& count) {
  step = 0;
  count = 0;
  const CStockKey* key = GetStockKey();
  if (key == nullptr || m_nPriceTop == kChartMissing || m_nPriceBottom == kChartEmptyMin) return false;
  const int unit = key->GetAttr().FindSpread(m_nPriceTop);
  const int rows = std::max((priceArea.Height() - rowHeight / 2 - 1) / (rowHeight + 1), 1);
  const int64_t range = static_cast<int64_t>(m_nPriceTop) - m_nPriceBottom;
  if (range <= 0) return false;
  int64_t s = unit * std::max<int64_t>((range + static_cast<int64_t>(unit) * rows - 1) / (unit * rows), 1);
  while (range / s - 1 > kPsMaxOneBandLevels - 1) s += unit;
  step = static_cast<int>(s);
  count = static_cast<int>(range / s);
  return true;
}

double CTickChartWnd::PriceAtY(int y, const PriceScaleParams& scale) const {
  return CTickChartPriceAxis(scale).PriceAtY(y);
}

// Sets the width of the label strip from m_arPriceLabels, so CalcPriceScale has to fill the labels
// first. Only a missing font makes it fail, and the old width then stays.
bool CTickChartWnd::CalcPriceLabelWidth(CDC* dc) {
  CFontRefObject* font = GetChartFont(dc);
  if (font == nullptr) return false;
  const CStockKey* key = GetStockKey();
  BOOL found = FALSE;
  const int r = key != nullptr ? GetRefPrice(key, &found) : kChartMissing;
  if (!found) {
    // Without a reference price there is nothing real to measure, so a sample price plus one digit
    // sets the width.
    m_nPriceLabelWidth = PriceScaleTextSize(font, dc, kPsSampleWidthText).cx +
                         PriceScaleTextSize(font, dc, kPsSampleDigit).cx;
    return true;
  }
  // The strip is as wide as the widest text the labels draw, measured from the very texts they draw.
  int widest = 0;
  bool any = false;
  for (int level : m_arPriceLabels) {
    if (level == kChartMissing) continue;
    any = true;
    widest = std::max(widest, static_cast<int>(PriceScaleTextSize(font, dc, PriceLabelText(key, level)).cx));
  }
  // With no labels stored, the reference price's text keeps the strip from collapsing to zero
  // width.
  if (!any) widest = PriceScaleTextSize(font, dc, PriceLabelText(key, r)).cx;
  m_nPriceLabelWidth = widest;
  return true;
}
