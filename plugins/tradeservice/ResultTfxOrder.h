#pragma once
// Typed row of one futures or options order (49 texts counting the four base texts), filled by position by the
// mixed-market order requests.

#include "plugins/tradeservice/ResultCache.h"

class CResultTfxOrder : public CResultCache {
 public:
  static constexpr int kTexts = 49;
  CResultTfxOrder() : CResultCache(kTexts - kBaseTexts) {}
};
