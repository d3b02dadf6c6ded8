/*
 * Exchanges two bars field by field and stores extras by index.
 */
#include "ta/TABar.h"

#include <utility>

void CTABar::Swap(CTABar& other) noexcept {
  std::swap(m_date, other.m_date);
  std::swap(m_time, other.m_time);
  std::swap(m_open, other.m_open);
  std::swap(m_high, other.m_high);
  std::swap(m_low, other.m_low);
  std::swap(m_close, other.m_close);
  std::swap(m_volume, other.m_volume);
  m_extras.swap(other.m_extras);
}

void CTABar::SetExtra(double value, unsigned index) {
  if (index < m_extras.size()) {
    m_extras[index] = value;
    return;
  }
  // With 2 extras and index 4, resize makes 4 entries and push_back puts the value at 4.
  m_extras.resize(index, 0.0);
  m_extras.push_back(value);
}
