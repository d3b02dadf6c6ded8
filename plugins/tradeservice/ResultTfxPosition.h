#pragma once
// Typed row of one open futures or options position (57 texts counting the four base texts, which stay empty).

#include "plugins/interface/ResultCache.h"

class CResultTfxPosition : private CResultTextsRoom<57>, public CResultCache {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultTfxPosition() : CResultCache(kTexts - kBaseTexts, TextsRoom()) {}
};
