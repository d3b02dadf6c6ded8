#include "util/FreqIterator.h"

#include <array>
#include <cstddef>

namespace {

// Tick and minute frequencies first, then the day-based ones, each kind's added sizes next to its own.
constexpr std::array<int32_t, kFreqCount> kOrder = {1, 2, 18, 3, 4, 5, 17, 6, 19, 7, 20,
                                                    21, 22, 8, 9, 10, 11, 12, 13, 14, 15, 16};

}  // namespace

FreqIterator::FreqIterator(int32_t id) : m_id(id) {}

int FreqIterator::GetIndex() const {
  for (int i = 0; i < kFreqCount; ++i)
    if (kOrder[static_cast<size_t>(i)] == m_id) return i;
  return kFreqCount;
}

int32_t FreqIterator::Next() {
  const int index = GetIndex();
  m_id = index + 1 < kFreqCount ? kOrder[static_cast<size_t>(index + 1)] : kFreqEnd;
  return m_id;
}
