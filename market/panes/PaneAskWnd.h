#pragma once
// CPaneAskWnd: the five ask levels, the worst at the top and the best at the bottom, prices on the left.

#include "market/panes/PaneBABaseWnd.h"

class CPaneAskWnd : public CPaneBABaseWnd {
  DECLARE_DYNCREATE(CPaneAskWnd, CPaneBABaseWnd)
  CPaneAskWnd() = default;

 protected:
  int PriceField(int row) const override;
  int VolumeField(int row) const override;
  bool PriceOnLeft() const override { return true; }
  int BarColour() const override;
  int BarStyle() const override;
  double BarShare() const override;
};
