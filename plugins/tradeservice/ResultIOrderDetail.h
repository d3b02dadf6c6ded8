#pragma once
// One sub-row of a conditional or SA order in the caller's result cache: 30 texts, owned by the detail list
// of its order entry.

#include "plugins/interface/ResultOrderDetail.h"

class CResultIOrderDetail : private CResultTextsRoom<30>, public CResultOrderDetail {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultIOrderDetail() : CResultOrderDetail(kTexts, TextsRoom()) {}
};
