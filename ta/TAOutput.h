#pragma once
// CTAOutput: the values of one indicator for one bar; the lines first, the working values a ranged
// recalculation resumes from after them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ta/TAConstants.h"

class CTAOutput {
 public:
  CTAOutput() = default;
  CTAOutput(int32_t date, int32_t time, std::vector<double> values)
      : m_date(date), m_time(time), m_values(std::move(values)) {}
  CTAOutput(const CTAOutput&) = default;
  CTAOutput& operator=(const CTAOutput& other) {
    CTAOutput copy(other);
    Swap(copy);
    return *this;
  }
  CTAOutput(CTAOutput&&) noexcept = default;
  CTAOutput& operator=(CTAOutput&&) noexcept = default;

  void Swap(CTAOutput& other) noexcept;

  int32_t GetDate() const { return m_date; }
  int32_t GetTime() const { return m_time; }
  void SetDate(int32_t v) { m_date = v; }
  void SetTime(int32_t v) { m_time = v; }
  // MISSING_VALUE past the end of the values.
  double GetValue(unsigned index) const { return index < m_values.size() ? m_values[index] : MISSING_VALUE; }
  size_t GetValueCount() const { return m_values.size(); }
  // Slots added by growing hold 0.0, not MISSING_VALUE.
  void SetValue(double value, unsigned index) {
    if (index >= m_values.size()) m_values.resize(index + 1, 0.0);
    m_values[index] = value;
  }
  void SetValues(const std::vector<double>& values) { m_values = values; }
  const std::vector<double>& GetValues() const { return m_values; }

  // Exact comparison of date, time and every value.
  bool operator==(const CTAOutput& other) const;
  bool operator!=(const CTAOutput& other) const { return !(*this == other); }

 private:
  int32_t m_date = 0;
  int32_t m_time = 0;
  std::vector<double> m_values;
};

using TAOutputList = std::vector<CTAOutput>;
