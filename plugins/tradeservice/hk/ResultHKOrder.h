#pragma once
// Typed row of one Hong Kong order: the account, the order-list fields in the caller's order; keyed by creation
// date and time.

#include "plugins/interface/ResultCache.h"

class CResultHKOrder : public CResultCache {
 public:
  static constexpr int kOwnTexts = 30;
  static constexpr int kCreateDateText = kBaseTexts + 13;  // F12
  static constexpr int kCreateTimeText = kBaseTexts + 14;  // F13
  CResultHKOrder() : CResultCache(kOwnTexts) {}
  int GetKey1() const override { return TextAsInt(kCreateDateText); }
  int GetKey2() const override { return TextAsInt(kCreateTimeText); }
};
