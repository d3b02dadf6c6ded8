#pragma once
// The value axis of the intraday chart's indicator area: values of the indicator scale [minimum, maximum] to y
// between a top and a bottom edge (bottom exclusive) and back, free of the window.

class CTickChartValueAxis {
 public:
  CTickChartValueAxis(int top, int bottom, double minimum, double maximum)
      : m_top(top), m_bottom(bottom), m_minimum(minimum), m_maximum(maximum) {}

  // y of a value, truncated and held inside the area; a flat scale puts every value at the top.
  int ValueToY(double value) const;
  // The value a y stands for, not held to the scale; a flat scale (or an area one pixel high) gives its minimum.
  double YToValue(int y) const;

 private:
  int m_top;
  int m_bottom;
  double m_minimum;
  double m_maximum;
};
