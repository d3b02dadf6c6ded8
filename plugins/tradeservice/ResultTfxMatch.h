#pragma once
// Typed row of one futures or options fill (30 texts counting the four base texts), keyed by the fill's date
// (text 30) and time (text 21).

#include "plugins/interface/ResultCache.h"

class CResultTfxMatch : private CResultTextsRoom<30>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultTfxMatch() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}
  int GetKey1() const override { return TextAsInt(30); }
  int GetKey2() const override { return TextAsInt(21); }
};
