#pragma once
// Typed row of one futures or options position summary per contract (27 texts counting the four base texts,
// which stay empty).

#include "plugins/interface/ResultCache.h"

class CResultTfxPositionSum : private CResultTextsRoom<27>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultTfxPositionSum() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}
};
