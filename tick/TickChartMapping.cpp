// The intraday chart's coordinate mappings, as forwards to the axes that hold the arithmetic (prices and indicator
// values to y, times of day and tick indexes to x and back), the lookups of the record under an x, and the narrow
// strips a new tick invalidates instead of the whole window.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartIndexAxis.h"
#include "tick/TickChartPriceAxis.h"
#include "tick/TickChartRecordSearch.h"
#include "tick/TickChartTimeAxis.h"
#include "tick/TickChartValueAxis.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// Narrowing stops once this few ticks are left; they are scanned.
constexpr int kNarrowLinearScan = 10;
// A repaint strip starts at a point at least this many pixels left of the newest one.
constexpr int kStripGap = 2;

}  // namespace

// ---- Value axes ------------------------------------------------------------------------------------------------------

int CTickChartWnd::PriceToY(int price, const PriceScaleParams& scale) const {
  return CTickChartPriceAxis(scale).PriceToY(price);
}

double CTickChartWnd::PriceToYDouble(double price, const PriceScaleParams& scale) const {
  return CTickChartPriceAxis(scale).PriceToYDouble(price);
}

int CTickChartWnd::IndValueToY(double value, int top, int bottom) const {
  // Uses the indicator range held in the members at the moment of the call, so that range must be
  // current before values are mapped.
  return CTickChartValueAxis(top, bottom, m_dIndMin, m_dIndMax).ValueToY(value);
}

// ---- Time axis ------------------------------------------------------------------------------------------------------

int CTickChartWnd::GetFirstMinuteTime() const {
  const CStockKey* key = GetStockKey();
  if (GetTickCount(key, m_nMinuteFreq) <= 0) return 0;
  const int time = GetTickField(key, m_nMinuteFreq, 0, kTickFieldTime);
  // The missing marker is folded into 0, so callers have one value for an unknown first minute.
  return time == kChartMissing ? 0 : time;
}

int CTickChartWnd::CountedSessions() const {
  // The smallest of the four limits wins, because the number is used to cut both arrays: a count
  // of 3 with 2 starts and 3 ends gives 2. The lower bound of 0 matters as well, since TimeAxis
  // casts the result to an unsigned size.
  const int n = std::min<int>({m_nSessionCount, kChartMaxTradeTimes, static_cast<int>(m_arSessionStart.size()),
                               static_cast<int>(m_arSessionEnd.size())});
  return std::max(n, 0);
}

CTickChartTimeAxis CTickChartWnd::TimeAxis(int left, int right) const {
  const auto sessions = static_cast<size_t>(CountedSessions());
  // Only a day of several sessions places a time between them by the day's first minute.
  const int firstMinute = sessions > 1 ? GetFirstMinuteTime() : 0;
  // The spans are views of the member arrays, not copies, and taking the first sessions entries is
  // valid only because CountedSessions never exceeds either array. Build the axis where it is
  // needed instead of keeping it across a change of the sessions.
  return CTickChartTimeAxis(left, right, std::span<const UINT>(m_arSessionStart).first(sessions),
                            std::span<const UINT>(m_arSessionEnd).first(sessions), firstMinute);
}

int CTickChartWnd::TimeToX(const CRect& area, int time, BOOL beyondIsLeft) const {
  return TimeAxis(area.left, area.right).TimeToX(time, beyondIsLeft);
}

int CTickChartWnd::XToTime(int x, int left, int right) const { return TimeAxis(left, right).XToTime(x); }

// Finding a session compares times and needs no pixels, so the axis is given no width.
int CTickChartWnd::FindSession(int time) const { return TimeAxis(0, 0).FindSession(time); }

// ---- Tick-index axis ---------------------------------------------------------------------------------------------

CTickChartIndexAxis CTickChartWnd::IndexAxis(const CRect& area) const {
  // Takes a snapshot of start index, bar width and tick count. Loops in this file build the axis
  // once before they start, which also spares a tick count query for each record.
  return CTickChartIndexAxis(area.left, m_nStartIndex, m_nBarWidth, GetTickCount(GetStockKey(), m_nTickFreq),
                             m_arTickTimes);
}

int CTickChartWnd::ShownTickCount() const { return IndexAxis(CRect()).ShownCount(); }

int CTickChartWnd::OffsetToX(const CRect& area, int offset) const { return IndexAxis(area).OffsetToX(offset); }

int CTickChartWnd::IndexToX(const CRect& area, int index) const { return IndexAxis(area).IndexToX(index); }

int CTickChartWnd::XToOffset(const CRect& area, int x) const { return IndexAxis(area).XToOffset(x); }

int CTickChartWnd::XToIndex(const CRect& area, int x) const { return IndexAxis(area).XToIndex(x); }

int CTickChartWnd::XToOffsetUp(const CRect& area, int x) const { return IndexAxis(area).XToOffsetUp(x); }

int CTickChartWnd::XToIndexUp(const CRect& area, int x) const { return IndexAxis(area).XToIndexUp(x); }

int CTickChartWnd::TimeToIndexX(const CRect& area, int time) const { return IndexAxis(area).TimeToIndexX(time); }

// ---- Lookups of the record under an x ------------------------------------------------------------------------------

BOOL CTickChartWnd::NarrowTickRange(const CStockKey* key, int target, int& first, int& last) const {
  // Narrows at whatever frequency the chart currently shows; NarrowRange takes the frequency
  // explicitly, for lookups among the minute records.
  return NarrowRange(key, CurrentFrequency(), target, first, last);
}

BOOL CTickChartWnd::NarrowRange(const CStockKey* key, int frequency, int target, int& first, int& last) const {
  return NarrowBySamples([&](int i) { return GetTickField(key, frequency, i, kTickFieldTime); }, target, first, last);
}

BOOL CTickChartWnd::NarrowBySamples(const std::function<int(int)>& timeOf, int target, int& first, int& last) {
  return TickChartRecordSearch::NarrowBySamples(timeOf, target, first, last);
}

// Finds the record nearest to an x. By tick number the search runs from the first shown tick to
// the last; by time it first shrinks the range with the time under x, then widens it a little at
// both ends and compares pixels. Returns FALSE without records or, by time, when x lies outside
// the day's data.
BOOL CTickChartWnd::LookupTicksByX(const CStockKey* key, int frequency, const CRect& area, int x, int& index) const {
  const int count = GetTickCount(key, frequency);
  if (count <= 0) return FALSE;
  int first = 0;
  int last = count - 1;
  // Minute records are placed by time even on the tick-index chart, since tick numbers apply to
  // the tick frequency alone.
  const bool byIndex = m_bDrawSecs && frequency == m_nTickFreq;
  const CTickChartTimeAxis timeAxis = TimeAxis(area.left, area.right);
  const CTickChartIndexAxis indexAxis = IndexAxis(area);
  if (byIndex) {
    // The start index is -1 while unset, which would be no valid record number.
    first = std::max(m_nStartIndex, 0);
  } else {
    // Narrow by time first: a day holds tens of thousands of ticks and the mouse asks on every move.
    const int target = timeAxis.XToTime(x);
    // The condition does the work: NarrowRange moves first and last, and the loop ends when they
    // are at most 10 apart or when it reports that it can go no further.
    while (last - first > kNarrowLinearScan && NarrowRange(key, frequency, target, first, last)) {
    }
    // The record just before the narrowed range may be the nearer one.
    first = std::max(first - 1, 0);
  }
  // Gives a record's x, or the missing marker for one without a time, so that the checks and the
  // search below can skip gaps in the same way.
  auto xOf = [&](int i) {
    if (byIndex) return indexAxis.IndexToX(i);
    const int time = GetTickField(key, frequency, i, kTickFieldTime);
    return time == kChartMissing || time == 0 ? kChartMissing : timeAxis.TimeToX(time, FALSE);
  };
  if (!byIndex) {
    // Narrowing kept only a window; the answer is FALSE only against the whole day's first and last records.
    int lo = 0;
    while (lo < count && xOf(lo) == kChartMissing) ++lo;
    int hi = count - 1;
    while (hi >= 0 && xOf(hi) == kChartMissing) --hi;
    // lo passes hi when no record has a time; this has to be tested first, because xOf(lo) would
    // then ask for a record past the end.
    if (lo > hi || x < xOf(lo) || x > xOf(hi)) return FALSE;
    // The record just after the window may be the nearer one, as with the one before it.
    last = std::min(last + 1, count - 1);
    // When x is at or beyond the last record of the window, a later one may be closer still, so
    // the search is extended to the last record of the day that has a time.
    if (x >= xOf(last)) last = hi;
  }
  return TickChartRecordSearch::NearestByX(first, last, x, xOf, index);
}

BOOL CTickChartWnd::XToTickIndex(const CStockKey* key, const CRect& area, int x, int& index) const {
  return LookupTicksByX(key, m_nTickFreq, area, x, index);
}

BOOL CTickChartWnd::XToMinuteIndex(const CStockKey* key, const CRect& area, int x, int& index) const {
  return LookupTicksByX(key, m_nMinuteFreq, area, x, index);
}

// Scans the whole list for the record nearest to x, without narrowing.
BOOL CTickChartWnd::XToIndicatorRecord(const std::vector<TickMinuteRecord>& records, const CRect& area, int x,
                                       int& index) const {
  if (records.empty()) return FALSE;
  const CTickChartTimeAxis timeAxis = TimeAxis(area.left, area.right);
  const CTickChartIndexAxis indexAxis = IndexAxis(area);
  auto xOf = [&](int i) {
    const int time = records[static_cast<size_t>(i)].time;
    if (time == 0 || time == kChartMissing) return kChartMissing;
    // On the tick-index chart the time field of these records holds a tick number, so it goes
    // through the index axis.
    return m_bDrawSecs ? indexAxis.IndexToX(time) : timeAxis.TimeToX(time, FALSE);
  };
  return TickChartRecordSearch::NearestByX(0, static_cast<int>(records.size()) - 1, x, xOf, index);
}

BOOL CTickChartWnd::XToIndicatorIndex(const CRect& area, int x, int& index) const {
  const int count = IndicatorRecordCount();
  if (count <= 0) return FALSE;
  // A time chart searches all records; on the tick-index chart the next call replaces both bounds.
  int first = 0;
  int last = count - 1;
  // The tick-index chart only shows the records of its shown ticks.
  if (m_bDrawSecs && !GetIndicatorRange(nullptr, nullptr, first, last)) return FALSE;
  return TickChartRecordSearch::NearestByX(first, last, x, [&](int i) { return IndicatorRecordX(area, i); }, index);
}

// Series points are placed by time of day whatever the chart mode, unlike the indicator records
// above.
BOOL CTickChartWnd::XToSeriesIndex(const std::vector<ChartTimeValue>& series, const CRect& area, int x,
                                   int& index) const {
  if (series.empty()) return FALSE;
  const CTickChartTimeAxis timeAxis = TimeAxis(area.left, area.right);
  auto xOf = [&](int i) {
    const int time = series[static_cast<size_t>(i)].time;
    return time == 0 || time == kChartMissing ? kChartMissing : timeAxis.TimeToX(time, FALSE);
  };
  return TickChartRecordSearch::NearestByX(0, static_cast<int>(series.size()) - 1, x, xOf, index);
}

// ---- Repaint strips ------------------------------------------------------------------------------------------------

int CTickChartWnd::LineWidthSetting() const {
  const CTickModeData* data = GetModeData();
  // At least 1, also without mode data, so the strips keep some room for the pen to the right of
  // the newest point.
  return data != nullptr ? std::max(data->GetLineWidth(), 1) : 1;
}

// Works out the part of the area that a new record changes and stores in entry where redrawing
// must begin. From the newest record with a position it walks back to one clearly left of it, then
// to a second one further left. With x values 100, 102, 104, 106, 108 and a line width of 1, it
// passes 104, settles on 102, and the strip runs from 102 to 110. An index of -1 tells to draw
// from the beginning.
BOOL CTickChartWnd::CalcStrip(int newest, const std::function<int(int)>& xOf, const CRect& area, DrawCacheEntry& entry,
                              CRect& out) const {
  int lastIndex = newest;
  while (lastIndex >= 0 && xOf(lastIndex) == kChartMissing) --lastIndex;
  // No record has a position, so there is nothing to start from and the whole area is repainted.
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
  // Starts two records before the newest, or just before entry.last if that is earlier. When
  // entry.last is 0 the walk does not run at all, and the strip begins at the left edge of the
  // area.
  for (int i = std::min(lastIndex - 2, entry.last - 1); i >= 0; --i) {
    const int x = xOf(i);
    if (x == kChartMissing) continue;
    if (remembered == kChartMissing) {
      // Records in the same pixel column as the newest are passed over, as they would give a strip
      // without width.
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
  // The right side gets twice the line width beyond the newest point, cut at the edge of the area
  // so the strip does not reach past it.
  out.right = std::min(area.right, xLast + 2 * LineWidthSetting());
  return TRUE;
}

// Chooses the strip by chart mode: the tick-index chart has its own method, a seconds chart
// without average line repaints everything, and the rest goes by the minute records. It also
// updates the price entry of the draw cache, except in tick-index mode.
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
  const CTickChartTimeAxis timeAxis = TimeAxis(area.left, area.right);
  auto xOf = [&](int i) {
    const int time = GetTickField(key, m_nMinuteFreq, i, kTickFieldTime);
    return time == kChartMissing || time == 0 ? kChartMissing : timeAxis.TimeToX(time, FALSE);
  };
  // The result can be ignored, because CalcStrip returns TRUE on every path; a failed search shows
  // as a strip over the whole area.
  CalcStrip(count - 1, xOf, area, entry, out);
  // This chart kind starts one line width further left than the remembered point, so the edge of a
  // thick line there is included.
  if (data != nullptr && data->GetChart() == kChartKindClose) out.left = std::max(area.left, entry.x - LineWidthSetting());
  if (IsSecsChartActive()) {
    CRect secs;
    // The seconds data may reach further right than the newest minute, so the right edge is taken
    // from whichever strip extends further.
    if (CalcSecsStrip(secs) && !secs.IsRectEmpty()) out.right = std::max(out.right, secs.right);
  }
  return TRUE;
}

// Covers all shown ticks that share the newest time, not just the last one, and adds the benchmark
// lines and the time axis below them.
BOOL CTickChartWnd::CalcTickPriceStrip(const CStockKey* key, const TickChartLayout& layout, CRect& out) {
  const CRect& area = layout.price;
  const int count = GetTickCount(key, m_nTickFreq);
  // Without ticks or a valid start index no x can be worked out, so the whole price area is
  // repainted.
  if (count <= 0 || m_nStartIndex < 0) {
    out = area;
    return TRUE;
  }
  const int newest = count - 1;
  const int newestTime = GetTickField(key, m_nTickFreq, newest, kTickFieldTime);
  int firstSame = newest;
  // The walk back stops at the first shown tick, so a long run of equal times does not lead to
  // ticks outside the chart.
  while (firstSame - 1 >= m_nStartIndex && GetTickField(key, m_nTickFreq, firstSame - 1, kTickFieldTime) == newestTime) {
    --firstSame;
  }
  const int leftX = IndexToX(area, std::max(firstSame, m_nStartIndex));
  const int rightX = IndexToX(area, newest);
  out = area;
  // Two pixels are added on each side, and one more on the right because a rectangle excludes its
  // right edge: ticks from 300 to 306 give 298 to 309.
  out.left = std::max(area.left, leftX - kStripGap);
  out.right = std::min(area.right, rightX + kStripGap + 1);
  // A benchmark line drawn through the strip must be redrawn from where its own change begins.
  const auto& benchmarks = GetBenchmarkKeys();
  // The position in the list is also the number of the cache entry, so a null key is skipped
  // without shifting the others. Each call updates that benchmark's entry as a side effect.
  for (size_t n = 0; n < benchmarks.size(); ++n) {
    CRect strip;
    if (benchmarks[n] == nullptr || !CalcBenchmarkStrip(benchmarks[n].get(), n, strip) || strip.IsRectEmpty()) continue;
    // The strip grows to the left only for a benchmark strip that touches or overlaps it; one that
    // ends before it is left alone.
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
    // A time label is centred on its x, so the axis part extends half a label to both sides.
    // Without a font that half is 0.
    axis.right = std::min(layout.timeAxis.right, rightX + half);
    // The union is a single bounding rectangle, so it also takes in whatever lies between the
    // price area and the time axis.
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
  const CTickChartTimeAxis timeAxis = TimeAxis(area.left, area.right);
  const CTickChartIndexAxis indexAxis = IndexAxis(area);
  auto xOf = [&](int i) {
    // Ticks before the start are not shown and count as missing. If too few shown ticks remain,
    // CalcStrip finds no starting point and the strip begins at the left edge.
    if (m_bDrawSecs) return i < m_nStartIndex ? kChartMissing : indexAxis.IndexToX(i);
    const int time = GetTickField(key, frequency, i, kTickFieldTime);
    // The bars stand at whole minutes, so ticks of one minute share an x: times 34265 and 34290
    // both map from 34260. CalcStrip then steps over them as one column and redraws the complete
    // bar.
    return time == kChartMissing || time == 0 ? kChartMissing : timeAxis.TimeToX(time / 60 * 60, FALSE);
  };
  return CalcStrip(GetTickCount(key, frequency) - 1, xOf, area, m_drawCache.entries[kDrawCacheVolume], out);
}

// Like the volume strip, but with the benchmark's own records and times placed on the axes of the
// charted stock. Each benchmark has its own cache entry, chosen by number.
BOOL CTickChartWnd::CalcBenchmarkStrip(const CStockKey* benchmark, size_t number, CRect& out) {
  out.SetRectEmpty();
  TickChartLayout layout;
  if (benchmark == nullptr || !CalcInsetLayout(nullptr, layout) || layout.price.IsRectEmpty()) return FALSE;
  const CRect& area = layout.price;
  const int frequency = CurrentFrequency();
  const CTickChartTimeAxis timeAxis = TimeAxis(area.left, area.right);
  const CTickChartIndexAxis indexAxis = IndexAxis(area);
  auto xOf = [&](int i) {
    const int time = GetTickField(benchmark, frequency, i, kTickFieldTime);
    if (time == kChartMissing || time == 0) return kChartMissing;
    if (!m_bDrawSecs) return timeAxis.TimeToX(time, FALSE);
    // The benchmark's tick numbers mean nothing on this axis, so its records are placed by time
    // among the ticks of the charted stock. A negative x means no place was found and is turned
    // into the marker that CalcStrip skips.
    const int x = indexAxis.TimeToIndexX(time);
    return x < 0 ? kChartMissing : x;
  };
  return CalcStrip(GetTickCount(benchmark, frequency) - 1, xOf, area, m_drawCache.Benchmark(number), out);
}
