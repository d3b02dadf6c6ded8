#pragma once
// The trading sessions of an intraday chart's time axis, in seconds since midnight, with the minutes the chart
// keeps open after the last close.

#include "tick/chartcalc/TickChartDataBase.h"

class CTickChartCalcTime : public CTickChartDataBase {
 public:
  // Up to three sessions; the first and second end without the extension when a third follows. Entries without a
  // session are 0. False without settings or symbol.
  bool GetSessions3(int start[3], int end[3]) const;
  // Up to two sessions; only the last ends with the extension. False without settings or symbol.
  bool GetSessions2(int start[2], int end[2]) const;
  // 10 minutes with benchmarks shown or for index-like and futures symbols, else 7.
  int GetCloseExtension() const;

 private:
  // The symbol's first `most` sessions with the extension on every end; the number read.
  int ReadSessions(int most, int start[], int end[]) const;
};
