#pragma once
// Typed row of one Hong Kong fill: the account and the fill fields; keyed by trade date and fill time.

#include "plugins/interface/ResultCache.h"

class CResultHKMatch : public CResultCache {
 public:
  static constexpr int kOwnTexts = 23;
  static constexpr int kTradeDateText = kBaseTexts + 1;   // F0
  static constexpr int kFillTimeText = kBaseTexts + 11;   // F10
  CResultHKMatch() : CResultCache(kOwnTexts) {}
  int GetKey1() const override { return TextAsInt(kTradeDateText); }
  int GetKey2() const override { return TextAsInt(kFillTimeText); }
};
