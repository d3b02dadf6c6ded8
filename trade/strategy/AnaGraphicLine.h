#pragma once
// One curve of the strategy analysis: the profit or loss and the five greeks of a leg (or of the whole
// strategy) at every price of the calculated range, with the pixel each point was last drawn at per series so
// that the payoff graph's tip finds the point under the cursor.

#include <array>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"

// The series the analysis shows: 0 the profit or loss, 1 to 5 the greeks.
constexpr int kAnaSeriesProfit = 0;
constexpr int kAnaGreekCount = 5;
constexpr int kAnaSeriesCount = 1 + kAnaGreekCount;

struct AnaPoint {
  int index = 0;
  int price = 0;
  double profit = 0;
  std::array<double, kAnaGreekCount> greeks{};
  // Where the painter drew the point, per series.
  std::array<CPoint, kAnaSeriesCount> pos{};

  double Value(int series) const { return series == kAnaSeriesProfit ? profit : greeks[series - 1]; }
};

class CAnaGraphicLine {
 public:
  CAnaGraphicLine(int width, COLORREF colour) : m_width(width), m_colour(colour) {}
  int GetWidth() const { return m_width; }
  COLORREF GetColour() const { return m_colour; }
  std::vector<AnaPoint>& Points() { return m_points; }
  const std::vector<AnaPoint>& Points() const { return m_points; }

 private:
  int m_width;
  COLORREF m_colour;
  std::vector<AnaPoint> m_points;
};
