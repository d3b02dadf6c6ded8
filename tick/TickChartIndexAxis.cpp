/*
 * Converts between pixel columns and positions in the shown run of ticks, which starts at
 * m_startIndex and ends at the newest tick. ShownCount bounds the searches, and -1 passes through
 * as the no-tick answer from the offset methods to the index methods.
 */
#include "tick/TickChartIndexAxis.h"

#include <algorithm>

int CTickChartIndexAxis::ShownCount() const {
  if (m_startIndex < 0) return 0;
  return std::max(m_count - m_startIndex, 0);
}

int CTickChartIndexAxis::OffsetToX(int offset) const {
  if (offset < 0) return m_left + 1;
  return m_left + offset * m_barWidth + 1;
}

int CTickChartIndexAxis::XToOffset(int x) const {
  const int shown = ShownCount();
  if (shown <= 0 || x < OffsetToX(0) || x > OffsetToX(shown - 1)) return -1;
  const int bar = std::max(m_barWidth, 1);
  const int rest = (x - m_left - 1) % bar;
  int offset = (x - m_left - 1) / bar;
  if (rest != 0 && rest * 2 >= bar) ++offset;  // the nearer bar; a tie goes right
  return std::clamp(offset, 0, shown - 1);
}

int CTickChartIndexAxis::XToIndex(int x) const {
  const int offset = XToOffset(x);
  if (offset < 0) return -1;
  return std::clamp(m_startIndex + offset, 0, std::max(m_count - 1, 0));
}

int CTickChartIndexAxis::XToOffsetUp(int x) const {
  const int shown = ShownCount();
  if (shown <= 0) return -1;
  if (x <= OffsetToX(0)) return 0;
  if (x >= OffsetToX(shown - 1)) return shown - 1;
  const int bar = std::max(m_barWidth, 1);
  // Rounds up to the next bar: with left 0 and width 4, x 6 gives (5 + 3) / 4 = 2, the tick at x
  // 9, as tick 1 at x 5 already lies left of it.
  return (x - m_left - 1 + bar - 1) / bar;
}

int CTickChartIndexAxis::XToIndexUp(int x) const {
  const int offset = XToOffsetUp(x);
  return offset < 0 ? -1 : m_startIndex + offset;
}

int CTickChartIndexAxis::TimeToIndexX(int time) const {
  for (size_t i = 0; i < m_tickTimes.size(); ++i) {
    if (static_cast<int>(m_tickTimes[i]) >= time) return OffsetToX(static_cast<int>(i));
  }
  return -1;
}
