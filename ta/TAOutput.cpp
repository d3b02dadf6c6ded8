#include "ta/TAOutput.h"

#include <utility>

void CTAOutput::Swap(CTAOutput& other) noexcept {
  std::swap(m_date, other.m_date);
  std::swap(m_time, other.m_time);
  m_values.swap(other.m_values);
}

bool CTAOutput::operator==(const CTAOutput& other) const {
  if (m_date != other.m_date || m_time != other.m_time || m_values.size() != other.m_values.size()) return false;
  for (size_t i = 0; i < m_values.size(); ++i) {
    if (!(m_values[i] == other.m_values[i])) return false;
  }
  return true;
}
