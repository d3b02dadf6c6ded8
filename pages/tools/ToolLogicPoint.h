#pragma once
// CToolLogicPoint: a point of a figure in chart terms, as a chart answers it for a pixel: the bar under the point
// (counted from the first visible bar), its date, time and time key, the price there, and four values of that
// bar the snapping keys move the price onto.

struct CToolLogicPoint {
  int nBarOffset = 0;
  double dPrice = 0.0;
  int nDate = 0;  // YYYYMMDD
  int nTime = 0;  // HHMMSS
  int nTimeKey = 0;
  int nBarValue1 = 0;
  int nBarValue2 = 0;
  int nBarValue3 = 0;
  int nBarValue4 = 0;
  bool operator==(const CToolLogicPoint&) const = default;
};
