/*
 * Interpolates linearly between values and pixel rows in both directions, taking logarithms of the
 * range ends first on a log scale.
 */
#include "ta/kchart/KValueAxis.h"

#include <cmath>

#include "ta/TASubBase.h"

namespace {

double KLogOrZero(double v) { return v > 1 ? std::log(v) : 0.0; }

}  // namespace

int CKValueAxis::ValueToY(double value) const {
  if (!m_logScale) return CTASubBase::ValueToYLinear(value, m_top, m_bottom, m_maximum, m_minimum);
  return CTASubBase::ValueToYLinear(KLogOrZero(value), m_top, m_bottom, KLogOrZero(m_maximum), KLogOrZero(m_minimum));
}

double CKValueAxis::YToValue(int y) const {
  const double maximum = m_logScale ? KLogOrZero(m_maximum) : m_maximum;
  const double minimum = m_logScale ? KLogOrZero(m_minimum) : m_minimum;
  // With edges 0 and 100 and a range of 10 to 20, y 25 gives 75 * 10 / 100 + 10 = 17.5.
  const double value = (m_bottom - y) * (maximum - minimum) / (m_bottom - m_top) + minimum;
  return m_logScale ? std::exp(value) : value;
}
