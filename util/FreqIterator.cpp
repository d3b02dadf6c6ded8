#include "util/FreqIterator.h"

#include "ext/base/FrequencyUtility.h"

FreqIterator::FreqIterator(int32_t id) : m_id(id) {}

int FreqIterator::GetIndex() const { return CFrequencyUtility::GetPosition(m_id); }

int32_t FreqIterator::Next() {
  const int index = GetIndex();
  m_id = index + 1 < kFreqCount ? CFrequencyUtility::GetAt(index + 1) : kFreqEnd;
  return m_id;
}
