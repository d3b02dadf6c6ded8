#pragma once
// The price and volume records of the bid/ask table: one record per price level of a side, kept in an array that
// knows how many of its records are in use and sorts them by price.

#include <cstdint>
#include <vector>

class CTickData {
 public:
  static constexpr std::int32_t kNoPrice = static_cast<std::int32_t>(0x80000000u);

  CTickData() = default;
  CTickData(std::int32_t price, std::int32_t volume) : m_price(price), m_volume(volume) {}
  void Reset() { *this = CTickData(); }
  void Set(std::int32_t price, std::int32_t volume) {
    m_price = price;
    m_volume = volume;
  }
  std::int32_t GetPrice() const { return m_price; }
  std::int32_t GetVolume() const { return m_volume; }
  bool operator==(const CTickData&) const = default;

 private:
  std::int32_t m_price = kNoPrice;
  std::int32_t m_volume = 0;
};

class CTickDataArray : public std::vector<CTickData> {
 public:
  // The index of the last record in use; -1 when none is. The count in use is one more.
  int GetLastIndex() const { return m_last; }
  void SetLastIndex(int last) { m_last = last; }
  int GetUsedCount() const { return m_last + 1; }
  // Appends every record of another array.
  void Append(const CTickDataArray& other) { insert(end(), other.begin(), other.end()); }
  // Adds n records of price 0 and volume 0.
  void Grow(int n);
  // Zeroes every record, or only those up to the last index (none while it is negative).
  void ZeroAll();
  void ZeroUsed();
  // Sorts the records up to the last index by price, smallest first.
  void SortUsedByPrice();

 private:
  int m_last = -1;
};
