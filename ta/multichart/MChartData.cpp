/*
 * Holds the numbers behind one small intraday chart: its session axis, price range, minute volumes
 * and the rectangles of its cell. Sessions read from the stock key go through SetAxis into
 * m_sessionStart and m_sessionEnd, which the time mappings then use in both directions. Volumes go
 * through three steps in order: BuildMinuteVolumes, UpdateMaxMinuteVolume, UpdateVolumeScale;
 * VolumeToY divides by the resulting scale. ComputeLayout fills the parts of m_rects, and the tick
 * regions take their bounds from its PriceRect.
 */
#include "ta/multichart/MChartData.h"

#include <algorithm>
#include <new>
#include <string>

#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "ta/multichart/MChartDrawKit.h"

using namespace multichart;

namespace {

// Marks a session never set. It differs from 0, which ReadSessions stores for an unused session
// and which is also midnight.
constexpr int kUnset = -1;

bool IsLongExtraType(int type) {
  return std::find(std::begin(kLongExtraTypes), std::end(kLongExtraTypes), type) != std::end(kLongExtraTypes);
}

}  // namespace

CMChartData::CMChartData() : m_sessionStart(kSessions, kUnset), m_sessionEnd(kSessions, kUnset) {}

void CMChartData::Reset(CColorSet* colours, bool keepRects) {
  std::fill(m_sessionStart.begin(), m_sessionStart.end(), kUnset);
  std::fill(m_sessionEnd.begin(), m_sessionEnd.end(), kUnset);
  m_maxMinuteVolume = m_volumeScale = 0;
  m_minuteTimes.clear();
  m_minuteVolumes.clear();
  // Keeping the rectangles saves a new ComputeLayout when the symbol changes but the cell does
  // not.
  if (!keepRects) m_rects = CMChartRectData();
  m_captionLayout = 0;
  m_colours = colours;
}

void CMChartData::SetLineWidth(int width) {
  // A width out of range is not clamped: both lines go back to their defaults.
  if (width < kMinLineWidth || width > kMaxLineWidth) {
    m_priceLineWidth = kDefaultPriceLineWidth;
    m_markLineWidth = kDefaultMarkLineWidth;
    return;
  }
  m_priceLineWidth = width;
  // Mark lines are one pixel thinner than the price line, but not below the minimum.
  m_markLineWidth = std::max(kMinLineWidth, width - 1);
}

// ---- Sessions -------------------------------------------------------------------------------------------------

BOOL CMChartData::ReadSessions(const CStockKey* key, bool markShown, bool markRecord, int starts[kSessions],
                               int ends[kSessions]) {
  // Cleared before the null test, so the caller gets defined arrays even when the result is FALSE.
  std::fill(starts, starts + kSessions, 0);
  std::fill(ends, ends + kSessions, 0);
  if (key == nullptr) return FALSE;
  int count = 0;
  for (int i = 0; i < kSessions; ++i) {
    const int t = key->GetTradeTime(i);
    // The first missing or non-positive entry ends the list; a later session after a gap is not
    // read.
    if (t == kMissingInt || t <= 0) break;
    const int hhmm = t % 10000;
    // A trade time packs start and end as HHMMHHMM. For 9001330 the start is 9 * 3600 = 32400 and
    // the end (13 * 60 + 30) * 60 = 48600, both in seconds of the day.
    starts[i] = (t / 1000000) * 3600 + (t / 10000 % 100) * 60;
    ends[i] = (hhmm / 100 * 60 + hhmm % 100) * 60;
    ++count;
  }
  if (count == 0) return FALSE;
  // The last session's axis runs on after the close.
  const bool longExtra = markShown || markRecord || IsLongExtraType(key->GetAttr().GetSymbolType());
  ends[count - 1] += (longExtra ? kExtraLong : kExtraShort) * kMinuteSeconds;
  return TRUE;
}

void CMChartData::ReadDates(const CStockKey* key, int& tradeDate, int& nextDate) {
  // Both dates start as the key's trading date; a field replaces its date only when its text is
  // neither empty nor "--" and its value is positive.
  tradeDate = nextDate = key != nullptr ? key->GetTradingDate() : kMissingInt;
  if (key == nullptr) return;
  const auto other = [key](int field, int& date) {
    std::string text;
    const int value = key->GetFieldString(field, text, 0);
    if (!text.empty() && text != "--" && value != kMissingInt && value > 0 && value != date) date = value;
  };
  other(kFieldFirstTradeDate, tradeDate);
  other(kFieldSecondTradeDate, nextDate);
}

// Both arrays must hold kSessions entries, in seconds as ReadSessions gives them.
void CMChartData::SetAxis(int tradeDate, int nextDate, const int starts[kSessions], const int ends[kSessions]) {
  m_tradeDate = tradeDate;
  m_nextDate = nextDate;
  m_sessionStart.assign(starts, starts + kSessions);
  m_sessionEnd.assign(ends, ends + kSessions);
}

// An index out of range zeroes start and end but leaves date as the caller had it.
BOOL CMChartData::GetSession(int i, int& date, int& start, int& end) const {
  if (i < 0 || i >= kSessions) {
    start = end = 0;
    return FALSE;
  }
  date = m_tradeDate;
  // An earlier session ending later on the clock than the next one starts means midnight lies
  // between. With an end at 23:00 (82800) and a next start at 9:00 (32400), session 1 gets
  // m_nextDate.
  for (int j = 0; j < i; ++j) {
    // Sessions that wrapped past midnight belong to the next date.
    if (m_sessionEnd[static_cast<size_t>(j)] > m_sessionStart[static_cast<size_t>(j + 1)]) date = m_nextDate;
  }
  start = m_sessionStart[static_cast<size_t>(i)];
  end = m_sessionEnd[static_cast<size_t>(i)];
  return TRUE;
}

// The range and the session must share more than an end point: a range that stops exactly at the
// open does not overlap. Empty or reversed ranges never do.
BOOL CMChartData::OverlapsSession(int date, int from, int to) const {
  if (from >= to) return FALSE;
  for (int i = 0; i < kSessions; ++i) {
    int d = 0, start = 0, end = 0;
    if (GetSession(i, d, start, end) && d == date && start < end && from < end && to > start) return TRUE;
  }
  return FALSE;
}

// ---- Mappings -------------------------------------------------------------------------------------------------

int CMChartData::TimeToX(int left, int right, int seconds, int firstTick) const {
  // Without a first session there is no axis, so every time falls on the left edge.
  if (m_sessionStart[0] == kUnset || m_sessionEnd[0] == kUnset) return left;
  long long total = 0;
  for (int i = 0; i < kSessions; ++i)
    total += std::max(0, m_sessionEnd[static_cast<size_t>(i)] - m_sessionStart[static_cast<size_t>(i)]);
  if (total == 0) return left;
  // Sessions in clock order; an unused second session counts as starting at 0, so one session is "wrapped".
  const bool ordered = m_sessionStart[0] < std::max(0, m_sessionStart[1]);
  // before sums the lengths of the sessions already passed, so breaks take no width. With sessions
  // 9:00-10:00 and 11:00-12:00, left 0 and right 101, 11:30 gives d = 3600 + 1800 = 5400 of 7200
  // and x = 75.
  long long before = 0;
  long long d = -1;
  for (int i = 0; i < kSessions && d < 0; ++i) {
    const int start = m_sessionStart[static_cast<size_t>(i)];
    const int end = m_sessionEnd[static_cast<size_t>(i)];
    if (end - start <= 0) continue;
    if (seconds >= start && seconds <= end) {
      d = before + (seconds - start);
    } else if (ordered && i > 0 && seconds < start && seconds > m_sessionEnd[static_cast<size_t>(i - 1)] &&
               (firstTick < 0 || seconds >= firstTick)) {
      d = before;  // a break maps to the start of the session after it
    }
    before += end - start;
  }
  // No session held the time: before the open of an ordered axis it goes to the left edge,
  // otherwise to the last column. A single session is not ordered, so there a time before the open
  // goes to the last column too.
  if (d < 0) return ordered && seconds < m_sessionStart[0] ? left : right - 1;
  return std::min(right - 1, static_cast<int>(left + (right - 1 - left) * d / total));
}

// Inverse of TimeToX. In the example there, x 75 gives 75 * 7200 / 100 = 5400, which is 1800 past
// the first session's 3600, hence 11:30. The x is bounded on the left but not on the right.
int CMChartData::XToTime(int x, int left, int right) const {
  const int start0 = m_sessionStart[0];
  if (x <= left || right - left - 1 <= 0) return start0;
  const int l0 = std::max(0, m_sessionEnd[0] - start0);
  const int l1 = std::max(0, m_sessionEnd[1] - m_sessionStart[1]);
  const long long offset = static_cast<long long>(x - left) * (l0 + l1) / (right - left - 1);
  if (offset <= l0) return start0 + static_cast<int>(offset);
  return m_sessionStart[1] + static_cast<int>(offset - l0);
}

// The high lands on top and the low on bottom - 1; values outside are held at those rows. With
// high 110, low 100, top 0 and bottom 101, 105 gives 50. Equal bounds return early, which avoids a
// division by zero.
int CMChartData::ValueToY(double value, double high, double low, int top, int bottom) {
  if (high == low) return top;
  const double y = (bottom - 1) - (value - low) * (bottom - 1 - top) / (high - low);
  return std::clamp(static_cast<int>(y), top, bottom - 1);
}

int CMChartData::PriceToY(double price, double reference, int scale, int top, int bottom) {
  // The half step raises both bounds alike, so the band shifts while its height stays 2 * scale /
  // kPercentUnit of the reference.
  const double high = reference * (1 + (scale + kHalfStep) / kPercentUnit);
  const double low = reference * (1 - (scale - kHalfStep) / kPercentUnit);
  return ValueToY(price, high, low, top, bottom);
}

int CMChartData::VolumeToY(double volume, int top, int bottom) const {
  // A scale of 0 means UpdateVolumeScale has not run since the reset; the bar then has no height.
  if (m_volumeScale == 0) return bottom - 1;
  const int y = static_cast<int>((bottom - 1) - (bottom - 1 - top) * volume / m_volumeScale);
  return std::max(top, y);
}

// ---- Minute volumes -------------------------------------------------------------------------------------------

int CMChartData::ReferencePrice(const CStockKey* key) {
  // Falls back from the reference field to the first valid minute price, and gives kMissingInt
  // when neither exists.
  if (key == nullptr) return kMissingInt;
  const int reference = key->GetField(kFieldReference);
  if (IsValidPrice(reference)) return reference;
  const int n = key->GetTickCurrentIndex(kMinuteSeries);
  for (int i = 0; i < n; ++i) {
    const int price = key->GetTickField(kMinuteSeries, i, kFieldLast);
    if (IsValidPrice(price)) return price;
  }
  return kMissingInt;
}

// Full pass over the minute series. changed is only ever set to TRUE here, so the caller must
// clear it first. The result also needs a valid reference, not just ticks.
BOOL CMChartData::ScanHighLow(const CStockKey* key, BOOL& changed) {
  const int oldHigh = m_high, oldLow = m_low;
  const int reference = ReferencePrice(key);
  m_high = m_low = reference;
  const int n = key != nullptr ? key->GetTickCurrentIndex(kMinuteSeries) : 0;
  bool any = false;
  for (int i = 0; i < n; ++i) {
    const int price = key->GetTickField(kMinuteSeries, i, kFieldLast);
    if (!IsValidPrice(price)) continue;
    // The first valid price replaces the reference instead of being compared with it, so the range
    // covers traded prices only.
    m_high = any ? std::max(m_high, price) : price;
    m_low = any ? std::min(m_low, price) : price;
    any = true;
  }
  // No valid minute price: the reference stands for both.
  if (!any) m_high = m_low = reference;
  if (m_high != oldHigh || m_low != oldLow) changed = TRUE;
  return IsValidPrice(reference) && n > 0 ? TRUE : FALSE;
}

// Incremental counterpart of ScanHighLow: only the newest tick widens the stored range, where 0
// counts as not yet set. If that tick has no valid price, the range collapses to the reference.
BOOL CMChartData::UpdateHighLow(const CStockKey* key, BOOL& changed) {
  const int oldHigh = m_high, oldLow = m_low;
  const int n = key != nullptr ? key->GetTickCurrentIndex(kMinuteSeries) : 0;
  const int price = n > 0 ? key->GetTickField(kMinuteSeries, n - 1, kFieldLast) : kMissingInt;
  if (n <= 0 || !IsValidPrice(price)) {
    m_high = m_low = ReferencePrice(key);
  } else {
    if (m_high == 0) m_high = price;
    if (m_low == 0) m_low = price;
    m_high = std::max(m_high, price);
    m_low = std::min(m_low, price);
  }
  if (m_high != oldHigh || m_low != oldLow) changed = TRUE;
  return n > 0 && IsValidPrice(price) ? TRUE : FALSE;
}

BOOL CMChartData::HighLowPercent(const CStockKey* key, double& highPercent, double& lowPercent) const {
  highPercent = lowPercent = 0;
  const int reference = ReferencePrice(key);
  if (reference == kMissingInt || m_high == kMissingInt || m_low == kMissingInt) return FALSE;
  highPercent = CStockAttr::CalcPriceRatio(CStockAttr::CalcPriceDiff(m_high, reference), reference);
  lowPercent = CStockAttr::CalcPriceRatio(CStockAttr::CalcPriceDiff(m_low, reference), reference);
  // A flat series would give a range of no height, so the high is raised to 1 once ticks exist.
  // key is not null here, since ReferencePrice gives kMissingInt for a null key.
  if (highPercent == 0 && lowPercent == 0 && key->GetTickCurrentIndex(kMinuteSeries) > 0) highPercent = 1;
  return TRUE;
}

namespace {

constexpr int kRegionMargin = 2;

}  // namespace

CRect CMChartData::TickSpan(const CStockKey* key, bool markRecord) const {
  const CRect& price = m_rects.PriceRect;
  if (markRecord) return price;
  const int n = key != nullptr ? key->GetTickCurrentIndex(kMinuteSeries) : 0;
  int first = -1, last = -1;
  for (int i = 0; i < n; ++i) {
    const int seconds = key->GetTickField(kMinuteSeries, i, kTickFieldTime);
    if (!IsValidTime(seconds)) continue;
    // The first valid time is also passed to TimeToX as firstTick, which decides how times within
    // a break are placed.
    if (first < 0) first = seconds;
    last = seconds;
  }
  if (first < 0) return CRect();
  return CRect(TimeToX(price.left, price.right, first, first), price.top,
               TimeToX(price.left, price.right, last, first), price.bottom);
}

CRect CMChartData::LastTickRegion(const CStockKey* key, bool mark) const {
  const CRect& price = m_rects.PriceRect;
  const int n = key != nullptr ? key->GetTickCurrentIndex(kMinuteSeries) : 0;
  if (n <= 0) return CRect();
  const int firstTime = key->GetTickField(kMinuteSeries, 0, kTickFieldTime);
  auto x = [&](int i) {
    return TimeToX(price.left, price.right, key->GetTickField(kMinuteSeries, i, kTickFieldTime), firstTime);
  };
  const int right = x(n - 1);
  int left = right;
  // Several ticks can share a pixel column, so this walks back to the nearest tick with another x;
  // the region then covers the whole last line segment.
  for (int i = n - 2; i >= 0; --i) {
    left = x(i);
    if (left != right) break;
  }
  const int margin = mark ? 0 : kRegionMargin;
  // The right side is exclusive, hence the + 1. Columns 40 and 42 with the margin of 2 give 38 to
  // 45, cut to the price rectangle.
  return CRect(std::max(std::min(left, right) - margin, price.left), price.top,
               std::min(std::max(left, right) + 1 + margin, price.right), price.bottom);
}

BOOL CMChartData::BuildMinuteVolumes(const CStockKey* key) {
  m_minuteTimes.clear();
  m_minuteVolumes.clear();
  if (key == nullptr) return FALSE;
  const int n = key->GetTickCurrentIndex(kMinuteSeries);
  try {
    for (int i = 0; i < n; ++i) {
      const int time = key->GetTickField(kMinuteSeries, i, kTickFieldTime);
      const int volume = key->GetTickField(kMinuteSeries, i, kMinuteFieldVolume);
      if (time == kMissingInt || time == 0 || volume == kMissingInt || volume <= 0) continue;
      const UINT minute = static_cast<UINT>(time / kMinuteSeconds * kMinuteSeconds);
      // Only neighbouring ticks are merged, which relies on the series being in time order.
      if (!m_minuteTimes.empty() && m_minuteTimes.back() == minute) {
        m_minuteVolumes.back() += static_cast<UINT>(volume);
        continue;
      }
      // Both lists grow before either push, so a failed allocation does not come between the two
      // and leave them unequal in length.
      if (m_minuteTimes.size() == m_minuteTimes.capacity()) {
        m_minuteTimes.reserve(m_minuteTimes.size() + kMinuteGrowth);
        m_minuteVolumes.reserve(m_minuteVolumes.size() + kMinuteGrowth);
      }
      m_minuteTimes.push_back(minute);
      m_minuteVolumes.push_back(static_cast<UINT>(volume));
    }
  } catch (const std::bad_alloc&) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMChartData: no memory for the minutes of %s", key->GetSymbolID().c_str());
    // Entries of the two lists belong together by index, so both are emptied. The result is still
    // TRUE; FALSE means a null key.
    m_minuteTimes.clear();
    m_minuteVolumes.clear();
  }
  return TRUE;
}

void CMChartData::UpdateMaxMinuteVolume() {
  // The maximum only rises; Reset is what brings it back to 0.
  for (UINT volume : m_minuteVolumes) m_maxMinuteVolume = std::max(m_maxMinuteVolume, static_cast<int>(volume));
}

void CMChartData::UpdateVolumeScale(BOOL& changed) {
  const int max = m_maxMinuteVolume;
  int scale = kEmptyVolumeScale;
  if (max > 0 && max < kSmallVolume) {
    scale = max + 1;
  } else if (max >= kSmallVolume) {
    // Widened to long long because the product could overflow an int. When the division truncates
    // the headroom away, max + 1 keeps the scale above the largest bar.
    scale = static_cast<int>(static_cast<long long>(max) * kVolumeHeadroomNumerator / kVolumeHeadroomDenominator);
    if (scale == max) scale = max + 1;
  }
  // Unlike in the high-low methods, changed is written either way, so an earlier TRUE is lost.
  changed = scale != m_volumeScale ? TRUE : FALSE;
  m_volumeScale = scale;
}

// ---- Layout ---------------------------------------------------------------------------------------------------

void CMChartData::ComputeLayout(CDC* dc, CFont* labelFont, int captionHeight, bool withVolume) {
  // Cleared first, so a cell that turns out too low keeps no parts from an earlier layout.
  m_rects.ClearParts();
  CDC screen;
  // Without a device context a memory one is made just to measure the text.
  if (dc == nullptr) {
    screen.CreateCompatibleDC(nullptr);
    dc = &screen;
  }
  CFont* old = labelFont != nullptr ? dc->SelectObject(labelFont) : nullptr;
  const CSize sample = dc->GetTextExtent(kTimeSample);
  if (labelFont != nullptr) dc->SelectObject(old);
  const int w = sample.cx;
  const int h = sample.cy;
  CRect r = m_rects.CellRect;
  r.DeflateRect(1, 1);
  // Half a label is kept free on the left, so a time label centred on the plot's first column
  // still fits in the cell.
  r.left += w / 2;
  // Too low for a caption and two label rows: nothing of the cell is drawn.
  if (r.Height() < captionHeight + 2 * h) return;
  m_rects.PriceRect = m_rects.TimeAxisRect = m_rects.Caption2Rect = m_rects.CaptionRect = r;
  if (m_rects.HasStatusIcon) {
    m_rects.StatusIconRect =
        CRect(r.left + 1, r.top + 1, r.left + captionHeight - 1, r.top + captionHeight - 1);
    m_rects.CaptionRect.left = m_rects.Caption2Rect.left = r.left + captionHeight;
  }
  m_rects.CaptionRect.bottom = r.top + captionHeight;
  // With a cell of 200 by 150 at 0,0, a 30 by 12 label and caption height 16, r is 16,1 to
  // 199,149. Then f is 19, the time axis 1,137 to 199,149 and the price area 16,19 to 199,131.
  const int f = r.top + captionHeight + 2;
  m_rects.TimeAxisRect = CRect(r.left - w / 2, r.bottom - h, r.right, r.bottom);
  m_rects.PriceRect = CRect(r.left, f, r.right, r.bottom - h - h / 2);
  m_rects.Caption2Rect.top = f + 1;
  m_rects.Caption2Rect.bottom = std::min(f + 1 + captionHeight, static_cast<int>(m_rects.PriceRect.bottom));
  if (withVolume) {
    const int bottom = m_rects.PriceRect.bottom;
    // Volume takes the lower half of the price area without shortening it, so the two overlap: in
    // the example above, from 131 - 112 / 2 = 75 down to 131.
    m_rects.VolumeRect = CRect(r.left, bottom - (bottom - f) / 2, r.right, bottom);
  }
}
