#pragma once
// One sub-row of a conditional or SA order in the caller's result cache: 30 texts, owned by the detail list
// of its order entry.

#include "plugins/interface/ResultOrderDetail.h"

class CResultIOrderDetail : public CResultOrderDetail {
 public:
  static constexpr int kTexts = 30;
  CResultIOrderDetail() : CResultOrderDetail(kTexts) {}
};
