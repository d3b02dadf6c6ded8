#pragma once
// CRightInfoWnd: the integrated grid's bottom-right list: high, low, open and three further price and value fields.

#include "tick/attr/PaneInfoWnd.h"

class CRightInfoWnd : public CPaneInfoWnd {
  DECLARE_DYNCREATE(CRightInfoWnd, CPaneInfoWnd)
  CRightInfoWnd() = default;

 protected:
  std::array<int, kRows> Fields() const override { return {8, 9, 7, 77, 225, 158}; }
  bool OnLeft() const override { return false; }
};
