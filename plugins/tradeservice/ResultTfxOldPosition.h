#pragma once
// Typed row of one futures position summary line of the combined trade query (30 texts counting the four
// base texts).

#include "plugins/interface/ResultCache.h"

class CResultTfxOldPosition : public CResultCache {
 public:
  static constexpr int kTexts = 30;
  CResultTfxOldPosition() : CResultCache(kTexts - kBaseTexts) {}
};
