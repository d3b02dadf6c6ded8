#pragma once
// Base of the sub-entries an order entry of the caller's result cache owns: one action or sub-order of that
// order, a record of texts numbered from 1 (the first three shared by every kind of detail).

#include <cstddef>
#include <memory>
#include <utility>
#include <string>
#include <vector>

#include "plugins/interface/ResultPool.h"
#include "plugins/interface/ResultTexts.h"


class CResultOrderDetail : public CResultPoolObject {
 public:
  static constexpr int kBaseTexts = 3;

  explicit CResultOrderDetail(int texts = kBaseTexts) : m_texts(static_cast<size_t>(texts)) {}
  // The detail's texts start in room the detail holds (a CResultTextsRoom of that many texts).
  CResultOrderDetail(int texts, char* textsRoom) : m_texts(static_cast<size_t>(texts), textsRoom) {}
  virtual ~CResultOrderDetail() = default;

  // Text n, counted from 1; out-of-range numbers are a caller error and throw std::out_of_range.
  CResultTextRef Text(int n) { return CResultTextRef(m_texts, ResultTextIndex(n, m_texts.Count())); }
  CResultText Text(int n) const { return m_texts.Get(ResultTextIndex(n, m_texts.Count())); }
  int TextCount() const { return static_cast<int>(m_texts.Count()); }
  // Bytes the detail holds, to keep the typed rows an answer makes in proportion to the answer.
  size_t Footprint() const { return sizeof(*this) - sizeof(m_texts) + m_texts.Footprint(); }

 private:
  CResultTexts m_texts;
};

// The details an order entry owns, the list's memory from the pool of the rows as well.
using ResultDetails =
    std::vector<std::unique_ptr<CResultOrderDetail>, CResultPoolAllocator<std::unique_ptr<CResultOrderDetail>>>;

// Details an order's list makes room for at its first: an order has a few actions (new, change, fills), and a list
// grown one by one took three blocks of the pool for three actions.
constexpr size_t kDetailsFirstRoom = 4;

// Hangs a detail into an order's list.
inline void AddDetail(ResultDetails& details, std::unique_ptr<CResultOrderDetail> detail) {
  if (details.capacity() == 0) details.reserve(kDetailsFirstRoom);
  details.push_back(std::move(detail));
}

inline size_t DetailsFootprint(const ResultDetails& details) {
  size_t bytes = details.capacity() * sizeof(details[0]);
  for (const auto& d : details) bytes += d ? d->Footprint() : 0;
  return bytes;
}
