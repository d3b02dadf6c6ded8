#pragma once
// The coordinate map of an intraday chart: trading time to x across the day's sessions with the breaks between
// them squeezed out, price to y with the reference price on its own row, volume to y, the way back, and the
// searches that find the tick drawn at a column. Pure functions of the six session fields and their arguments.

#include "platform/ui/Rect.h"

class CStockKey;

class CTickChartMap {
 public:
  virtual ~CTickChartMap() = default;

  // Sets sessions 1 and 2 and leaves session 3 as it was.
  void SetSessions(int start1, int start2, int end1, int end2);
  void SetSessions3(int start1, int start2, int start3, int end1, int end2, int end3);
  int GetStart(int i) const { return m_start[i]; }
  int GetEnd(int i) const { return m_end[i]; }

  // Time (seconds since midnight) to a column of the plotting rectangle; unset sessions answer its left edge.
  int TimeToX(const CRect& rect, int t) const;
  // The inverse over sessions 1 and 2, the starting guess of the searches.
  int XToTime(int x, const CRect& rect) const;

  // A price to a row, with the mapping CTickChartCalcPrice::GetPriceMapping gives.
  static int ValueToY(int v, const CRect& upper, const CRect& lower, int reference, int top, int bottom, bool single);
  static double ValueToYF(double v, const CRect& upper, const CRect& lower, double reference, double top,
                          double bottom, bool single);
  static double YToValueF(int y, const CRect& upper, const CRect& lower, double reference, double top, double bottom,
                          bool single);
  static int VolumeToY(double v, const CRect& rect, double max);
  static double YToVolume(int y, const CRect& rect, double max);

  // Searches over the symbol's tick series (frequency 1); each sets index to -1 first and answers whether a tick
  // was found. The tick drawn at column x (the nearer neighbour, the right one on a tie, when none is at x).
  bool FindTickAtX(const CStockKey* key, const CRect& rect, int x, int& index) const;
  // The tick at time t, else the last one before it.
  bool FindTickAtTime(const CStockKey* key, const CRect& rect, int x, int t, int& index) const;
  // The first tick, in time order, drawn at or right of column x.
  bool FindFirstTickFromX(const CStockKey* key, const CRect& rect, int x, int& index) const;

 private:
  struct Series;
  // The coarse step before every linear scan: narrows [lo, hi] around time t; whether it moved either end.
  static bool NarrowByTime(const Series& s, int t, int& lo, int& hi);
  // Narrows the series around column x's time, then scans either side: the ends of the ticks around column x.
  void ScanAroundX(const Series& s, const CRect& rect, int x, int& leftEnd, int& rightEnd) const;

  int m_start[3] = {-1, -1, -1};
  int m_end[3] = {-1, -1, -1};
};
