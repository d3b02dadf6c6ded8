#pragma once
// Typed detail of a futures or options I order: one order the I order placed (31 texts, the first three
// unused).

#include "plugins/interface/ResultOrderDetail.h"

class CResultTfxIOrderDetail : private CResultTextsRoom<31>, public CResultOrderDetail {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultTfxIOrderDetail() : CResultOrderDetail(kTexts, TextsRoom()) {}
};
