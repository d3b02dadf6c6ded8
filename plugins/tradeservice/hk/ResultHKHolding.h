#pragma once
// Typed row of one Hong Kong holding (15 own texts).

#include "plugins/interface/ResultCache.h"

class CResultHKHolding : public CResultCache {
 public:
  static constexpr int kOwnTexts = 15;
  CResultHKHolding() : CResultCache(kOwnTexts) {}
};
