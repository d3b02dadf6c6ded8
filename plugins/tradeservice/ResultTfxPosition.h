#pragma once
// Typed row of one open futures or options position (57 texts counting the four base texts, which stay empty).

#include "plugins/interface/ResultCache.h"

class CResultTfxPosition : public CResultCache {
 public:
  static constexpr int kTexts = 57;
  CResultTfxPosition() : CResultCache(kTexts - kBaseTexts) {}
};
