/*
 * Turns times, prices and volumes into pixels and back by linear scaling, and uses the time
 * mapping to look up ticks. The session fields are the only state and must be set first: until
 * then TimeToX answers the left edge for any time. A search wraps the key in a Series, settles
 * columns outside the drawn ticks, narrows the index range coarsely by time and then walks it tick
 * by tick. The narrowing only chooses where the walks start; the walks decide by exact column or
 * time.
 */
#include "tick/chartcalc/TickChartMap.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "tick/chartcalc/ChartCalcConstants.h"

using namespace chartcalc;

namespace {

constexpr int kUnset = -1;

// One linear scale from bottom (last row) to top (first row) of a rectangle; a flat range answers the last row.
int LinearY(int64_t v, const CRect& r, int64_t top, int64_t bottom) {
  const int last = r.bottom - 1;
  if (top == bottom) return last;
  // Rows grow downwards, so the offset is taken from the last row, in 64 bits to keep the product
  // from overflowing an int. In a rectangle with top 0 and bottom 101, a scale from 100 to 200
  // puts 150 at 100 - 100 * 50 / 100 = row 50.
  const int64_t y = last - static_cast<int64_t>(last - r.top) * (v - bottom) / (top - bottom);
  return static_cast<int>(std::clamp<int64_t>(y, r.top, last));
}

double LinearYF(double v, const CRect& r, double top, double bottom) {
  const double last = r.bottom - 1;
  if (top == bottom) return last;
  return std::clamp(last - (last - r.top) * (v - bottom) / (top - bottom), static_cast<double>(r.top), last);
}

double LinearValue(int y, const CRect& r, double top, double bottom) {
  const int rows = r.bottom - r.top - 1;
  // A rectangle of one row or none has no scale to invert, and its row count cannot be a divisor.
  if (rows <= 0) return bottom;
  return bottom + static_cast<double>(r.bottom - 1 - y) * (top - bottom) / rows;
}

}  // namespace

// The tick series the searches read: a tick counts when its time is neither 0 nor missing and its price is set.
struct CTickChartMap::Series {
  const CStockKey* key;
  int n;
  int first = 0;
  // The key is read at once, so callers check it for null first. When no tick counts, first stays
  // 0.
  explicit Series(const CStockKey* k) : key(k), n(k->GetTickCurrentIndex(kFreqTicks)) {
    for (int i = 0; i < n; ++i) {
      if (IsValid(i)) {
        first = i;
        return;
      }
    }
  }
  int Time(int i) const { return key->GetTickField(kFreqTicks, i, kTickFieldTime); }
  // Narrowing needs only a time; the walks use IsValid, which asks for a price as well.
  bool HasTime(int i) const { return !IsMissingOrZero(Time(i)); }
  bool IsValid(int i) const { return HasTime(i) && !IsMissingOrZero(key->GetTickField(kFreqTicks, i, kFieldLast)); }
};

void CTickChartMap::SetSessions(int start1, int start2, int end1, int end2) {
  m_start[0] = start1;
  m_start[1] = start2;
  m_end[0] = end1;
  m_end[1] = end2;
}

void CTickChartMap::SetSessions3(int start1, int start2, int start3, int end1, int end2, int end3) {
  SetSessions(start1, start2, end1, end2);
  m_start[2] = start3;
  m_end[2] = end3;
}

int CTickChartMap::TimeToX(const CRect& rect, int t) const {
  const int s1 = m_start[0], s2 = m_start[1], s3 = m_start[2];
  const int e1 = m_end[0], e2 = m_end[1], e3 = m_end[2];
  if (s1 == kUnset || e1 == kUnset) return rect.left;
  const int64_t len1 = e1 - s1, len2 = e2 - s2, len3 = e3 - s3;
  const bool oneSession = s2 == 0 && e2 == 0;
  // A third session left at -1, -1 does not pass this test, but its length is 0 and so the total
  // is unaffected.
  const bool twoSessions = s3 == 0 && e3 == 0;
  const int64_t total = oneSession ? len1 : twoSessions ? len1 + len2 : len1 + len2 + len3;
  if (total <= 0) return rect.left;

  int64_t c = 0;
  bool inside = true;
  if (oneSession) {
    // The positive total checked above guarantees s1 < e1, as std::clamp requires. Times outside
    // the session go to the first or last column.
    c = std::clamp(t, s1, e1) - s1;
  } else if (t >= s1 && t <= e1) {
    c = t - s1;
  } else if (t >= s2 && t <= e2) {
    c = len1 + t - s2;
  } else if (!twoSessions && t >= s3 && t <= e3) {
    c = len1 + len2 + t - s3;
  } else {
    inside = false;
  }
  if (!inside) {
    if (s1 < s2) {
      c = t < s1 ? 0 : len1;  // pinned to the end of session 1
    } else if (e1 == kDaySeconds && s2 == 0) {
      // A night session across midnight: the day between its parts lies before the chart.
      if (t > e2 && t < s1) return rect.left;
      // Here e1 equals kDaySeconds, so this is len1 + len2, the right edge.
      c = len2 + kDaySeconds - s1;
    } else {
      c = t > e1 ? len1 : len1 + len2;
    }
  }
  // The last second lands on right - 1. With sessions 34200-43200 and 46800-57600 the total is
  // 19800; in a rectangle from 0 to 199, time 46900 has c = 9000 + 100 and gives 198 * 9100 /
  // 19800 = column 91. A time in the break, such as 45000, has c = 9000 and gives column 90.
  return static_cast<int>(rect.left + (rect.right - 1 - rect.left) * c / total);
}

int CTickChartMap::XToTime(int x, const CRect& rect) const {
  const int s1 = m_start[0], s2 = m_start[1], e1 = m_end[0], e2 = m_end[1];
  const bool hasSecond = !(s2 == 0 && e2 == 0);
  if (x <= rect.left) return s1;
  if (x >= rect.right - 1) return hasSecond ? e2 : e1;
  const double len1 = e1 - s1;
  const double len2 = hasSecond ? e2 - s2 : 0;
  // The two edge returns above leave x strictly inside, so the width is at least 2.
  const int width = rect.right - 1 - rect.left;
  const int a = static_cast<int>((x - rect.left) * (len1 + len2) / width);
  // The joint between the sessions counts as the end of session 1. With the sessions 34200-43200
  // and 46800-57600 over 0 to 199, column 91 gives a = 9100, past len1 by 100, hence 46900.
  return a <= len1 ? s1 + a : s2 + a - static_cast<int>(len1);
}

int CTickChartMap::ValueToY(int v, const CRect& upper, const CRect& lower, int reference, int top, int bottom,
                            bool single) {
  if (top == bottom) return upper.top;
  if (single) return LinearY(v, upper, top, bottom);
  // Values from the reference up use the upper rectangle, with the reference on its last row;
  // lower values use the lower one, with the reference at its top.
  if (v >= reference) return LinearY(top == reference ? std::min(v, top) : v, upper, top, reference);
  return LinearY(bottom == reference ? std::max(v, bottom) : v, lower, reference, bottom);
}

double CTickChartMap::ValueToYF(double v, const CRect& upper, const CRect& lower, double reference, double top,
                                double bottom, bool single) {
  if (top == bottom) return upper.top;
  if (single) return LinearYF(v, upper, top, bottom);
  // The bounds are ordered first because std::clamp needs them so, even when top is below bottom.
  v = std::clamp(v, std::min(bottom, top), std::max(bottom, top));
  if (v >= reference) return LinearYF(v, upper, top, reference);
  return LinearYF(v, lower, reference, bottom);
}

double CTickChartMap::YToValueF(int y, const CRect& upper, const CRect& lower, double reference, double top,
                                double bottom, bool single) {
  if (top == bottom) return top;
  if (single) return LinearValue(std::clamp(y, upper.top, upper.bottom - 1), upper, top, bottom);
  if (y <= upper.bottom - 1) return LinearValue(std::max(y, upper.top), upper, top, reference);
  return LinearValue(std::min(y, lower.bottom), lower, reference, bottom);
}

int CTickChartMap::VolumeToY(double v, const CRect& rect, double max) {
  const int last = rect.bottom - 1;
  // No largest volume yet (a chart without trades): every volume sits on the bottom row.
  if (!(max > 0)) return last;
  // A volume far above the scale's largest would not fit an int: the height is bounded in floating point before it
  // becomes pixels, between the bottom row (no or a negative volume) and the top.
  const double rows = static_cast<double>(last - rect.top);
  const double height = rows * v / max;
  if (!(height < rows)) return rect.top;
  if (height <= 0) return last;
  return last - static_cast<int>(height);
}

double CTickChartMap::YToVolume(int y, const CRect& rect, double max) {
  const int rows = rect.bottom - 1 - rect.top;
  if (rows <= 0 || max == 0) return 0;
  const double v = static_cast<double>(rect.bottom - 1 - y) * max / rows;
  // Rows below the rectangle answer 0; rows above it are not limited and answer more than max.
  return v < 0 ? 0 : v;
}

// ---- Searches -----------------------------------------------------------------------------------------------

bool CTickChartMap::NarrowByTime(const Series& s, int t, int& lo, int& hi) {
  bool movedAny = false;
  bool moved = true;
  // Relies on times rising with the index. lo moves only to ticks before t and hi only to ticks
  // after it, so ticks at t stay within the range. A pass that moves neither end stops the loop.
  while (moved && hi - lo > kNarrowMin) {
    moved = false;
    const int diff = hi - lo;
    const int stride = diff >= kNarrowWide ? (diff + 1) / kNarrowMin
                       : diff < kNarrowShort ? kNarrowFixedStride
                                              : (diff + 1) / kNarrowFixedStride;
    for (int k = 0; k < (hi - lo + 1) / stride + 1; ++k) {
      // The offset counts from lo as already moved, so steps lengthen within a pass: in a long
      // range with lo 0 and stride 10, the probes are 0, 10, 30, 60 while each lies before t.
      const int probe = std::min(lo + k * stride, hi);
      if (!s.HasTime(probe)) continue;
      const int time = s.Time(probe);
      // The first probe is lo itself; counting it as a move would keep the loop running for ever.
      if (time < t && probe != lo) {
        lo = probe;
        moved = true;
      } else if (time > t) {
        if (probe != hi) moved = true;
        hi = probe;
        break;
      }
    }
    movedAny = movedAny || moved;
  }
  return movedAny;
}

void CTickChartMap::ScanAroundX(const Series& s, const CRect& rect, int x, int& leftEnd, int& rightEnd) const {
  int lo = s.first, hi = s.n - 1;
  // The time is only a guess, as XToTime rounds and leaves out session 3; the walks below compare
  // real columns.
  NarrowByTime(s, XToTime(x, rect), lo, hi);
  rightEnd = -1;
  int atX = -1;
  for (int i = hi; i < s.n; ++i) {
    if (!s.IsValid(i)) continue;
    const int c = TimeToX(rect, s.Time(i));
    if (c > x) {
      rightEnd = i;
      break;
    }
    if (c == x) atX = i;
  }
  // With no tick right of x, the last one seen at x closes the range, else the end of the series.
  if (rightEnd < 0) rightEnd = atX >= 0 ? atX : s.n - 1;
  leftEnd = -1;
  atX = -1;
  for (int i = lo; i >= s.first; --i) {
    if (!s.IsValid(i)) continue;
    const int c = TimeToX(rect, s.Time(i));
    if (c < x) {
      leftEnd = i;
      break;
    }
    if (c == x) atX = i;
  }
  if (leftEnd < 0) leftEnd = atX >= 0 ? atX : s.first;
}

bool CTickChartMap::FindTickAtX(const CStockKey* key, const CRect& rect, int x, int& index) const {
  index = -1;
  if (key == nullptr) return false;
  const Series s(key);
  if (s.n <= 0) return false;
  // Nothing is drawn right of the last tick, so there is no match, whereas a column left of the
  // first tick answers the first.
  if (x > TimeToX(rect, s.Time(s.n - 1))) return false;
  if (x < TimeToX(rect, s.Time(s.first))) {
    index = s.first;
    return true;
  }
  int leftEnd = 0, rightEnd = 0;
  ScanAroundX(s, rect, x, leftEnd, rightEnd);
  int right = -1;  // the nearest tick right of x the walk has passed
  // Walking from the right makes the latest of several ticks sharing column x the answer.
  for (int i = rightEnd; i >= leftEnd; --i) {
    if (!s.IsValid(i)) continue;
    const int c = TimeToX(rect, s.Time(i));
    if (c == -1) return false;
    if (c == x) {
      index = i;
      return true;
    }
    if (c > x) {
      right = i;
      continue;
    }
    if (right < 0) {
      index = i;
    } else {
      const int rightColumn = TimeToX(rect, s.Time(right));
      // For x = 50 with neighbours at 48 and 53 the left one wins, 2 against 3; at 48 and 52 the
      // tie goes right.
      index = (x - c) < (rightColumn - x) ? i : right;
    }
    return true;
  }
  if (right < 0) return false;
  index = right;
  return true;
}

bool CTickChartMap::FindFirstTickFromX(const CStockKey* key, const CRect& rect, int x, int& index) const {
  index = -1;
  if (key == nullptr) return false;
  const Series s(key);
  if (s.n <= 0) return false;
  // Unlike FindTickAtX, a column past the last tick answers that tick.
  if (x > TimeToX(rect, s.Time(s.n - 1))) {
    index = s.n - 1;
    return true;
  }
  if (x < TimeToX(rect, s.Time(s.first))) {
    index = s.first;
    return true;
  }
  int leftEnd = 0, rightEnd = 0;
  ScanAroundX(s, rect, x, leftEnd, rightEnd);
  for (int i = leftEnd; i <= rightEnd; ++i) {
    if (s.IsValid(i) && TimeToX(rect, s.Time(i)) >= x) {
      index = i;
      return true;
    }
  }
  return false;
}

bool CTickChartMap::FindTickAtTime(const CStockKey* key, const CRect& rect, int x, int t, int& index) const {
  index = -1;
  if (key == nullptr) return false;
  const Series s(key);
  if (s.n <= 0) return false;
  const int last = s.n - 1;
  if (TimeToX(rect, s.Time(last)) < x && s.Time(last) <= t) {
    index = last;
    return true;
  }
  if (x < TimeToX(rect, s.Time(s.first))) return false;
  // Before the sessions are set, each column is the left edge and the test above cannot tell early
  // times, so the times are compared directly.
  if (m_start[1] == kUnset && m_end[1] == kUnset && t < s.Time(s.first)) return false;
  int lo = s.first, hi = last;
  NarrowByTime(s, t, lo, hi);
  int rightEnd = last;
  for (int i = hi; i < s.n; ++i) {
    if (!s.IsValid(i)) continue;
    if (s.Time(i) == t) {
      index = i;
      return true;
    }
    if (s.Time(i) > t) {
      rightEnd = i;
      break;
    }
  }
  int leftEnd = s.first;
  for (int i = lo; i >= s.first; --i) {
    if (!s.IsValid(i)) continue;
    if (s.Time(i) == t) {
      index = i;
      return true;
    }
    if (s.Time(i) < t) {
      leftEnd = i;
      break;
    }
  }
  // With ticks at 100, 160 and 220 and t = 200, previous reaches the tick at 160, and the one at
  // 220 ends the walk and returns it.
  int previous = -1;
  for (int i = leftEnd; i <= rightEnd; ++i) {
    if (!s.IsValid(i)) continue;
    const int time = s.Time(i);
    if (time == t) {
      index = i;
      return true;
    }
    if (time > t) {
      if (previous < 0) return false;
      index = previous;
      return true;
    }
    previous = i;
  }
  // No tick in the range was later than t, so the right end is the answer if its own time does not
  // exceed t.
  if (s.Time(rightEnd) < 0 || s.Time(rightEnd) > t) return false;
  index = rightEnd;
  return true;
}
