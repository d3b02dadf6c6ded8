#pragma once
// The value axis of a K-line chart area: values of [minimum, maximum] to y between a top and a bottom edge and
// back, linear or on the natural logarithms of the values (values up to 1 count as 0 there), free of the chart
// object.

class CKValueAxis {
 public:
  CKValueAxis(int top, int bottom, double maximum, double minimum, bool logScale)
      : m_top(top), m_bottom(bottom), m_maximum(maximum), m_minimum(minimum), m_logScale(logScale) {}

  // y of a value, rounded to the nearest pixel; not held to the area.
  int ValueToY(double value) const;
  // The value a y stands for; not held to the range.
  double YToValue(int y) const;

 private:
  int m_top;
  int m_bottom;
  double m_maximum;
  double m_minimum;
  bool m_logScale;
};
