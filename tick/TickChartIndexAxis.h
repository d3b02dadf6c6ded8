#pragma once
// The tick-index axis of the intraday chart: ticks placed one bar width apart from a left edge, starting at the
// first shown tick, to x and back by the nearer bar, free of the window.

#include <span>

#include "platform/core/WinTypes.h"

class CTickChartIndexAxis {
 public:
  // startIndex: the first shown tick (-1 before the chart has one); count: the ticks the day holds; tickTimes:
  // the times of the shown ticks, in order.
  CTickChartIndexAxis(int left, int startIndex, int barWidth, int count, std::span<const UINT> tickTimes = {})
      : m_left(left), m_startIndex(startIndex), m_barWidth(barWidth), m_count(count), m_tickTimes(tickTimes) {}

  // Ticks from the first shown to the newest.
  int ShownCount() const;
  // x of the shown tick `offset` places after the first; a negative offset sits at the first.
  int OffsetToX(int offset) const;
  int IndexToX(int index) const { return OffsetToX(index - m_startIndex); }
  // The shown tick nearest an x (a tie goes right); -1 outside the shown ticks.
  int XToOffset(int x) const;
  int XToIndex(int x) const;
  // The first shown tick at or right of an x, held to the shown ticks; -1 when none is shown.
  int XToOffsetUp(int x) const;
  int XToIndexUp(int x) const;
  // x of the first shown tick at or after a time of the day; -1 when there is none.
  int TimeToIndexX(int time) const;

 private:
  int m_left;
  int m_startIndex;
  int m_barWidth;
  int m_count;
  std::span<const UINT> m_tickTimes;
};
