#include "tick/TickChartTimeAxis.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

constexpr int kSecondsPerDay = 86400;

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

}  // namespace

CTickChartTimeAxis::CTickChartTimeAxis(int left, int right, std::span<const UINT> starts, std::span<const UINT> ends,
                                       int firstMinute)
    : m_left(left), m_right(right), m_firstMinute(firstMinute) {
  const size_t n = std::min(starts.size(), ends.size());
  m_starts = starts.first(n);
  m_ends = ends.first(n);
}

int CTickChartTimeAxis::TimeToX(int time, BOOL beyondIsLeft) const {
  const int sessions = static_cast<int>(m_starts.size());
  if (sessions == 0 || m_starts[0] == 0 || m_ends[0] == 0) return m_left;
  std::vector<int> lengths(static_cast<size_t>(sessions));
  int64_t total = 0;
  for (int i = 0; i < sessions; ++i) {
    // Sessions of no length take no room.
    lengths[static_cast<size_t>(i)] = m_starts[i] == m_ends[i] ? 0 : SessionLength(m_starts[i], m_ends[i]);
    total += lengths[static_cast<size_t>(i)];
  }
  if (total <= 0) return m_left;
  int64_t d = 0;
  if (sessions == 1) {
    const int start = static_cast<int>(m_starts[0]);
    const int end = static_cast<int>(m_ends[0]);
    if (beyondIsLeft && time > end && end >= start) {
      d = 0;
    } else {
      const int inside = OffsetInSession(time, m_starts[0], m_ends[0]);
      d = inside >= 0 ? inside : (time < start ? 0 : lengths[0]);
    }
  } else {
    // Several sessions are walked in the order of the trading day, which starts with the first session: a
    // night session's part after midnight comes after its part before it, and a time between two sessions (or
    // after the last) has a place in that order too.
    const int dayStart = static_cast<int>(m_starts[0]);
    auto position = [dayStart](int t) { return t >= dayStart ? t - dayStart : t + kSecondsPerDay - dayStart; };
    const int p = position(time);
    int64_t before = 0;
    bool placed = false;
    for (int i = 0; i < sessions && !placed; ++i) {
      const int length = lengths[static_cast<size_t>(i)];
      const int from = position(static_cast<int>(m_starts[i]));
      if (length > 0 && p >= from && p <= from + length) {
        d = before + (p - from);
        placed = true;
      } else if (i > 0 && p < from) {
        // In the gap before session i: its start once the day's data reached that time, else the end of the
        // first session.
        d = m_firstMinute != 0 && p >= position(m_firstMinute) ? before : lengths[0];
        placed = true;
      }
      before += length;
    }
    if (!placed) d = 0;  // after the last session, before the first
  }
  d = std::clamp<int64_t>(d, 0, total);
  const int64_t x = m_left + (static_cast<int64_t>(m_right) - 1 - m_left) * d / total;
  return static_cast<int>(std::min<int64_t>(x, m_right - 1));
}

int CTickChartTimeAxis::XToTime(int x) const {
  const int sessions = static_cast<int>(m_starts.size());
  if (sessions == 0) return 0;
  if (x <= m_left) return static_cast<int>(m_starts[0]);
  int lastCounted = 0;
  int64_t total = 0;
  for (int i = 0; i < sessions; ++i) {
    if (m_starts[i] == m_ends[i]) continue;
    total += SessionLength(m_starts[i], m_ends[i]);
    lastCounted = i;
  }
  if (x >= m_right - 1 || total <= 0 || m_right - m_left - 1 <= 0) return static_cast<int>(m_ends[lastCounted]);
  int64_t offset = static_cast<int64_t>(x - m_left) * total / (m_right - m_left - 1);
  for (int i = 0; i < sessions; ++i) {
    if (m_starts[i] == m_ends[i]) continue;
    const int length = SessionLength(m_starts[i], m_ends[i]);
    if (offset <= length) return static_cast<int>((m_starts[i] + offset) % kSecondsPerDay);
    offset -= length;
  }
  return static_cast<int>(m_ends[lastCounted]);
}

int CTickChartTimeAxis::FindSession(int time) const {
  const int sessions = static_cast<int>(m_starts.size());
  if (sessions == 0) return -1;
  const int lastEnd = static_cast<int>(m_ends[sessions - 1]);
  for (int i = 0; i < sessions; ++i) {
    if (time < static_cast<int>(m_starts[i]) || time > static_cast<int>(m_ends[i])) continue;
    return i != 0 && time > lastEnd ? sessions - 1 : i;
  }
  return time > lastEnd ? sessions - 1 : -1;
}
