#pragma once
// Walks the chart frequencies in the order menus and toolbars show them, which is not the order of their ids.

#include <cstdint>

// Frequency ids run 1 to 22; kFreqEnd stands for the position past the last one.
constexpr int32_t kFreqEnd = 23;
constexpr int kFreqCount = 22;

class FreqIterator {
 public:
  explicit FreqIterator(int32_t id);
  // Moves to the frequency shown after the current one and returns its id; kFreqEnd after the last one or
  // when the current id is no frequency.
  int32_t Next();
  bool operator!=(const FreqIterator& other) const { return m_id != other.m_id; }
  bool operator==(const FreqIterator& other) const { return m_id == other.m_id; }
  const FreqIterator& Get() const { return *this; }
  int32_t GetId() const { return m_id; }
  // The display position of the current frequency; kFreqCount when it is no frequency.
  int GetIndex() const;

 private:
  int32_t m_id;
};
