#pragma once
// Typed row of one Hong Kong bank balance (eight own texts: the answer's fields F0 to F7).

#include "plugins/interface/ResultCache.h"

class CResultHKBankBanlance : public CResultCache {
 public:
  static constexpr int kOwnTexts = 8;
  CResultHKBankBanlance() : CResultCache(kOwnTexts) {}
};
