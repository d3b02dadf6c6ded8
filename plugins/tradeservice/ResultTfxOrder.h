#pragma once
// Typed row of one futures or options order (49 texts counting the four base texts): filled by the futures
// order pages and the order query, and by position by the mixed-market order requests. Keyed by creation date
// and time (texts 23, 24). It owns the order's fills and changes as detail entries.

#include <memory>
#include <vector>

#include "plugins/interface/ResultCache.h"
#include "plugins/interface/ResultOrderDetail.h"

class CResultTfxOrder : private CResultTextsRoom<49>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  static constexpr int kCreateDate = 23;
  static constexpr int kCreateTime = 24;
  CResultTfxOrder() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}

  int GetKey1() const override { return TextAsInt(kCreateDate); }
  int GetKey2() const override { return TextAsInt(kCreateTime); }

  ResultDetails& Details() { return m_details; }
  const ResultDetails& Details() const { return m_details; }
  const ResultDetails* GetDetails() const override { return &m_details; }
  size_t Footprint() const override { return CResultCache::Footprint() + DetailsFootprint(m_details); }
  // The order's one integer slot; made 0 and left so by every request that fills the row.
  int& Count() { return m_count; }

 private:
  ResultDetails m_details;
  int m_count = 0;
};
