#pragma once
// CLeftInfoWnd: the integrated grid's top-left list: price, change, change percentage, volume, total volume, time.

#include "tick/attr/PaneInfoWnd.h"

class CLeftInfoWnd : public CPaneInfoWnd {
  DECLARE_DYNCREATE(CLeftInfoWnd, CPaneInfoWnd)
  CLeftInfoWnd() = default;

 protected:
  std::array<int, kRows> Fields() const override { return {48, 78, 79, 51, 52, 47}; }
  bool OnLeft() const override { return true; }
};
