#pragma once
// Typed row of one futures or options position summary per contract (27 texts counting the four base texts,
// which stay empty).

#include "plugins/interface/ResultCache.h"

class CResultTfxPositionSum : public CResultCache {
 public:
  static constexpr int kTexts = 27;
  CResultTfxPositionSum() : CResultCache(kTexts - kBaseTexts) {}
};
