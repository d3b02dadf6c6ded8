/*
 * Turns a key's ticks into one record per minute and places those records on a plot. LoadSessions
 * has to run first: BuildRecords uses the session ends to drop ticks after the close, and
 * MinuteToX uses the sessions as its axis. BuildRecords chooses the tick set by symbol type, goes
 * on from the last record's endTick unless told to clear, and derives the range from extremes that
 * live on between calls. The value mapping and the histogram share depend on that range alone, so
 * pixels computed before a build may not hold after it.
 */
#include "tick/BAMinuteRecords.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"

namespace {

// The sides of a trade (field 53): at the ask (outer) and at the bid (inner).
constexpr int kSideOuter = 1;
constexpr int kSideInner = 2;
constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerDay = 86400;
constexpr int kAllowanceIndex = 10;
constexpr int kAllowanceOther = 5;
// The range's margins: 7 % above the highest value and below the lowest.
constexpr double kRangeMargin = 0.07;
// The histogram takes a sixth of the span under the lines; area 1 runs a fifth of the span under the low end.
constexpr double kHistogramShare = 6.0;
constexpr int kAreaOneShare = 5;
// The range's rounding: bases by the high end's size, steps of five bases, a span of five steps' labels.
constexpr int kRoundLabels = 5;
constexpr int kRoundStepBases = 5;

// Zero does not count as missing: a trade time of 0 loads as a session that starts at midnight.
bool IsTradeTimeMissing(int t) { return t == -1 || t == kMissingInt; }

// Exchanges whose charts end with the first session, and those whose end with the second.
bool EndsWithFirstSession(int exchange) { return exchange == 1 || exchange == 2 || exchange == 3; }
bool EndsWithSecondSession(int exchange) { return exchange == 7 || exchange == 8 || exchange == 9; }

// Cuts toward zero: 7.9 becomes 7 and -3.7 becomes -3, so a negative low end moves up.
double Truncated(double v) { return std::trunc(v); }

}  // namespace

int CBAMinuteRecords::GetTickSet(int symbolType) {
  if (symbolType == 2 || symbolType == 4 || symbolType == 6 || symbolType == 9) return kTickSetOrderTotals;
  if (symbolType == 1) return kTickSetTrades;
  return kTickSetUnsupported;
}

bool CBAMinuteRecords::UsesSubMarket(int symbolType) {
  return symbolType == 2 || symbolType == 3 || symbolType == 4 || symbolType == 11;
}

bool CBAMinuteRecords::HasThirdSeries(int symbolType) { return symbolType == 2 || symbolType == 11; }

int CBAMinuteRecords::GetCloseAllowance(int symbolType) {
  return symbolType == 2 || symbolType == 3 || symbolType == 11 ? kAllowanceIndex : kAllowanceOther;
}

// With low 0 and high 1070 the base is 100 and the step 500. The span 1070 is no multiple of 500,
// so high becomes 1500; a fifth of that is 300, so high grows by 1000 to 2500, which gives five
// labels 500 apart. A range of 0..0 passes through unchanged.
void CBAMinuteRecords::RoundValueRange(double& low, double& high) {
  double base = 1;
  // A high end of exactly 100 keeps base 1 and so steps of 5; just above it the steps are 50.
  if (high > 100 && high < 1000) base = 10;
  else if (high >= 1000 && high < 100000) base = 100;
  else if (high >= 100000) base = 1000;
  const long long step = static_cast<long long>(kRoundStepBases * base);
  const long long span = static_cast<long long>(Truncated(high - low));
  if (span % step != 0) high = low + static_cast<double>((span / step + 1) * step);
  // The span grows by whole units until a fifth of it is a whole number of steps. The next such fifth is found
  // directly (a unit adds a fifth of a unit, so the first unit that reaches it is the one the growth stops at).
  const long long fifth = static_cast<long long>(Truncated((high - low) / kRoundLabels));
  if (fifth % step != 0) {
    const long long wanted = (fifth / step + 1) * step;
    // The ceiling is an estimate in floating point. The two loops move it down or up to the
    // smallest number of units whose truncated fifth reaches the wanted value.
    double units = std::ceil(static_cast<double>(wanted) * kRoundLabels - (high - low));
    while (units > 0 && static_cast<long long>(Truncated((high + units - 1 - low) / kRoundLabels)) >= wanted) --units;
    while (static_cast<long long>(Truncated((high + units - low) / kRoundLabels)) < wanted) ++units;
    high += units;
  }
  // The fractions go last because the steps above are measured from the unrounded low end.
  low = Truncated(low);
  high = Truncated(high);
}

// ---- sessions --------------------------------------------------------------------------------------------------

int CBAMinuteRecords::GetSessionCount(const CStockKey* key) {
  if (key == nullptr) return 1;
  if (!IsTradeTimeMissing(key->GetTradeTime(2))) return 3;
  if (!IsTradeTimeMissing(key->GetTradeTime(1))) return 2;
  return 1;
}

void CBAMinuteRecords::LoadSessions(const CStockKey* key) {
  m_starts.fill(0);
  m_ends.fill(0);
  m_sessions = 0;
  // Without a key no session is loaded: IsAfterClose then drops nothing and MinuteToX puts every
  // minute at the left edge.
  if (key == nullptr) return;
  const int allowance = GetCloseAllowance(key->GetAttr().GetSymbolType());
  for (int i = 0; i < kMaxSessions; ++i) {
    const int t = key->GetTradeTime(i);
    if (i >= 1 && IsTradeTimeMissing(t)) break;
    if (IsTradeTimeMissing(t)) break;
    // 9001330 splits into 9, 0, 13 and 30. With an allowance of 5 minutes the session runs from
    // 32400 to (810 + 5) * 60 = 48900.
    const int hh = t / 1000000, mm = t / 10000 % 100, endH = t / 100 % 100, endM = t % 100;
    // A later session starts at its whole hour: its start's minutes are not counted.
    m_starts[static_cast<size_t>(i)] = i == 0 ? (hh * 60 + mm) * kSecondsPerMinute : hh * 3600;
    m_ends[static_cast<size_t>(i)] = (endH * 60 + endM + allowance) * kSecondsPerMinute;
    m_sessions = i + 1;
  }
  // The first session gives its allowance back when a second follows, so on the axis the second
  // begins right at the first one's close.
  if (m_sessions >= 2) m_ends[0] -= allowance * kSecondsPerMinute;
}

// ---- building ----------------------------------------------------------------------------------------------------

void CBAMinuteRecords::ClearRecords() {
  m_records.clear();
  m_largestDifference = 0;
  m_max = m_min = 0;
  m_noPositive = true;
}

// The extremes stay, so the next build that finds new ticks brings the range back. A build that
// finds none returns before the range is computed.
void CBAMinuteRecords::ClearRange() {
  m_low = m_high = 0;
  SetAreaRanges();
}

// Has to follow each change of m_low or m_high, or the areas keep the old range. A range of
// 0..2500 gives 0, 2500, -500, 0.
void CBAMinuteRecords::SetAreaRanges() {
  const double fifth = (m_high - m_low) / kAreaOneShare;
  m_areaRanges = {static_cast<int>(m_low), static_cast<int>(m_high), static_cast<int>(m_low - fifth),
                  static_cast<int>(m_low)};
}

// The key must not be null. A tick exactly at the session's end is kept, and nothing is dropped
// for other exchanges or when the deciding session is not loaded.
bool CBAMinuteRecords::IsAfterClose(const CStockKey* key, int time) const {
  const int exchange = key->GetAttr().GetExchID();
  if (EndsWithFirstSession(exchange) && m_sessions >= 1) return time > m_ends[0];
  if (EndsWithSecondSession(exchange) && m_sessions >= 2) return time > m_ends[1];
  return false;
}

// The caller keeps scan and values from one call to the next, so the set is walked once in a build
// and times should come in ascending order. When no further entry is due, values keeps what the
// previous call left. The three sets are read at the same index, so their entries must line up.
void CBAMinuteRecords::ReadNetMinuteValues(CStockKey* key, int time, bool third, int& scan, SideValues& values) const {
  const int count = key->GetTickCurrentIndex(kTickSetMarket);
  for (; scan < count; ++scan) {
    const int at = key->GetTickField(kTickSetMarket, scan, kTickFieldTime);
    // Takes whole minutes only: 32460 is read, 32465 is passed over.
    if (at == kMissingInt || at == 0 || at % kSecondsPerMinute != 0) continue;
    // Leaves scan on this later entry, so that the next call starts with it.
    if (at > time) break;
    auto net = [&](int field) {
      double v = key->GetTickField(kTickSetMarket, scan, field);
      for (int part : {kTickSetMarketPartSecond, kTickSetMarketPartThird}) {
        const int excluded = key->GetTickField(part, scan, field);
        // A part with no value takes nothing off: 1000 less 200 and a missing third part gives
        // 800.
        if (excluded != kMissingInt) v -= excluded;
      }
      return v;
    };
    values.value1 = net(kTickFieldBidOrderVolume);
    values.value2 = net(kTickFieldAskOrderVolume);
    values.value3 = third ? net(kTickFieldTradedTotal) : 0;
  }
}

BOOL CBAMinuteRecords::BuildRecords(CStockKey* key, int subMarket, BOOL clearFirst) {
  if (key == nullptr) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  const int set = GetTickSet(type);
  if (set == kTickSetUnsupported) return FALSE;
  if (clearFirst) ClearRecords();
  // Ticks passed over behind the last record belong to no record, so the next build goes through
  // them again.
  const int start = m_records.empty() ? 0 : m_records.back().endTick;
  const int count = key->GetTickCurrentIndex(set);
  // A tick set without ticks is a successful build with the range 0..0. FALSE further down means
  // that there are ticks but none is new.
  if (count < 1) {
    m_high = m_low = 0;
    RoundValueRange(m_low, m_high);
    SetAreaRanges();
    return TRUE;
  }
  if (start >= count) return FALSE;
  const bool third = HasThirdSeries(type);
  // Among the types that read order totals, 2 and 4 pass this test.
  const bool net = set != kTickSetTrades && subMarket == kSubMarketNet && UsesSubMarket(type);
  if (net) {
    key->UpdateTick(kTickSetMarket, 0, 0);
    key->UpdateTick(kTickSetMarketPartSecond, 0, 0);
    key->UpdateTick(kTickSetMarketPartThird, 0, 0);
  }
  // Scanning restarts with each build, so a resumed build finds the latest statistics before its
  // first tick again. The values in taken serve the ticks that fall between two entries.
  int scan = 0;
  SideValues taken;
  for (int i = start; i < count; ++i) {
    const int time = key->GetTickField(set, i, kTickFieldTime);
    if (time == kMissingInt || time < 1 || time > kSecondsPerDay) continue;
    // 32465 belongs to minute 32460. Times 1 to 59 would give 0 and are raised to 1.
    const int minute = std::max(time - time % kSecondsPerMinute, 1);
    if (IsAfterClose(key, time)) continue;
    SideValues tick;
    if (set == kTickSetTrades) {
      std::string sideText;
      key->GetTickFieldString(set, i, kTickFieldSide, sideText);
      // Text that is no number gives 0, which is neither side: the tick still makes or extends a
      // record but adds no volume.
      const int side = std::atoi(sideText.c_str());
      const int volume = key->GetTickField(set, i, kTickFieldVolume);
      const double v = volume == kMissingInt ? 0 : volume;
      if (side == kSideInner) tick.value1 = v;
      else if (side == kSideOuter) tick.value2 = v;
    } else if (net) {
      ReadNetMinuteValues(key, time, third, scan, taken);
      tick = taken;
    } else {
      auto field = [&](int f) {
        const int v = key->GetTickField(set, i, f);
        return v == kMissingInt ? 0.0 : static_cast<double>(v);
      };
      tick.value1 = field(kTickFieldBidOrderVolume);
      tick.value2 = field(kTickFieldAskOrderVolume);
      if (third) tick.value3 = field(kTickFieldTradedTotal);
    }
    const double difference = tick.value1 - tick.value2;
    // For trades this is the single tick's difference, so one inner trade with volume clears the
    // flag even while the running difference is negative.
    if (difference > 0) m_noPositive = false;
    // Starting at the newest record finds the current minute at once and still reaches an older
    // one when a tick comes late.
    auto same = std::find_if(m_records.rbegin(), m_records.rend(),
                             [minute](const BAMinuteRecord& r) { return r.minute == minute; });
    if (set == kTickSetTrades) {
      // The trades' sides add up: a minute adds to its record, a new minute starts from the running totals.
      if (same != m_records.rend()) {
        same->value1 += tick.value1;
        same->value2 += tick.value2;
        same->value3 += tick.value3;
        same->difference += difference;
        same->endTick = i + 1;
      } else {
        BAMinuteRecord r{minute, i, i + 1, tick.value1, tick.value2, tick.value3, difference};
        // After a record with 30 and 20, a new minute's inner trade of 5 starts at 35 and 20 with
        // a difference of 15.
        if (!m_records.empty()) {
          const BAMinuteRecord& last = m_records.back();
          r.value1 += last.value1;
          r.value2 += last.value2;
          r.value3 += last.value3;
          r.difference += last.difference;
        }
        m_records.push_back(r);
      }
    } else if (same != m_records.rend()) {
      // The data service keeps the totals running: a minute's record takes its newest tick's.
      same->value1 = tick.value1;
      same->value2 = tick.value2;
      same->value3 = tick.value3;
      same->difference = difference;
      same->endTick = i + 1;
    } else {
      m_records.push_back({minute, i, i + 1, tick.value1, tick.value2, tick.value3, difference});
    }
    const BAMinuteRecord& newest = m_records.back();
    // The 0 that stands in for an absent third value cannot move the extremes, which begin at 0.
    for (double v : {newest.value1, newest.value2, third ? newest.value3 : 0.0}) {
      m_max = std::max(m_max, v);
      m_min = std::min(m_min, v);
    }
    m_largestDifference = std::max(m_largestDifference, static_cast<int>(std::fabs(newest.difference)));
  }
  // Computed from the raw extreme and not from the last m_high, or the margin would grow with each
  // build. An extreme of 1000 gives 1070 before rounding.
  m_high = m_max * (1 + kRangeMargin);
  m_low = m_min - m_min * kRangeMargin;
  RoundValueRange(m_low, m_high);
  SetAreaRanges();
  return TRUE;
}

// ---- mapping -----------------------------------------------------------------------------------------------------

double CBAMinuteRecords::GetMappingSpan() const { return std::max(m_high, std::fabs(m_low)) - std::max(m_low, 0.0); }

// With the range 0..2500 and an area from 0 to 100, the value 1250 gives 99 - 50 = 49, while 2500
// gives -1 and is held at the top row.
int CBAMinuteRecords::ValueToY(double value, const CRect& area) const {
  const double span = GetMappingSpan();
  // Also guarantees that the bounds of the clamp below are in order.
  if (area.Height() <= 0) return area.top;
  if (span <= 0) return area.bottom - 1;
  const double y = area.bottom - 1 - (value - m_low) * area.Height() / span;
  return static_cast<int>(std::clamp(y, static_cast<double>(area.top), static_cast<double>(area.bottom - 1)));
}

double CBAMinuteRecords::YToValue(int y, const CRect& area) const {
  const double span = GetMappingSpan();
  if (area.Height() <= 0 || span <= 0) return std::max(m_low, 0.0);
  const double v = m_low + (area.bottom - 1 - y) * span / area.Height();
  // The ends are sorted first because std::clamp needs the smaller bound in front.
  return std::clamp(v, std::min(m_low, m_high), std::max(m_low, m_high));
}

// Sessions of 32400 to 41400 and 46800 to 54300 make a total of 9000 + 7500 = 16500. In a plot 330
// wide, minute 46800 has the offset 9000 and lands 180 pixels from the left, the same x as the
// first session's end.
int CBAMinuteRecords::MinuteToX(int minute, const CRect& plot) const {
  const int width = plot.Width();
  const int left = plot.left + 1;
  const int s0 = m_starts[0], e0 = m_ends[0];
  double offset = 0;
  double total = 0;
  if (m_sessions <= 1) {
    offset = minute - s0;
    total = e0 - s0;
  } else {
    const int s1 = m_starts[1], e1 = m_ends[1];
    total = (e0 - s0) + (e1 - s1);
    if (m_sessions >= 3) total += m_ends[2] - m_starts[2];
    // The first session's end belongs to the first session. With two sessions any other minute is
    // measured from the second start; with three, a minute in neither of the first two is measured
    // from the third.
    if (minute >= s0 && minute <= e0) offset = minute - s0;
    else if (m_sessions == 2 || (minute >= s1 && minute <= e1)) offset = (e0 - s0) + (minute - s1);
    else offset = (e0 - s0) + (e1 - s1) + (minute - m_starts[2]);
  }
  // No sessions loaded, or sessions without length: there is no axis to divide by.
  if (total <= 0) return left;
  const double x = left + width * offset / total;
  return static_cast<int>(std::clamp(x, static_cast<double>(plot.left), static_cast<double>(plot.right - 1)));
}

int CBAMinuteRecords::RecordToX(int record, const CRect& plot) const {
  // An index outside the records lands at the left edge too, so callers need not check it.
  if (record <= 0 || record >= static_cast<int>(m_records.size())) return plot.left + 1;
  return MinuteToX(m_records[static_cast<size_t>(record)].minute, plot);
}

// Compares every record, so it does not depend on x rising with the index.
int CBAMinuteRecords::NearestRecord(int x, const CRect& plot) const {
  int best = -1, bestDistance = 0;
  for (int k = 0; k < static_cast<int>(m_records.size()); ++k) {
    const int distance = std::abs(RecordToX(k, plot) - x);
    if (best < 0 || distance < bestDistance) {
      best = k;
      bestDistance = distance;
    }
  }
  return best;
}

int CBAMinuteRecords::HistogramShare(int plotHeight) const {
  const double lowPrime = std::max(m_low, 0.0);
  const double range = GetMappingSpan();
  if (range <= 0) return 0;
  // The sixth is cut to a whole value before it is scaled: a range of 0..2500 gives 416, and in a
  // plot 300 high 49.92, so 49 pixels.
  return static_cast<int>(Truncated(Truncated(range / kHistogramShare + lowPrime) * plotHeight / range));
}
