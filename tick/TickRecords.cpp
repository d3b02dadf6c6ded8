#include "tick/TickRecords.h"

#include <algorithm>

void CTickDataArray::Grow(int n) {
  if (n > 0) insert(end(), static_cast<size_t>(n), CTickData(0, 0));
}

void CTickDataArray::ZeroAll() {
  for (CTickData& data : *this) data.Set(0, 0);
}

// The last index may lie beyond the records (it is set by the filler): only existing records are touched.
void CTickDataArray::ZeroUsed() {
  const size_t used = std::min(size(), static_cast<size_t>(std::max(m_last + 1, 0)));
  for (size_t i = 0; i < used; ++i) (*this)[i].Set(0, 0);
}

void CTickDataArray::SortUsedByPrice() {
  const size_t used = std::min(size(), static_cast<size_t>(std::max(m_last + 1, 0)));
  std::sort(begin(), begin() + static_cast<std::ptrdiff_t>(used),
            [](const CTickData& a, const CTickData& b) { return a.GetPrice() < b.GetPrice(); });
}
