#pragma once
// Base of the typed result rows that request classes hang into the caller's TSResultData: a record of texts
// numbered from 1, the four base texts first (text 1 is the account), each derived row appending its own.

#include <cstdlib>
#include <string>
#include <vector>

#include "plugins/interface/ResultOrderDetail.h"

class CResultCache : public CResultPoolObject {
 public:
  static constexpr int kBaseTexts = 4;

  explicit CResultCache(int ownTexts = 0) : m_texts(kBaseTexts + ownTexts) {}
  virtual ~CResultCache() = default;
  virtual int GetKey1() const { return 0; }
  virtual int GetKey2() const { return 0; }
  virtual int GetKey3() const { return 0; }
  virtual int GetKey4() const { return 0; }
  virtual double GetKey2Value() const { return static_cast<double>(GetKey2()); }
  virtual double GetKey4Value() const { return static_cast<double>(GetKey4()); }
  virtual int GetExtra() const { return 0; }
  // The sub-entries (the order's actions) of a row that owns some, read by the order detail requests; null for
  // a row without them.
  virtual const ResultDetails* GetDetails() const { return nullptr; }

  // Text n, counted from 1 across the base texts and the row's own; out-of-range numbers are a caller error
  // and throw std::out_of_range.
  std::string& Text(int n) { return m_texts.at(static_cast<size_t>(n - 1)); }
  const std::string& Text(int n) const { return m_texts.at(static_cast<size_t>(n - 1)); }
  int TextCount() const { return static_cast<int>(m_texts.size()); }
  // Bytes the row holds (with its details), to keep the typed rows an answer makes in proportion to the answer.
  virtual size_t Footprint() const { return sizeof(*this) + TextsFootprint(m_texts); }

 protected:
  int TextAsInt(int n) const { return std::atoi(Text(n).c_str()); }

 private:
  ResultTexts m_texts;
};
