#pragma once
// One action of a securities order (new, change, cancel or fill) in the caller's result cache: 26 texts,
// owned by the detail list of its order entry.

#include "plugins/interface/ResultOrderDetail.h"

class CResultStockOrderDetail : private CResultTextsRoom<26>, public CResultOrderDetail {
 public:
  static constexpr int kTexts = static_cast<int>(kRoomTexts);
  CResultStockOrderDetail() : CResultOrderDetail(kTexts, TextsRoom()) {}
};
