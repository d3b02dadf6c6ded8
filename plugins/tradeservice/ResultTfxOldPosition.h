#pragma once
// Typed row of one futures position summary line of the combined trade query (30 texts counting the four
// base texts).

#include "plugins/interface/ResultCache.h"

class CResultTfxOldPosition : private CResultTextsRoom<30>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultTfxOldPosition() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}
};
