/*
 * Works out the price range of an intraday chart, the division of the panel at the reference
 * price, and the prices and texts of its labels. CalcRange has to come first: it turns the scale
 * setting and the symbol type into a rule and a class and stores m_top and m_bottom, which the
 * split, the labels and the index texts read. CalcLabels comes next and CalcLabelWidth after it,
 * since the width is measured from the stored labels. A range of 0 to 0 stands for no range.
 * Prices are integers, and sums that could outgrow an int are taken in 64 bits or as doubles.
 */
#include "tick/chartcalc/TickChartCalcPrice.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "tick/TickModeData.h"
#include "platform/core/StrFormat.h"
#include "tick/chartcalc/PriceGrid.h"

using namespace chartcalc;

namespace {

// Type 15 is in this table and in the symmetric one: it is scaled symmetrically but rounded and
// labelled like an index.
constexpr int kIndexLikeTypes[] = {2, 3, 4, 15};
constexpr int kIndexTypes[] = {2, 3, 4};
constexpr int kSymmetricTypes[] = {12, 15, 16, 26, 27};
constexpr double kPercent = 100.0;

// Valid lets a negative price through, Positive does not. Positive guards the places that divide
// by the value or need a real reference.
bool Valid(int v) { return !IsMissingOrZero(v); }
bool Positive(int v) { return v != kMissingInt && v > 0; }

template <size_t N>
bool OneOf(int v, const int (&table)[N]) {
  return std::find(std::begin(table), std::end(table), v) != std::end(table);
}

// The local calendar day of a quote time (seconds since 1970): a benchmark counts when it trades the same day.
long long TradingDay(int seconds) {
  // A missing time comes back unchanged, so two keys that both lack a quote time compare as the
  // same day. Otherwise 5 March 2024 gives 20240305.
  if (seconds == kMissingInt || seconds <= 0) return seconds;
  const std::time_t t = seconds;
  std::tm local{};
  if (localtime_r(&t, &local) == nullptr) return seconds;
  return (local.tm_year + 1900LL) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// The span of a key's minute prices around its reference; false when the minute series is empty.
bool MinuteSpan(const CStockKey& key, int reference, int& top, int& bottom) {
  // Starting at the reference keeps it inside the span: reference 1000 with closes 1010 and 1025
  // gives 1025 and 1000. A series with nothing but missing prices still returns true, with both
  // ends at the reference.
  top = bottom = reference;
  const int n = key.GetTickCurrentIndex(kFreqMinutes);
  for (int i = 0; i < n; ++i) {
    const int p = key.GetTickField(kFreqMinutes, i, kMinuteFieldClose);
    if (!Valid(p)) continue;
    top = std::max(top, p);
    bottom = std::min(bottom, p);
  }
  return n > 0;
}

// 1234 with unit 10 becomes 1240, and 1230 stays.
int RaiseToMultiple(int value, int unit) { return unit > 0 && value % unit != 0 ? (value / unit + 1) * unit : value; }

}  // namespace

void CTickChartCalcPrice::SetData(CStockKey* key, CTickModeData* settings) {
  CTickChartDataBase::SetData(key, settings);
  // CalcLabels takes its panel from this layout, so it must be bound to the same key and settings.
  m_rect.SetData(key, settings);
}

void CTickChartCalcPrice::GetLabels(int labels[kPriceLabelSlots]) const {
  std::copy(std::begin(m_labels), std::end(m_labels), labels);
}

int CTickChartCalcPrice::Spread(int price) const { return m_key->GetAttr().FindSpread(price); }
int CTickChartCalcPrice::Field(int field) const { return m_key->GetField(field); }

// Without a positive reference field the first positive minute close stands in. The missing value
// comes back when there is none either, so callers test the result with Positive before dividing
// by it.
int CTickChartCalcPrice::GetRefPrice(const CStockKey* key) {
  if (key == nullptr) return kMissingInt;
  const int reference = key->GetField(kFieldReference);
  if (Positive(reference)) return reference;
  const int n = key->GetTickCurrentIndex(kFreqMinutes);
  for (int i = 0; i < n; ++i) {
    const int p = key->GetTickField(kFreqMinutes, i, kMinuteFieldClose);
    if (Positive(p)) return p;
  }
  return kMissingInt;
}

bool CTickChartCalcPrice::IsIndexLike() const {
  return m_key != nullptr && OneOf(m_key->GetAttr().GetSymbolType(), kIndexLikeTypes);
}

bool CTickChartCalcPrice::IsPercentLabel(bool& percent) const {
  percent = false;
  if (m_settings == nullptr) return false;
  percent = m_settings->GetYLabel() == kYLabelPercent;
  return true;
}

bool CTickChartCalcPrice::IsDirectionColored() const {
  // Without settings the line is coloured by direction.
  return m_settings == nullptr || m_settings->GetLineColor() == kLineColorDirection;
}

// A stock needs both limits to count as class 1; with one missing it gets a symmetric range. Types
// in neither table show their actual span.
int CTickChartCalcPrice::SymbolClass() const {
  const int type = m_key->GetAttr().GetSymbolType();
  const bool limits = Valid(Field(kFieldLimitUp)) && Valid(Field(kFieldLimitDown));
  if (type == kTypeStock) return limits ? kClassLimits : kClassSymmetric;
  if (OneOf(type, kIndexTypes)) return kClassIndex;
  if (OneOf(type, kSymmetricTypes)) return kClassSymmetric;
  return kClassActual;
}

// The rule picks the method in CalcRange, and the class tells AutoRange which table to use. The
// key and the settings must both be bound.
void CTickChartCalcPrice::ScaleKind(int& rule, int& cls) const {
  const int symbolClass = SymbolClass();
  const int yScale = m_settings->GetYScale();
  switch (yScale) {
    case kYScaleLimitsOrAuto:
      if (symbolClass == kClassLimits) {
        rule = kRuleLimits;
        cls = kClassLimits;
      } else {
        rule = kRuleAuto;
        cls = m_key->GetAttr().GetSymbolType() == kTypeFutures ? kClassSymmetric : symbolClass;
      }
      return;
    case kYScaleLimitsIfAny:
      if (Positive(Field(kFieldLimitUp)) && Positive(Field(kFieldLimitDown))) {
        rule = kRuleLimits;
        cls = symbolClass;
      } else {
        rule = kRuleAuto;
        cls = kClassSymmetric;
      }
      return;
    case kYScaleActual:
      rule = kRuleAuto;
      cls = kClassActual;
      return;
    case kYScalePercent:
      rule = kRulePercent;
      cls = symbolClass;
      return;
    case kYScaleSymmetric:
      rule = kRuleAuto;
      cls = kClassSymmetric;
      return;
    // An unlisted setting goes on as the rule itself, which CalcRange logs and answers with no
    // range.
    default:
      rule = yScale;
      cls = symbolClass;
  }
}

// Depends on the range stored by CalcRange. With reference 1000, a range of 900 to 1100 is
// symmetric and one of 950 to 1100 has two parts; a reference outside the range or on one edge of
// it stays single.
bool CTickChartCalcPrice::GetSplitKind(int& kind, int& rule) const {
  kind = kSplitSingle;
  rule = 0;
  if (m_settings == nullptr || m_key == nullptr) return false;
  int cls = 0;
  ScaleKind(rule, cls);
  if (cls == kClassActual || cls == 0) return true;
  const int r = GetRefPrice(m_key);
  if (!Positive(r)) return true;
  if (static_cast<int64_t>(m_top) - r == static_cast<int64_t>(r) - m_bottom) {
    kind = kSplitSymmetric;
  } else if (m_bottom < r && r < m_top) {
    kind = kSplitTwoPart;
  }
  return true;
}

// ---- Range --------------------------------------------------------------------------------------------------

bool CTickChartCalcPrice::CalcRange(int& changed, const CBenchKeys* benchmarkKeys) {
  // The old ends are kept to tell whether the range moved. Losing the range counts as a change
  // too, since a failure resets both ends to 0.
  const int oldTop = m_top;
  const int oldBottom = m_bottom;
  m_top = m_bottom = 0;
  bool ok = false;
  if (HasData()) {
    int rule = 0, cls = 0;
    ScaleKind(rule, cls);
    switch (rule) {
      case kRuleLimits:
        // A symbol without both limits falls back to the span it actually traded in.
        ok = LimitRange() || AutoRange(kClassActual, benchmarkKeys);
        break;
      case kRulePercent:
        ok = PercentRange();
        break;
      case kRuleAuto:
        ok = AutoRange(cls, benchmarkKeys);
        break;
      default:
        KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "tick chart: scale kind %d has no price range", rule);
        break;
    }
    if (!ok) m_top = m_bottom = 0;
  }
  changed = m_top != oldTop || m_bottom != oldBottom ? 1 : 0;
  return ok;
}

bool CTickChartCalcPrice::LimitRange() {
  const int up = Field(kFieldLimitUp);
  const int down = Field(kFieldLimitDown);
  if (!Positive(up) || !Positive(down)) return false;
  m_top = up;
  m_bottom = down;
  return true;
}

// Puts both ends at the set percentage from the reference. With reference 1003, 10 percent and a
// spread of 5, 1103.3 is cut to the grid price 1100 and 902.7 to 902; the bottom is not snapped.
// The loops then pull an end inwards while its change, counted in whole percents, exceeds the
// setting.
bool CTickChartCalcPrice::PercentRange() {
  const int r = GetRefPrice(m_key);
  if (!Positive(r)) return false;
  const double p = m_settings->GetPercent();
  const double up = (1 + p / kPercent) * r;
  int s = std::max(1, Spread(static_cast<int>(up)));
  // Below two spreads one spread is added instead of cutting down to the grid. The epsilon keeps a
  // product such as 1099.99999 from losing a whole tick.
  int top = up / s < 2 ? static_cast<int>((up / s + 1) * s) : s * (static_cast<int>(up + kPercentEpsilon) / s);
  while (static_cast<int64_t>(top - r) * 100 / r > p) top -= s;
  const double down = (1 - p / kPercent) * r;
  s = std::max(1, Spread(static_cast<int>(down)));
  int bottom = static_cast<int>(down);
  while (static_cast<int64_t>(r - bottom) * 100 / r > p) bottom += s;
  FloorBottom(bottom);
  AlignType17(top, bottom);
  m_top = top;
  m_bottom = bottom;
  return true;
}

// Takes the traded span, widens it for the benchmarks, lets the class rule choose the ends, and
// then widens, snaps, limits and rounds them. The order matters: snapping has to follow the
// widening to end on the grid, and the limits come after both so that neither carries an end past
// them.
bool CTickChartCalcPrice::AutoRange(int cls, const CBenchKeys* benchmarkKeys) {
  const int r = GetRefPrice(m_key);
  if (!Positive(r)) return false;
  int top = r, bottom = r;
  MinuteSpan(*m_key, r, top, bottom);
  if (top <= 0 && bottom <= 0) return false;

  if (benchmarkKeys != nullptr) {
    const long long day = TradingDay(Field(kFieldQuoteTime));
    for (const auto& bench : *benchmarkKeys) {
      // A benchmark whose last quote is from another day is left out, so that an old span does not
      // stretch today's scale.
      if (bench == nullptr || TradingDay(bench->GetField(kFieldQuoteTime)) != day) continue;
      const int b = GetRefPrice(bench.get());
      if (!Positive(b)) continue;
      int benchTop = b, benchBottom = b;
      if (!MinuteSpan(*bench, b, benchTop, benchBottom)) continue;
      // Scaled to this symbol so that a benchmark line at the same percentage change always fits.
      const int scaledTop = static_cast<int>(std::max(benchTop, 0) * static_cast<double>(r) / b);
      // With reference 1000 here and 20000 for the benchmark, its low of 19400 becomes 970.
      // Negative benchmark prices count as 0.
      const int scaledBottom = static_cast<int>(std::max(benchBottom, 0) * static_cast<double>(r) / b);
      top = std::max(top, scaledTop);
      bottom = std::min(bottom, scaledBottom);
    }
  }

  // The result is tested further down, after steps that change just the local copies. The members
  // are written at the very end, so a failed rule leaves them as CalcRange reset them.
  bool ruleOk = false;
  if (cls == kClassIndex) ruleOk = TableA(r, top, bottom);
  else if (cls == kClassSymmetric) ruleOk = TableB(r, top, bottom);
  else if (cls == kClassActual) ruleOk = ActualSpan(top, bottom);

  const CStockAttr& attr = m_key->GetAttr();
  if (top != kMissingInt && bottom != kMissingInt) {
    // Each end moves outwards by half a percent whatever its sign: a top of 1000 becomes 1005 and
    // one of -1000 becomes -995. Using one factor for both signs would pull a negative top
    // inwards.
    top = static_cast<int>(top / kExpandBase * (top > 0 ? kExpandWide : kExpandNarrow));
    bottom = static_cast<int>(bottom / kExpandBase * (bottom > 0 ? kExpandNarrow : kExpandWide));
    // The top is snapped upwards and the bottom downwards, so snapping cannot cut into the span.
    // The form is chosen by sign because each one handles one side of 0.
    top = top < 0 ? FindUpperPrice2(attr, top) : FindUpperPrice1(attr, top);
    bottom = bottom < 0 ? FindLowerPrice2(attr, bottom) : FindLowerPrice1(attr, bottom);
    const int up = Field(kFieldLimitUp);
    const int down = Field(kFieldLimitDown);
    if (Valid(up) && Valid(down)) {
      top = std::min(top, up);
      bottom = std::max(bottom, down);
    }
  }
  if (!ruleOk) return false;
  FloorBottom(bottom);

  if (IsIndexLike()) {
    const int digits = DigitCount(bottom);
    // The number of digits kept is counted on the bottom. A bottom of 17432 has five, so the unit
    // is 10: it goes down to 17430, and a top of 18255 goes up to 18260. Four digits or fewer stay
    // unrounded.
    if (digits > kIndexKeptDigits) {
      const int unit = static_cast<int>(PowerOf10(digits - kIndexKeptDigits));
      top = RaiseToMultiple(top, unit);
      if (bottom % unit != 0) bottom = bottom / unit * unit;
    }
  }
  // The rounding above may have pushed an end past a limit, so this setting applies the limits
  // again. Here each one counts by itself, whereas the earlier step needs both; without a lower
  // limit the bottom is at least the spread at 0.
  if (m_settings->GetYScale() == kYScaleLimitsOrAuto) {
    const int up = Field(kFieldLimitUp);
    const int down = Field(kFieldLimitDown);
    if (Positive(up)) top = std::min(top, up);
    bottom = Positive(down) ? std::max(bottom, down) : std::max(bottom, Spread(0));
  }
  m_top = top;
  m_bottom = bottom;
  return true;
}

// Picks the first percent step that holds the larger distance from the reference plus one spread.
// Reference 20000 with a span of 19900 to 20300 and a spread of 1 needs 301; the 2 percent step
// reaches 400, so the range becomes 19600 to 20400. A span wider than the last step is kept and
// still counts as a success.
bool CTickChartCalcPrice::TableA(int r, int& top, int& bottom) const {
  if (r == kMissingInt) return false;
  const int64_t d = top == 0 && bottom == 0
                        ? Spread(r)
                        : std::max(std::llabs(static_cast<int64_t>(top) - r), std::llabs(static_cast<int64_t>(bottom) - r)) +
                              Spread(top);
  for (double q : kIndexSteps) {
    const int limit = static_cast<int>((q / kPercent + 1) * r);
    if (r + d < limit) {
      top = limit;
      bottom = static_cast<int>((1 - q / kPercent) * r);
      return true;
    }
  }
  return true;
}

// Chooses one half width for both sides of the reference. Reference 1000, span 990 to 1025 and
// spread 5 need 30; the 3 percent step reaches exactly 1030, which is not enough as the test is
// strict, so 4 percent gives 960 to 1040.
bool CTickChartCalcPrice::TableB(int r, int& top, int& bottom) const {
  if (IsMissingOrZero(r)) return false;
  const int g = Spread(r);
  const int64_t d =
      std::max(std::llabs(static_cast<int64_t>(top) - r), std::llabs(static_cast<int64_t>(bottom) - r)) + g;
  int half = 0;
  // An almost flat day gets half a percent each way, raised to whole spreads: reference 1234 with
  // a spread of 5 gives 6, raised to 10.
  if (d == 0 || static_cast<double>(d + r) / r < kSymmetricMinRatio) {
    half = RaiseToMultiple(static_cast<int>(r * kSymmetricMinPercent / kPercent), g);
  } else {
    bool found = false;
    for (double q : kSymmetricSteps) {
      if (d + r < static_cast<int64_t>((q / kPercent + 1) * r)) {
        half = static_cast<int>(q * r / kPercent);
        if (g > 1) half = RaiseToMultiple(half, g);
        found = true;
        break;
      }
    }
    if (!found) return true;  // wider than every step: the span stays
  }
  half = std::max(half, g);
  const CStockAttr& attr = m_key->GetAttr();
  top = CheckUpperPrice(attr, r + half);
  // The top must lie above the reference, or both halves would be empty.
  if (top == r) top = attr.FindUpperPrice(r);
  // Mirrored from the snapped top instead of being snapped itself, which keeps the halves equal at
  // this point; the widening in AutoRange can still shift them.
  bottom = 2 * r - top;
  return true;
}

bool CTickChartCalcPrice::ActualSpan(int& top, int& bottom) const {
  if ((top == -1 && bottom == -1) || (top == 0 && bottom == 0)) return false;
  // A flat series would leave a range without height, which GetPriceMapping refuses, so it is
  // opened on both sides.
  if (top == bottom) {
    top += Spread(top);
    bottom -= Spread(top);
  }
  AlignType17(top, bottom);
  return true;
}

// Raises the bottom to at least the spread at 0, except for the one type and sub-type whose prices
// may be 0 or negative.
void CTickChartCalcPrice::FloorBottom(int& bottom) const {
  const CStockAttr& attr = m_key->GetAttr();
  if (attr.GetSymbolType() == kTypeSignedPrices && attr.GetSubType() == kSubTypeSignedPrices) return;
  bottom = std::max(bottom, Spread(0));
}

// Both ends move to multiples of ten spreads, and an end already on one still moves a whole step
// outwards. With a spread of 1, 990 and 1000 become 980 and 1010.
void CTickChartCalcPrice::AlignType17(int& top, int& bottom) const {
  if (m_key->GetAttr().GetSymbolType() != kTypeAligned) return;
  const int b = kAlignTicks * Spread(top);
  if (b == 0) return;
  top = (top / b + 1) * b;
  bottom = bottom % b == 0 ? (bottom / b - 1) * b : bottom / b * b;
  bottom = std::max(bottom, 0);
  // A narrow span is opened by five ticks each way: with a spread of 1, 1001 and 1003 become 1000
  // and 1010, which is less than twenty ticks, and end as 995 and 1015.
  if (top - bottom < kAlignMinTicks * Spread(top)) {
    top += b / 2;
    bottom = std::max(bottom - b / 2, 0);
  }
}

// ---- Mapping --------------------------------------------------------------------------------------------------

bool CTickChartCalcPrice::CalcSplit(int reference, const CRect& panel, CRect& upper, CRect& lower, int& row) const {
  // A reference at the bottom would make the division below fail, and leaves no lower part to
  // draw.
  if (reference == m_bottom || panel.IsRectEmpty()) return false;
  double x = (static_cast<double>(m_top) - reference) / (static_cast<double>(reference) - m_bottom);
  // The ratio is held at 5, which leaves the lower part a sixth of the height however lopsided the
  // range is.
  if (m_key != nullptr && m_key->GetAttr().GetSymbolType() == kTypeCapped &&
      (static_cast<int64_t>(m_top) - reference) / (static_cast<int64_t>(reference) - m_bottom) >= kCappedRatio) {
    x = kCappedRatio;
  }
  // The ratio is -1 when top and bottom are equal.
  if (x + 1 == 0) return false;
  // Range 950 to 1100 around 1000 gives a ratio of 2; in a panel from 0 to 301 the reference row
  // is 300 * 2 / 3 = 200. The upper part then ends at 201 and the lower one begins at 200, so both
  // contain the reference row.
  row = panel.top + static_cast<int>((panel.bottom - panel.top - 1) * x / (x + 1));
  upper = CRect(panel.left, panel.top, panel.right, row + 1);
  lower = CRect(panel.left, row, panel.right, panel.bottom);
  return true;
}

// The range and the reference are filled in even when the result is false; the two rectangles and
// the flag count only after true. On a single scale the upper rectangle is the whole panel and the
// lower one is empty.
bool CTickChartCalcPrice::GetPriceMapping(const CRect& panel, CRect& upper, CRect& lower, int& top, int& bottom,
                                          int& reference, bool& single) const {
  top = m_top;
  bottom = m_bottom;
  reference = GetRefPrice(m_key);
  int kind = 0, rule = 0;
  GetSplitKind(kind, rule);
  if (top == -1 || bottom == -1 || (top == 0 && bottom == 0) || top == bottom || !Positive(reference)) return false;
  if (kind == kSplitSingle) {
    upper = panel;
    lower = CRect();
    single = true;
    return true;
  }
  int row = 0;
  single = false;
  return CalcSplit(reference, panel, upper, lower, row);
}

// ---- Labels ---------------------------------------------------------------------------------------------------

namespace {

// At most three labels a side: a step of whole spreads that the rows can hold; false when none fits.
bool FindLabelStep(int ticks, int fit, int spread, int high, int low, int& step, int& count) {
  if (fit <= 0) fit = 1;
  if (spread <= 0) return false;
  // Twenty ticks of 5 between 1000 and 1100 with room for five rows start with a step of 20 and
  // five labels. That is more than three, so the step grows by one spread at a time, to 25 with
  // four labels and then to 30 with three.
  const int64_t raw = static_cast<int64_t>(spread) * ticks;
  step = static_cast<int>((raw + fit - 1) / fit);
  if (step <= 0) return false;
  count = (high - low) / step;
  if (count <= 0) return false;
  // From nine labels on the step is multiplied instead of growing by one spread. Either way it
  // grows in each pass, so the loop ends.
  while (count > kLabelsPerSide) {
    step = count / kLabelsPerSide < kLabelsPerSide ? spread * (step / spread + 1) : (count / kLabelsPerSide) * step;
    count = (high - low) / step;
  }
  return true;
}

}  // namespace

bool CTickChartCalcPrice::CalcLabels(CDC* dc, const CWnd* owner) {
  return CalcLabels(dc, CTickChartCalcRect::ClientOf(owner));
}

// The reference comes first, then up to three labels and the top above it, then up to three and
// the bottom below it: nine at most, as many as the slots in use. A slot left at 0 is unused.
bool CTickChartCalcPrice::CalcLabels(CDC* dc, const CRect& client) {
  std::fill(std::begin(m_labels), std::end(m_labels), 0);
  if (m_key == nullptr || (m_top == 0 && m_bottom == 0)) return false;
  CRect panel;
  int h = 0;
  if (!m_rect.GetPriceRect(dc, client, panel) || !GetLabelHeight(dc, h) || h <= 0) return false;
  const int r = GetRefPrice(m_key);
  if (!Positive(r)) return false;

  CRect upper = panel, lower = panel;
  int row = 0;
  int upStep = 0, upCount = 0, downStep = 0, downCount = 0;
  const bool split = CalcSplit(r, panel, upper, lower, row);
  if (split) {
    // Half a label is held back at the reference row, and each label takes its height plus one
    // pixel. A part from 0 to 201 with a label height of 14 holds 193 / 15 = 12 rows.
    const int upFit = (upper.bottom - h / 2 - upper.top - 1) / (h + 1);
    const int upTicks = (m_top - r) / Spread(m_top);
    if (upFit < 0 || !FindLabelStep(upTicks, upFit, Spread(m_top), m_top, r, upStep, upCount)) upStep = upCount = 0;
    const int downFit = (lower.bottom - h / 2 - lower.top - 1) / (h + 1);
    const int downTicks = (r - m_bottom) / Spread(r);
    if (downFit < 0 || !FindLabelStep(downTicks, downFit, Spread(r), r, m_bottom, downStep, downCount)) {
      downStep = downCount = 0;
    }
  }
  if (panel.Height() < h / 2) return false;

  // Without a split the labels sit on one scale over the whole panel.
  const bool single = !split;
  // Labels are placed with the same mapping as values on the chart, so the distances below are the
  // real pixel distances.
  auto y = [&](int v) { return CTickChartMap::ValueToY(v, upper, lower, r, m_top, m_bottom, single); };
  const CStockAttr& attr = m_key->GetAttr();
  const int gap = h + 1;
  int used = 0;
  auto add = [&](int price) {
    if (used < kPriceLabelsUsed) m_labels[used++] = price;
  };
  add(r);
  int last = y(r);
  for (int k = 1; k <= upCount; ++k) {
    const int p = CheckUpperPrice(attr, r + k * upStep);
    // y falls as prices rise. A label needs room to the one before it and to the top, so that the
    // top's own label wins over a step close to it.
    if (p < m_top && last - y(p) > gap && y(p) - y(m_top) > gap) {
      add(p);
      last = y(p);
    }
  }
  if (last - y(m_top) > gap) add(m_top);
  last = lower.top - 1;
  for (int k = 1; k <= downCount; ++k) {
    const int p = CheckLowerPrice(attr, r - k * downStep);
    if (p > m_bottom && y(p) - last > gap && y(m_bottom) - y(p) > gap) {
      add(p);
      last = y(p);
    }
  }
  if (y(m_bottom) - last > gap) add(m_bottom);
  return used > 0;
}

// The measured text depends on the state: the stored labels with a range, and the reference or a
// sample text without one, so that the column keeps a sensible width before prices arrive. The
// width stays 0 when the result is false.
bool CTickChartCalcPrice::CalcLabelWidth(CDC* dc) {
  m_labelWidth = 0;
  if (m_settings == nullptr || GetChartFont() == nullptr) return false;
  int width = 0;
  auto take = [&](const std::string& text) {
    CSize size;
    if (MeasureText(dc, text, size)) width = std::max(width, static_cast<int>(size.cx));
  };
  auto takeSample = [&]() {
    CSize sample, digit;
    MeasureText(dc, kSamplePrice, sample);
    MeasureText(dc, kSampleDigit, digit);
    width = std::max(width, static_cast<int>(sample.cx + digit.cx));
  };
  bool percent = false;
  IsPercentLabel(percent);
  const bool ranged = m_top != 0 && m_bottom != 0;
  if (m_key == nullptr) {
    takeSample();
  } else if (percent) {
    const int r = GetRefPrice(m_key);
    if (!Positive(r)) {
      takeSample();
    } else if (ranged) {
      for (int price : m_labels) {
        // Unused slots hold 0 and would otherwise be measured as a change of -100 percent.
        if (Valid(price)) take(PriceChangeRatioText(price, r));
      }
    } else {
      take(kSamplePrice);
    }
  } else if (ranged) {
    for (int price : m_labels) {
      std::string text;
      if (IsIndexLike()) FormatIndexPrice(price, text, false);
      else text = PriceText(m_key->GetAttr(), price, 1);
      take(text);
    }
  } else if (IsIndexLike()) {
    const int r = GetRefPrice(m_key);
    if (IsMissingOrZero(r)) return false;
    std::string text;
    FormatIndexPrice(r, text, false);
    take(text);
  } else {
    std::string text;
    FormatRefPrice(m_key, text);
    take(text);
  }
  m_labelWidth = width;
  return true;
}

// ---- Texts ----------------------------------------------------------------------------------------------------

void CTickChartCalcPrice::FormatRefPrice(const CStockKey* key, std::string& text) const {
  // Cleared first, so a missing key or reference gives an empty text and not "--".
  text.clear();
  const int r = GetRefPrice(key);
  if (key != nullptr && r != kMissingInt) text = PriceText(key->GetAttr(), r, 0);
}

bool CTickChartCalcPrice::FormatIndexPrice(int price, std::string& text, bool extraDigit) const {
  text.clear();
  if (m_key == nullptr) return false;
  const int r = GetRefPrice(m_key);
  // Digits beyond four are taken off the decimals. With two decimals 43210 has five digits and
  // reads 432.1, while 1743210 has seven and reads 17432; the extra digit makes them 432.10 and
  // 17432.1. Before a range exists m_top is 0, so a positive reference keeps all its decimals.
  const int k = std::max(0, DigitCount(std::min(r, m_top)) - kIndexKeptDigits);
  const int dec = m_key->GetAttr().GetDecimalPt();
  int n = k < dec ? dec - k : 0;
  if (extraDigit) n = k < dec ? dec - k + 1 : 1;
  text = StrFormat("%.*f", n, price / static_cast<double>(PowerOf10(dec)));
  return true;
}

bool CTickChartCalcPrice::FormatCursorPrice(double price, std::string& text) const {
  text.clear();
  if (m_key == nullptr) return false;
  constexpr int kCursor = 2;
  text = PriceText(m_key->GetAttr(), price, kCursor);
  const std::string plain = PriceText(m_key->GetAttr(), price, 0);
  // The longer text is kept only when it says more: 123.4500 equals 123.45 and is shortened,
  // 123.4567 stays.
  if (std::atof(text.c_str()) == std::atof(plain.c_str())) text = plain;
  return true;
}
