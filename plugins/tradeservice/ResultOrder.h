#pragma once
// Typed row of one stock order (46 texts counting the four base texts): filled by the securities order
// requests and queries and, by position, by the mixed-market order requests. Keyed by creation date and time
// (texts 18, 19; 44 with the fraction) and last-update date and time (texts 33, 34; 45 with the fraction). It
// owns the order's actions as detail entries.

#include <cstdlib>
#include <memory>
#include <vector>

#include "plugins/interface/ResultCache.h"
#include "plugins/interface/ResultOrderDetail.h"

class CResultOrder : private CResultTextsRoom<46>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultOrder() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}

  int GetKey1() const override { return TextAsInt(18); }
  int GetKey2() const override { return TextAsInt(19); }
  int GetKey3() const override { return TextAsInt(33); }
  int GetKey4() const override { return TextAsInt(34); }
  double GetKey2Value() const override { return std::atof(Text(44).c_str()); }
  double GetKey4Value() const override { return std::atof(Text(45).c_str()); }
  int GetExtra() const override { return 1; }  // the entry has time keys

  ResultDetails& Details() { return m_details; }
  const ResultDetails& Details() const { return m_details; }
  const ResultDetails* GetDetails() const override { return &m_details; }
  size_t Footprint() const override { return CResultCache::Footprint() + DetailsFootprint(m_details); }
  int& Count() { return m_count; }

 private:
  ResultDetails m_details;
  int m_count = 0;
};
