#pragma once
// Typed row of one securities holding (36 texts counting the four base texts): the symbol and three quantity
// groups netted from the trade query's quantity columns. No time keys.

#include "plugins/interface/ResultCache.h"

class CResultHolding : private CResultTextsRoom<36>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultHolding() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}
};
