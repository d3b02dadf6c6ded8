#pragma once
// CTABar: one K-bar of a symbol at a frequency (or one entry of a product series), the input of every indicator.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ta/TAConstants.h"

class CTABar {
 public:
  CTABar() = default;
  CTABar(int32_t date, std::vector<double> extras) : m_date(date), m_extras(std::move(extras)) {}
  CTABar(int32_t date, int32_t time, int32_t open, int32_t high, int32_t low, int32_t close, double volume)
      : m_date(date), m_time(time), m_open(open), m_high(high), m_low(low), m_close(close), m_volume(volume) {}
  CTABar(int32_t date, int32_t time, int32_t open, int32_t high, int32_t low, int32_t close, double volume,
         std::vector<double> extras)
      : m_date(date), m_time(time), m_open(open), m_high(high), m_low(low), m_close(close), m_volume(volume),
        m_extras(std::move(extras)) {}
  CTABar(const CTABar&) = default;
  // Copy-then-swap: a copy that fails leaves this record as it was.
  CTABar& operator=(const CTABar& other) {
    CTABar copy(other);
    Swap(copy);
    return *this;
  }
  CTABar(CTABar&&) noexcept = default;
  CTABar& operator=(CTABar&&) noexcept = default;

  void Swap(CTABar& other) noexcept;

  int32_t GetDate() const { return m_date; }
  int32_t GetTime() const { return m_time; }
  int32_t GetOpen() const { return m_open; }
  int32_t GetHigh() const { return m_high; }
  int32_t GetLow() const { return m_low; }
  int32_t GetClose() const { return m_close; }
  double GetVolume() const { return m_volume; }
  // MISSING_VALUE past the end of the extras.
  double GetExtra(unsigned index) const { return index < m_extras.size() ? m_extras[index] : MISSING_VALUE; }
  size_t GetExtraCount() const { return m_extras.size(); }

  void SetDate(int32_t v) { m_date = v; }
  void SetTime(int32_t v) { m_time = v; }
  void SetOpen(int32_t v) { m_open = v; }
  void SetHigh(int32_t v) { m_high = v; }
  void SetLow(int32_t v) { m_low = v; }
  void SetClose(int32_t v) { m_close = v; }
  void SetVolume(double v) { m_volume = v; }
  // Grows the extras with 0.0 up to the index; the list never shrinks.
  void SetExtra(double value, unsigned index);

 private:
  int32_t m_date = 0;
  int32_t m_time = 0;
  int32_t m_open = 0;
  int32_t m_high = 0;
  int32_t m_low = 0;
  int32_t m_close = 0;
  double m_volume = 0.0;
  std::vector<double> m_extras;
};

using TABarList = std::vector<CTABar>;
