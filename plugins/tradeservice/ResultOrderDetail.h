#pragma once
// Base of the sub-entries an order entry of the caller's result cache owns: one action or sub-order of that
// order, a record of texts numbered from 1 (the first three shared by every kind of detail).

#include <string>
#include <vector>

class CResultOrderDetail {
 public:
  static constexpr int kBaseTexts = 3;

  explicit CResultOrderDetail(int texts = kBaseTexts) : m_texts(static_cast<size_t>(texts)) {}
  virtual ~CResultOrderDetail() = default;

  // Text n, counted from 1; out-of-range numbers are a caller error and throw std::out_of_range.
  std::string& Text(int n) { return m_texts.at(static_cast<size_t>(n - 1)); }
  const std::string& Text(int n) const { return m_texts.at(static_cast<size_t>(n - 1)); }
  int TextCount() const { return static_cast<int>(m_texts.size()); }

 private:
  std::vector<std::string> m_texts;
};
