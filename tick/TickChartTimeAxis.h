#pragma once
// The time axis of the intraday chart: times of the day (seconds) to x over the day's trading sessions laid end to
// end between a left and a right edge (right exclusive), and back, free of the window. Sessions may run past
// midnight; sessions of no length take no room.

#include <span>

#include "platform/core/WinTypes.h"

class CTickChartTimeAxis {
 public:
  // starts and ends: the sessions in the order of the trading day (the shorter list decides how many count);
  // firstMinute: the time of the day's first minute record, 0 before there is one, which decides where a time
  // between two sessions lies.
  CTickChartTimeAxis(int left, int right, std::span<const UINT> starts, std::span<const UINT> ends, int firstMinute);

  // x of a time. A time before the first session maps to the left edge, one after the last to the right edge, or
  // to the left edge when beyondIsLeft (one session only); a time between two sessions to the start of the later
  // one once the day's data reached it, else to the end of the first.
  int TimeToX(int time, BOOL beyondIsLeft) const;
  // The time an x stands for; the edges give the first start and the last counted end.
  int XToTime(int x) const;
  // The session a time falls in; after the last end, the last session; -1 outside every session.
  int FindSession(int time) const;

 private:
  int m_left;
  int m_right;
  std::span<const UINT> m_starts;
  std::span<const UINT> m_ends;
  int m_firstMinute;
};
