#pragma once
// Typed detail of a futures or options order: one fill or change of the order (36 texts).

#include "plugins/interface/ResultOrderDetail.h"

class CResultTfxOrderDetail : public CResultOrderDetail {
 public:
  static constexpr int kTexts = 36;
  CResultTfxOrderDetail() : CResultOrderDetail(kTexts) {}
};
