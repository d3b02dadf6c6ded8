#pragma once
// Typed row of one stock order (46 texts counting the four base texts), filled by position by the
// mixed-market order requests.

#include "plugins/tradeservice/ResultCache.h"

class CResultOrder : public CResultCache {
 public:
  static constexpr int kTexts = 46;
  CResultOrder() : CResultCache(kTexts - kBaseTexts) {}
};
