// The intraday chart's coordinate mappings: prices and indicator values to y, times of day and tick indexes to x
// and back, the lookups of the record under an x, and the narrow strips a new tick invalidates instead of the
// whole window.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

constexpr int kSecondsPerDay = 86400;
// Narrowing a tick range by sampling: wide ranges take ten samples, narrow ones every fifth tick.
constexpr int kNarrowWideCount = 100;
constexpr int kNarrowNarrowCount = 40;
constexpr int kNarrowLinearScan = 10;
// A repaint strip starts at a point at least this many pixels left of the newest one.
constexpr int kStripGap = 2;

// y of a value mapped from [minimum, maximum] onto [top, bottom - 1], integers, clamped.
int MapOnePart(int64_t value, int64_t minimum, int64_t maximum, const CRect& rect) {
  if (maximum == minimum) return rect.top;
  const int64_t bottom = rect.bottom - 1;
  const int64_t y = bottom - (value - minimum) * (bottom - rect.top) / (maximum - minimum);
  return static_cast<int>(std::clamp<int64_t>(y, rect.top, std::max<int64_t>(rect.top, bottom)));
}

double MapOnePartDouble(double value, double minimum, double maximum, const CRect& rect) {
  if (maximum == minimum) return rect.top;
  const double bottom = rect.bottom - 1;
  return bottom - (value - minimum) * (bottom - rect.top) / (maximum - minimum);
}

// The length of a session; one that runs past midnight wraps.
int SessionLength(UINT start, UINT end) {
  const int s = static_cast<int>(start);
  const int e = static_cast<int>(end);
  return e >= s ? e - s : e + kSecondsPerDay - s;
}

// Where a time lies inside a session, or -1 when outside.
int OffsetInSession(int time, UINT start, UINT end) {
  const int s = static_cast<int>(start);
  const int e = static_cast<int>(end);
  if (e >= s) return time >= s && time <= e ? time - s : -1;
  if (time >= s) return time - s;
  if (time <= e) return time + kSecondsPerDay - s;
  return -1;
}

// The lookup of the record under an x: the last record whose x is left of the target and the first at or right of
// it; a record exactly at x wins, otherwise the nearer one (the later one on a tie). FALSE right of the last record
// or left of the first. Records without a valid position (xOf answers kChartMissing) are skipped.
BOOL NearestByX(int first, int last, int target, const std::function<int(int)>& xOf, int& index) {
  int before = -1;
  int beforeX = 0;
  for (int i = first; i <= last; ++i) {
    const int x = xOf(i);
    if (x == kChartMissing) continue;
    if (x < target) {
      before = i;
      beforeX = x;
      continue;
    }
    if (x == target || before < 0) {
      if (before < 0 && x != target) return FALSE;  // left of the first record
      index = i;
      return TRUE;
    }
    index = (target - beforeX < x - target) ? before : i;
    return TRUE;
  }
  return FALSE;  // right of the last record
}

}  // namespace

// ---- Value axes ------------------------------------------------------------------------------------------------------

int CTickChartWnd::PriceToY(int price, const PriceScaleParams& scale) const {
  if (scale.maximum == scale.minimum) return scale.upper.top;
  if (scale.onePart) return MapOnePart(price, scale.minimum, scale.maximum, scale.upper);
  if (price >= scale.split) return MapOnePart(price, scale.split, scale.maximum, scale.upper);
  return MapOnePart(price, scale.minimum, scale.split, scale.lower);
}

double CTickChartWnd::PriceToYDouble(double price, const PriceScaleParams& scale) const {
  if (scale.maximum == scale.minimum) return scale.upper.top;
  if (scale.onePart) {
    const double y = MapOnePartDouble(price, scale.minimum, scale.maximum, scale.upper);
    return std::clamp(y, static_cast<double>(scale.upper.top), static_cast<double>(scale.upper.bottom - 1));
  }
  if (price >= scale.split) {
    return MapOnePartDouble(std::min(price, static_cast<double>(scale.maximum)), scale.split, scale.maximum,
                            scale.upper);
  }
  return MapOnePartDouble(std::max(price, static_cast<double>(scale.minimum)), scale.minimum, scale.split,
                          scale.lower);
}

int CTickChartWnd::IndValueToY(double value, int top, int bottom) const {
  if (m_dIndMax == m_dIndMin) return top;
  const int lowest = bottom - 1;
  const int y = static_cast<int>(lowest - (value - m_dIndMin) * (lowest - top) / (m_dIndMax - m_dIndMin));
  return std::clamp(y, top, std::max(top, lowest));
}

// ---- Time axis ------------------------------------------------------------------------------------------------------

int CTickChartWnd::GetFirstMinuteTime() const {
  const CStockKey* key = GetStockKey();
  if (GetTickCount(key, m_nMinuteFreq) <= 0) return 0;
  const int time = GetTickField(key, m_nMinuteFreq, 0, kTickFieldTime);
  return time == kChartMissing ? 0 : time;
}

int CTickChartWnd::CountedSessions() const {
  const int n = std::min<int>({m_nSessionCount, kChartMaxTradeTimes, static_cast<int>(m_arSessionStart.size()),
                               static_cast<int>(m_arSessionEnd.size())});
  return std::max(n, 0);
}

int CTickChartWnd::TimeToX(const CRect& area, int time, BOOL beyondIsLeft) const {
  const int sessions = CountedSessions();
  if (sessions == 0 || m_arSessionStart[0] == 0 || m_arSessionEnd[0] == 0) return area.left;
  std::vector<int> lengths(static_cast<size_t>(sessions));
  int64_t total = 0;
  for (int i = 0; i < sessions; ++i) {
    // Sessions of no length take no room.
    lengths[static_cast<size_t>(i)] =
        m_arSessionStart[i] == m_arSessionEnd[i] ? 0 : SessionLength(m_arSessionStart[i], m_arSessionEnd[i]);
    total += lengths[static_cast<size_t>(i)];
  }
  if (total <= 0) return area.left;
  int64_t d = 0;
  if (sessions == 1) {
    const int start = static_cast<int>(m_arSessionStart[0]);
    const int end = static_cast<int>(m_arSessionEnd[0]);
    if (beyondIsLeft && time > end && end >= start) {
      d = 0;
    } else {
      const int inside = OffsetInSession(time, m_arSessionStart[0], m_arSessionEnd[0]);
      d = inside >= 0 ? inside : (time < start ? 0 : lengths[0]);
    }
  } else {
    // Several sessions are walked in the order of the trading day, which starts with the first session: a
    // night session's part after midnight comes after its part before it, and a time between two sessions (or
    // after the last) has a place in that order too.
    const int dayStart = static_cast<int>(m_arSessionStart[0]);
    auto position = [dayStart](int t) { return t >= dayStart ? t - dayStart : t + kSecondsPerDay - dayStart; };
    const int p = position(time);
    int64_t before = 0;
    bool placed = false;
    for (int i = 0; i < sessions && !placed; ++i) {
      const int length = lengths[static_cast<size_t>(i)];
      const int from = position(static_cast<int>(m_arSessionStart[i]));
      if (length > 0 && p >= from && p <= from + length) {
        d = before + (p - from);
        placed = true;
      } else if (i > 0 && p < from) {
        // In the gap before session i: its start once the day's data reached that time, else the end of the
        // first session.
        const int firstMinute = GetFirstMinuteTime();
        d = firstMinute != 0 && p >= position(firstMinute) ? before : lengths[0];
        placed = true;
      }
      before += length;
    }
    if (!placed) d = 0;  // after the last session, before the first
  }
  d = std::clamp<int64_t>(d, 0, total);
  const int64_t x = area.left + (static_cast<int64_t>(area.right) - 1 - area.left) * d / total;
  return static_cast<int>(std::min<int64_t>(x, area.right - 1));
}

int CTickChartWnd::XToTime(int x, int left, int right) const {
  const int sessions = CountedSessions();
  if (sessions == 0) return 0;
  if (x <= left) return static_cast<int>(m_arSessionStart[0]);
  int lastCounted = 0;
  int64_t total = 0;
  for (int i = 0; i < sessions; ++i) {
    if (m_arSessionStart[i] == m_arSessionEnd[i]) continue;
    total += SessionLength(m_arSessionStart[i], m_arSessionEnd[i]);
    lastCounted = i;
  }
  if (x >= right - 1 || total <= 0 || right - left - 1 <= 0) return static_cast<int>(m_arSessionEnd[lastCounted]);
  int64_t offset = static_cast<int64_t>(x - left) * total / (right - left - 1);
  for (int i = 0; i < sessions; ++i) {
    if (m_arSessionStart[i] == m_arSessionEnd[i]) continue;
    const int length = SessionLength(m_arSessionStart[i], m_arSessionEnd[i]);
    if (offset <= length) return static_cast<int>((m_arSessionStart[i] + offset) % kSecondsPerDay);
    offset -= length;
  }
  return static_cast<int>(m_arSessionEnd[lastCounted]);
}

int CTickChartWnd::FindSession(int time) const {
  const int sessions = CountedSessions();
  if (sessions == 0) return -1;
  const int lastEnd = static_cast<int>(m_arSessionEnd[sessions - 1]);
  for (int i = 0; i < sessions; ++i) {
    if (time < static_cast<int>(m_arSessionStart[i]) || time > static_cast<int>(m_arSessionEnd[i])) continue;
    return i != 0 && time > lastEnd ? sessions - 1 : i;
  }
  return time > lastEnd ? sessions - 1 : -1;
}

// ---- Tick-index axis ---------------------------------------------------------------------------------------------

int CTickChartWnd::ShownTickCount() const {
  if (m_nStartIndex < 0) return 0;
  return std::max(GetTickCount(GetStockKey(), m_nTickFreq) - m_nStartIndex, 0);
}

int CTickChartWnd::OffsetToX(const CRect& area, int offset) const {
  if (offset < 0) return area.left + 1;
  return area.left + offset * m_nBarWidth + 1;
}

int CTickChartWnd::IndexToX(const CRect& area, int index) const { return OffsetToX(area, index - m_nStartIndex); }

int CTickChartWnd::XToOffset(const CRect& area, int x) const {
  const int shown = ShownTickCount();
  if (shown <= 0 || x < OffsetToX(area, 0) || x > OffsetToX(area, shown - 1)) return -1;
  const int bar = std::max(m_nBarWidth, 1);
  const int rest = (x - area.left - 1) % bar;
  int offset = (x - area.left - 1) / bar;
  if (rest != 0 && rest * 2 >= bar) ++offset;  // the nearer bar; a tie goes right
  return std::clamp(offset, 0, shown - 1);
}

int CTickChartWnd::XToIndex(const CRect& area, int x) const {
  const int offset = XToOffset(area, x);
  if (offset < 0) return -1;
  const int count = GetTickCount(GetStockKey(), m_nTickFreq);
  return std::clamp(m_nStartIndex + offset, 0, std::max(count - 1, 0));
}

int CTickChartWnd::XToOffsetUp(const CRect& area, int x) const {
  const int shown = ShownTickCount();
  if (shown <= 0) return -1;
  if (x <= OffsetToX(area, 0)) return 0;
  if (x >= OffsetToX(area, shown - 1)) return shown - 1;
  const int bar = std::max(m_nBarWidth, 1);
  return (x - area.left - 1 + bar - 1) / bar;
}

int CTickChartWnd::XToIndexUp(const CRect& area, int x) const {
  const int offset = XToOffsetUp(area, x);
  return offset < 0 ? -1 : m_nStartIndex + offset;
}

int CTickChartWnd::TimeToIndexX(const CRect& area, int time) const {
  for (size_t i = 0; i < m_arTickTimes.size(); ++i) {
    if (static_cast<int>(m_arTickTimes[i]) >= time) return OffsetToX(area, static_cast<int>(i));
  }
  return -1;
}

// ---- Lookups of the record under an x ------------------------------------------------------------------------------

BOOL CTickChartWnd::NarrowTickRange(const CStockKey* key, int target, int& first, int& last) const {
  return NarrowRange(key, CurrentFrequency(), target, first, last);
}

BOOL CTickChartWnd::NarrowRange(const CStockKey* key, int frequency, int target, int& first, int& last) const {
  return NarrowBySamples([&](int i) { return GetTickField(key, frequency, i, kTickFieldTime); }, target, first, last);
}

BOOL CTickChartWnd::NarrowBySamples(const std::function<int(int)>& timeOf, int target, int& first, int& last) {
  const int n = last - first + 1;
  if (n <= 1) return FALSE;
  const int step = n >= kNarrowWideCount ? n / 10 : (n < kNarrowNarrowCount ? 5 : n / 5);
  int newFirst = first;
  int newLast = last;
  for (int s = first; s <= last; s += std::max(step, 1)) {
    const int time = timeOf(s);
    if (time == kChartMissing || time == 0) continue;
    if (time < target) {
      newFirst = s;
    } else if (time > target) {
      newLast = s;
      break;
    }
  }
  const BOOL shrank = newFirst != first || newLast != last ? TRUE : FALSE;
  first = newFirst;
  last = newLast;
  return shrank;
}

BOOL CTickChartWnd::LookupTicksByX(const CStockKey* key, int frequency, const CRect& area, int x, int& index) const {
  const int count = GetTickCount(key, frequency);
  if (count <= 0) return FALSE;
  int first = 0;
  int last = count - 1;
  const bool byIndex = m_bDrawSecs && frequency == m_nTickFreq;
  if (byIndex) {
    first = std::max(m_nStartIndex, 0);
  } else {
    // Narrow by time first: a day holds tens of thousands of ticks and the mouse asks on every move.
    const int target = XToTime(x, area.left, area.right);
    while (last - first > kNarrowLinearScan && NarrowRange(key, frequency, target, first, last)) {
    }
    // The record just before the narrowed range may be the nearer one.
    first = std::max(first - 1, 0);
  }
  auto xOf = [&](int i) {
    if (byIndex) return IndexToX(area, i);
    const int time = GetTickField(key, frequency, i, kTickFieldTime);
    return time == kChartMissing || time == 0 ? kChartMissing : TimeToX(area, time, FALSE);
  };
  if (!byIndex) {
    // Narrowing kept only a window; the answer is FALSE only against the whole day's first and last records.
    int lo = 0;
    while (lo < count && xOf(lo) == kChartMissing) ++lo;
    int hi = count - 1;
    while (hi >= 0 && xOf(hi) == kChartMissing) --hi;
    if (lo > hi || x < xOf(lo) || x > xOf(hi)) return FALSE;
    last = std::min(last + 1, count - 1);
    if (x >= xOf(last)) last = hi;
  }
  return NearestByX(first, last, x, xOf, index);
}

BOOL CTickChartWnd::XToTickIndex(const CStockKey* key, const CRect& area, int x, int& index) const {
  return LookupTicksByX(key, m_nTickFreq, area, x, index);
}

BOOL CTickChartWnd::XToMinuteIndex(const CStockKey* key, const CRect& area, int x, int& index) const {
  return LookupTicksByX(key, m_nMinuteFreq, area, x, index);
}

BOOL CTickChartWnd::XToIndicatorRecord(const std::vector<TickMinuteRecord>& records, const CRect& area, int x,
                                       int& index) const {
  if (records.empty()) return FALSE;
  auto xOf = [&](int i) {
    const int time = records[static_cast<size_t>(i)].time;
    if (time == 0 || time == kChartMissing) return kChartMissing;
    return m_bDrawSecs ? IndexToX(area, time) : TimeToX(area, time, FALSE);
  };
  return NearestByX(0, static_cast<int>(records.size()) - 1, x, xOf, index);
}

BOOL CTickChartWnd::XToIndicatorIndex(const CRect& area, int x, int& index) const {
  const int count = IndicatorRecordCount();
  if (count <= 0) return FALSE;
  int first = 0;
  int last = count - 1;
  // The tick-index chart only shows the records of its shown ticks.
  if (m_bDrawSecs && !GetIndicatorRange(nullptr, nullptr, first, last)) return FALSE;
  return NearestByX(first, last, x, [&](int i) { return IndicatorRecordX(area, i); }, index);
}

BOOL CTickChartWnd::XToSeriesIndex(const std::vector<ChartTimeValue>& series, const CRect& area, int x,
                                   int& index) const {
  if (series.empty()) return FALSE;
  auto xOf = [&](int i) {
    const int time = series[static_cast<size_t>(i)].time;
    return time == 0 || time == kChartMissing ? kChartMissing : TimeToX(area, time, FALSE);
  };
  return NearestByX(0, static_cast<int>(series.size()) - 1, x, xOf, index);
}

// ---- Repaint strips ------------------------------------------------------------------------------------------------

int CTickChartWnd::LineWidthSetting() const {
  const CTickModeData* data = GetModeData();
  return data != nullptr ? std::max(data->GetLineWidth(), 1) : 1;
}

BOOL CTickChartWnd::CalcStrip(int newest, const std::function<int(int)>& xOf, const CRect& area, DrawCacheEntry& entry,
                              CRect& out) const {
  int lastIndex = newest;
  while (lastIndex >= 0 && xOf(lastIndex) == kChartMissing) --lastIndex;
  if (lastIndex < 0) {
    out = area;
    entry.index = -1;
    entry.x = area.left;
    return TRUE;
  }
  const int xLast = xOf(lastIndex);
  int found = -1;
  int foundX = 0;
  int remembered = kChartMissing;
  for (int i = std::min(lastIndex - 2, entry.last - 1); i >= 0; --i) {
    const int x = xOf(i);
    if (x == kChartMissing) continue;
    if (remembered == kChartMissing) {
      if (x <= xLast - 1) remembered = x;
      continue;
    }
    if (x <= remembered - kStripGap) {
      found = i;
      foundX = x;
      break;
    }
  }
  if (found < 0 || foundX == xLast) {
    entry.index = -1;
    entry.x = area.left;
  } else {
    entry.index = found;
    entry.x = foundX;
  }
  out = area;
  out.left = std::max(area.left, entry.x);
  out.right = std::min(area.right, xLast + 2 * LineWidthSetting());
  return TRUE;
}

BOOL CTickChartWnd::CalcPriceStrip(const CStockKey* key, CRect& out) {
  out.SetRectEmpty();
  TickChartLayout layout;
  if (key == nullptr || !CalcInsetLayout(nullptr, layout) || layout.price.IsRectEmpty()) return FALSE;
  const CRect& area = layout.price;
  DrawCacheEntry& entry = m_drawCache.entries[kDrawCachePrice];
  if (m_bDrawSecs) return CalcTickPriceStrip(key, layout, out);
  const CTickModeData* data = GetModeData();
  if (IsSecsChartActive() && (data == nullptr || data->GetShowAvgLine() == 0)) {
    // The seconds chart without the average line: the buckets may shift, so the whole area repaints.
    entry.index = -1;
    entry.x = area.left;
    out = area;
    return TRUE;
  }
  const int count = GetTickCount(key, m_nMinuteFreq);
  auto xOf = [&](int i) {
    const int time = GetTickField(key, m_nMinuteFreq, i, kTickFieldTime);
    return time == kChartMissing || time == 0 ? kChartMissing : TimeToX(area, time, FALSE);
  };
  CalcStrip(count - 1, xOf, area, entry, out);
  if (data != nullptr && data->GetChart() == kChartKindClose) out.left = std::max(area.left, entry.x - LineWidthSetting());
  if (IsSecsChartActive()) {
    CRect secs;
    if (CalcSecsStrip(secs) && !secs.IsRectEmpty()) out.right = std::max(out.right, secs.right);
  }
  return TRUE;
}

BOOL CTickChartWnd::CalcTickPriceStrip(const CStockKey* key, const TickChartLayout& layout, CRect& out) {
  const CRect& area = layout.price;
  const int count = GetTickCount(key, m_nTickFreq);
  if (count <= 0 || m_nStartIndex < 0) {
    out = area;
    return TRUE;
  }
  const int newest = count - 1;
  const int newestTime = GetTickField(key, m_nTickFreq, newest, kTickFieldTime);
  int firstSame = newest;
  while (firstSame - 1 >= m_nStartIndex && GetTickField(key, m_nTickFreq, firstSame - 1, kTickFieldTime) == newestTime) {
    --firstSame;
  }
  const int leftX = IndexToX(area, std::max(firstSame, m_nStartIndex));
  const int rightX = IndexToX(area, newest);
  out = area;
  out.left = std::max(area.left, leftX - kStripGap);
  out.right = std::min(area.right, rightX + kStripGap + 1);
  // A benchmark line drawn through the strip must be redrawn from where its own change begins.
  const auto& benchmarks = GetBenchmarkKeys();
  for (size_t n = 0; n < benchmarks.size(); ++n) {
    CRect strip;
    if (benchmarks[n] == nullptr || !CalcBenchmarkStrip(benchmarks[n].get(), n, strip) || strip.IsRectEmpty()) continue;
    if (strip.right >= out.left && strip.left < out.left) out.left = strip.left;
  }
  if (!layout.timeAxis.IsRectEmpty()) {
    int half = 0;
    if (CFontRefObject* font = GetChartFont(nullptr)) {
      CDC screen;
      screen.CreateCompatibleDC(nullptr);
      half = font->CalcTextSizeCached(&screen, "00:00").cx / 2;
    }
    CRect axis = layout.timeAxis;
    axis.left = std::max(layout.timeAxis.left, leftX - half);
    axis.right = std::min(layout.timeAxis.right, rightX + half);
    if (!axis.IsRectEmpty()) out.UnionRect(out, axis);
  }
  return TRUE;
}

BOOL CTickChartWnd::CalcVolumeStrip(const CStockKey* key, CRect& out) {
  out.SetRectEmpty();
  TickChartLayout layout;
  if (key == nullptr || !CalcInsetLayout(nullptr, layout) || layout.volume.IsRectEmpty()) return FALSE;
  const CRect& area = layout.volume;
  const int frequency = CurrentFrequency();
  auto xOf = [&](int i) {
    if (m_bDrawSecs) return i < m_nStartIndex ? kChartMissing : IndexToX(area, i);
    const int time = GetTickField(key, frequency, i, kTickFieldTime);
    return time == kChartMissing || time == 0 ? kChartMissing : TimeToX(area, time / 60 * 60, FALSE);
  };
  return CalcStrip(GetTickCount(key, frequency) - 1, xOf, area, m_drawCache.entries[kDrawCacheVolume], out);
}

BOOL CTickChartWnd::CalcBenchmarkStrip(const CStockKey* benchmark, size_t number, CRect& out) {
  out.SetRectEmpty();
  TickChartLayout layout;
  if (benchmark == nullptr || !CalcInsetLayout(nullptr, layout) || layout.price.IsRectEmpty()) return FALSE;
  const CRect& area = layout.price;
  const int frequency = CurrentFrequency();
  auto xOf = [&](int i) {
    const int time = GetTickField(benchmark, frequency, i, kTickFieldTime);
    if (time == kChartMissing || time == 0) return kChartMissing;
    if (!m_bDrawSecs) return TimeToX(area, time, FALSE);
    const int x = TimeToIndexX(area, time);
    return x < 0 ? kChartMissing : x;
  };
  return CalcStrip(GetTickCount(benchmark, frequency) - 1, xOf, area, m_drawCache.Benchmark(number), out);
}
