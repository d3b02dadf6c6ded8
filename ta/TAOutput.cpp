/*
 * Manages the storage of one bar's values, which sit inside the record while the capacity is
 * kInlineSlots and on the heap once it is larger. The capacity alone tells which union member is
 * in use, so the two must change together.
 */
#include "ta/TAOutput.h"

#include <algorithm>
#include <cstring>
#include <utility>

CTAOutput::CTAOutput(const CTAOutput& other) : m_date(other.m_date), m_time(other.m_time) {
  Assign(other.Data(), other.m_size);
}

CTAOutput::CTAOutput(CTAOutput&& other) noexcept
    : m_date(other.m_date), m_time(other.m_time), m_size(other.m_size), m_capacity(other.m_capacity) {
  if (other.OnHeap()) {
    m_storage.heap = other.m_storage.heap;
    // Back to inline, so that the source's destructor does not free the array this record now
    // owns.
    other.m_capacity = kInlineSlots;
  } else {
    std::copy(other.m_storage.values, other.m_storage.values + m_size, m_storage.values);
  }
  other.m_size = 0;
}

void CTAOutput::Swap(CTAOutput& other) noexcept {
  std::swap(m_date, other.m_date);
  std::swap(m_time, other.m_time);
  std::swap(m_size, other.m_size);
  std::swap(m_capacity, other.m_capacity);
  // Byte copies: the slots past the size hold no value yet, and the heap pointer travels the same way.
  unsigned char held[sizeof(Storage)];
  std::memcpy(held, &m_storage, sizeof(Storage));
  std::memcpy(&m_storage, &other.m_storage, sizeof(Storage));
  std::memcpy(&other.m_storage, held, sizeof(Storage));
}

void CTAOutput::Reserve(size_t count) {
  if (count <= m_capacity) return;
  // At least doubles, so repeated appends rarely reallocate: growing from 7 slots to 8 allocates
  // 14.
  const size_t capacity = std::max<size_t>(count, 2 * static_cast<size_t>(m_capacity));
  double* grown = new double[capacity];
  // Must precede the pointer assignment, which overwrites inline values in the union.
  std::copy(Data(), Data() + m_size, grown);
  if (OnHeap()) delete[] m_storage.heap;
  m_storage.heap = grown;
  m_capacity = static_cast<uint32_t>(capacity);
}

void CTAOutput::Grow(size_t count) {
  Reserve(count);
  std::fill(Data() + m_size, Data() + count, 0.0);
  m_size = static_cast<uint32_t>(count);
}

bool CTAOutput::operator==(const CTAOutput& other) const {
  if (m_date != other.m_date || m_time != other.m_time || m_size != other.m_size) return false;
  const double* a = Data();
  const double* b = other.Data();
  for (size_t i = 0; i < m_size; ++i) {
    // A NaN equals nothing, so a record holding one differs even from itself.
    if (!(a[i] == b[i])) return false;
  }
  return true;
}
