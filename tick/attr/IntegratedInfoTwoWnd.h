#pragma once
// CIntegratedInfoTwoWnd: the integrated grid with the left and right information lists around the ask and bid
// levels.

#include "tick/attr/IntegratedInfoWnd.h"

class CIntegratedInfoTwoWnd : public CIntegratedInfoWnd {
  DECLARE_DYNCREATE(CIntegratedInfoTwoWnd, CIntegratedInfoWnd)
  CIntegratedInfoTwoWnd() = default;

  static constexpr int kKind = 40;

 protected:
  std::array<std::string_view, kChildren> ChildClassNames() const override;
};
