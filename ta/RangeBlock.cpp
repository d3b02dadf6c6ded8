/*
 * Finds the highest high and lowest low of every n-bar window in a block without rescanning each
 * window. Fill builds running extremes in both directions inside pieces of n bars, and Highest and
 * Lowest then combine two stored values per window. They answer for the block of the latest Fill
 * only.
 */
#include "ta/RangeBlock.h"

#include <algorithm>
#include <cfloat>
#include <limits>

#include "ta/TARoutines.h"

// A length below 1 becomes 1, since the piece loop in Fill advances by it and would otherwise not
// end.
CTARangeBlock::CTARangeBlock(int n) : m_n(std::max(n, 1)) {}

void CTARangeBlock::Fill(const TABarList& bars, int first, int count) {
  const int span = count + m_n - 1;
  // With n = 3, first = 10 and count = 4 the span is bars 8 to 13, in pieces 8-10 and 11-13. Bars
  // before 0 are tolerated, but the block's last bar must exist.
  const int from = first - m_n + 1;
  m_highFromStart.resize(static_cast<size_t>(span));
  m_highToEnd.resize(static_cast<size_t>(span));
  m_lowFromStart.resize(static_cast<size_t>(span));
  m_lowToEnd.resize(static_cast<size_t>(span));
  // A bar before the first or not present takes no part: it holds the values every price outdoes.
  constexpr double kNoHigh = -std::numeric_limits<double>::infinity();
  constexpr double kNoLow = std::numeric_limits<double>::infinity();
  for (int t = 0; t < span; ++t) {
    const int b = from + t;
    const bool counts = b >= 0 && IsBarPresent(bars[static_cast<size_t>(b)]);
    m_highToEnd[static_cast<size_t>(t)] = counts ? GetBasisPrice(bars[static_cast<size_t>(b)], BASIS_HIGH) : kNoHigh;
    m_lowToEnd[static_cast<size_t>(t)] = counts ? GetBasisPrice(bars[static_cast<size_t>(b)], BASIS_LOW) : kNoLow;
  }
  for (int start = 0; start < span; start += m_n) {
    const int end = std::min(start + m_n, span);
    // The ToEnd lists still hold the raw prices here, so the forward pass must finish before the
    // backward pass overwrites them.
    m_highFromStart[static_cast<size_t>(start)] = m_highToEnd[static_cast<size_t>(start)];
    m_lowFromStart[static_cast<size_t>(start)] = m_lowToEnd[static_cast<size_t>(start)];
    for (int t = start + 1; t < end; ++t) {
      const size_t k = static_cast<size_t>(t);
      m_highFromStart[k] = std::max(m_highFromStart[k - 1], m_highToEnd[k]);
      m_lowFromStart[k] = std::min(m_lowFromStart[k - 1], m_lowToEnd[k]);
    }
    for (int t = end - 2; t >= start; --t) {
      const size_t k = static_cast<size_t>(t);
      m_highToEnd[k] = std::max(m_highToEnd[k + 1], m_highToEnd[k]);
      m_lowToEnd[k] = std::min(m_lowToEnd[k + 1], m_lowToEnd[k]);
    }
  }
}

double CTARangeBlock::Highest(int j) const {
  // In the example of Fill, j = 1 is the window of bars 9 to 11: a = 1 covers bars 9-10 and b = 3
  // covers bar 11.
  const size_t a = static_cast<size_t>(j), b = static_cast<size_t>(j + m_n - 1);
  return std::max(DBL_MIN, std::max(m_highToEnd[a], m_highFromStart[b]));
}

double CTARangeBlock::Lowest(int j) const {
  const size_t a = static_cast<size_t>(j), b = static_cast<size_t>(j + m_n - 1);
  return std::min(DBL_MAX, std::min(m_lowToEnd[a], m_lowFromStart[b]));
}
