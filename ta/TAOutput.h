#pragma once
// CTAOutput: the values of one indicator for one bar; the lines first, the working values a ranged
// recalculation resumes from after them.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "ta/TAConstants.h"

class CTAOutput {
 public:
  // The values live inside the record up to this many slots (the oscillators use up to seven, the moving
  // averages and most others four), so a series of a million records costs no allocation per record; a record
  // grown past it (the volume lines' ten slots, channels of more than two bands) keeps its values on the heap.
  static constexpr unsigned kInlineSlots = 7;

  CTAOutput() noexcept {}
  CTAOutput(int32_t date, int32_t time, std::initializer_list<double> values) : m_date(date), m_time(time) {
    Assign(values.begin(), values.size());
  }
  CTAOutput(int32_t date, int32_t time, const std::vector<double>& values) : m_date(date), m_time(time) {
    Assign(values.data(), values.size());
  }
  CTAOutput(const CTAOutput& other);
  CTAOutput(CTAOutput&& other) noexcept;
  // Copy-then-swap: a copy that fails leaves this record as it was.
  CTAOutput& operator=(const CTAOutput& other) {
    CTAOutput copy(other);
    Swap(copy);
    return *this;
  }
  CTAOutput& operator=(CTAOutput&& other) noexcept {
    CTAOutput taken(static_cast<CTAOutput&&>(other));
    Swap(taken);
    return *this;
  }
  ~CTAOutput() {
    if (OnHeap()) delete[] m_storage.heap;
  }

  void Swap(CTAOutput& other) noexcept;

  int32_t GetDate() const { return m_date; }
  int32_t GetTime() const { return m_time; }
  void SetDate(int32_t v) { m_date = v; }
  void SetTime(int32_t v) { m_time = v; }
  // MISSING_VALUE past the end of the values.
  double GetValue(unsigned index) const { return index < m_size ? Data()[index] : MISSING_VALUE; }
  size_t GetValueCount() const { return m_size; }
  // Slots added by growing hold 0.0, not MISSING_VALUE.
  void SetValue(double value, unsigned index) {
    if (index >= m_size) {
      if (index == m_size && index < m_capacity) {
        ++m_size;  // the common growth: one slot on, within the room at hand
      } else {
        Grow(index + 1);
      }
    }
    Data()[index] = value;
  }
  void SetValues(const std::vector<double>& values) { Assign(values.data(), values.size()); }
  void SetValues(std::initializer_list<double> values) { Assign(values.begin(), values.size()); }
  void SetValues(const double* values, size_t count) { Assign(values, count); }
  std::vector<double> GetValues() const { return std::vector<double>(Data(), Data() + m_size); }

  // Exact comparison of date, time and every value.
  bool operator==(const CTAOutput& other) const;
  bool operator!=(const CTAOutput& other) const { return !(*this == other); }

 private:
  bool OnHeap() const { return m_capacity > kInlineSlots; }
  double* Data() { return OnHeap() ? m_storage.heap : m_storage.values; }
  const double* Data() const { return OnHeap() ? m_storage.heap : m_storage.values; }
  // Makes room for `count` values, keeping the first m_size of them.
  void Reserve(size_t count);
  // Appends 0.0 up to `count` values.
  void Grow(size_t count);
  void Assign(const double* values, size_t count) {
    if (count > m_capacity) Reserve(count);
    double* data = Data();
    for (size_t i = 0; i < count; ++i) data[i] = values[i];
    m_size = static_cast<uint32_t>(count);
  }

  int32_t m_date = 0;
  int32_t m_time = 0;
  uint32_t m_size = 0;
  uint32_t m_capacity = kInlineSlots;
  union Storage {
    double values[kInlineSlots];
    double* heap;
  } m_storage;
};

using TAOutputList = std::vector<CTAOutput>;
