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
  // The row's texts start in room the row holds (a CResultTextsRoom of kBaseTexts + ownTexts texts).
  CResultCache(int ownTexts, char* textsRoom) : m_texts(static_cast<size_t>(kBaseTexts + ownTexts), textsRoom) {}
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
  CResultTextRef Text(int n) { return CResultTextRef(m_texts, ResultTextIndex(n, m_texts.Count())); }
  CResultText Text(int n) const { return m_texts.Get(ResultTextIndex(n, m_texts.Count())); }
  int TextCount() const { return static_cast<int>(m_texts.Count()); }
  // Bytes the row holds (with its details), to keep the typed rows an answer makes in proportion to the answer.
  virtual size_t Footprint() const { return sizeof(*this) - sizeof(m_texts) + m_texts.Footprint(); }

 protected:
  int TextAsInt(int n) const { return std::atoi(Text(n).c_str()); }

 private:
  CResultTexts m_texts;
};
