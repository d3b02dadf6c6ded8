#pragma once
// Typed row of one conditional or SA order (56 texts counting the four base texts); keyed by creation date
// and time (texts 21, 22). It owns the order's sub-rows as detail entries.

#include <memory>
#include <vector>

#include "plugins/interface/ResultCache.h"
#include "plugins/interface/ResultOrderDetail.h"

class CResultIOrder : private CResultTextsRoom<56>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultIOrder() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}

  int GetKey1() const override { return TextAsInt(21); }
  int GetKey2() const override { return TextAsInt(22); }

  ResultDetails& Details() { return m_details; }
  const ResultDetails& Details() const { return m_details; }
  size_t Footprint() const override { return CResultCache::Footprint() + DetailsFootprint(m_details); }

 private:
  ResultDetails m_details;
};
