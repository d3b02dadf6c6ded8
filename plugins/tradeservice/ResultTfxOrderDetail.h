#pragma once
// Typed detail of a futures or options order: one fill or change of the order (36 texts).

#include "plugins/interface/ResultOrderDetail.h"

class CResultTfxOrderDetail : private CResultTextsRoom<36>, public CResultOrderDetail {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultTfxOrderDetail() : CResultOrderDetail(kTexts, TextsRoom()) {}
};
