/*
 * Maps linearly between values and pixel rows, with the maximum on m_top and the minimum on
 * m_bottom - 1.
 */
#include "tick/TickChartValueAxis.h"

#include <algorithm>

int CTickChartValueAxis::ValueToY(double value) const {
  if (m_maximum == m_minimum) return m_top;
  const int lowest = m_bottom - 1;
  const int y = static_cast<int>(lowest - (value - m_minimum) * (lowest - m_top) / (m_maximum - m_minimum));
  // The inner max keeps the bounds of clamp in order when the area is empty.
  return std::clamp(y, m_top, std::max(m_top, lowest));
}

double CTickChartValueAxis::YToValue(int y) const {
  const int base = m_bottom - 1;
  if (m_maximum == m_minimum || base == m_top) return m_minimum;
  return (base - y) * (m_maximum - m_minimum) / (base - m_top) + m_minimum;
}
