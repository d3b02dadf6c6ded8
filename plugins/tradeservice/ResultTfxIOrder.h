#pragma once
// Typed row of one futures or options I order, an order the service keeps under an I-order number with its
// condition fields (52 texts counting the four base texts; text 43 stays unused, the orders it placed are its
// detail entries). Keyed by creation date and time (texts 25, 26).

#include <memory>
#include <vector>

#include "plugins/interface/ResultCache.h"
#include "plugins/interface/ResultOrderDetail.h"

class CResultTfxIOrder : private CResultTextsRoom<52>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultTfxIOrder() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}

  int GetKey1() const override { return TextAsInt(25); }
  int GetKey2() const override { return TextAsInt(26); }

  ResultDetails& Details() { return m_details; }
  const ResultDetails& Details() const { return m_details; }
  size_t Footprint() const override { return CResultCache::Footprint() + DetailsFootprint(m_details); }

 private:
  ResultDetails m_details;
};
