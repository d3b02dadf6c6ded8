#pragma once
// CPaneBidWnd: the five bid levels, the best at the top, prices on the right so they meet the ask window's.

#include "market/panes/PaneBABaseWnd.h"

class CPaneBidWnd : public CPaneBABaseWnd {
  DECLARE_DYNCREATE(CPaneBidWnd, CPaneBABaseWnd)
  CPaneBidWnd() = default;

 protected:
  int PriceField(int row) const override;
  int VolumeField(int row) const override;
  bool PriceOnLeft() const override { return false; }
  int BarColour() const override;
  int BarStyle() const override;
  double BarShare() const override;
};
