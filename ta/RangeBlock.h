#pragma once
// The highest high and the lowest low of the present bars in the window of the last n bars ending at each bar of
// a block of bars: the values GetHighest and GetLowest give for each window, at a constant cost per bar and with
// no branch that depends on the prices.

#include <vector>

#include "ta/TABar.h"

class CTARangeBlock {
 public:
  explicit CTARangeBlock(int n);
  // Works out the windows ending at bars first to first + count - 1.
  void Fill(const TABarList& bars, int first, int count);
  // Of the window ending at bar first + j; as GetHighest, never below DBL_MIN (an empty window's value).
  double Highest(int j) const;
  // Of the window ending at bar first + j; as GetLowest, DBL_MAX for an empty window.
  double Lowest(int j) const;

 private:
  // The span of the block's windows (the n - 1 bars before the block, then the block) is cut into pieces of n
  // bars from its start. A window covers the end of one piece and the start of the next (or one whole piece), so
  // its extreme is the larger (smaller) of the piece's running extreme towards its end and the next piece's
  // running extreme from its start.
  int m_n;
  std::vector<double> m_highFromStart, m_highToEnd, m_lowFromStart, m_lowToEnd;
};
