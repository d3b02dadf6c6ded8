#pragma once
// CTickHKModulePVHTableWnd1: the price-volume table by volume as the second page of the Hong Kong page's left
// tab container: no drawing tools, the page's update flags instead of the key's, the table (never the end-of-day
// caption) after the close, its own repaints, and a zoom or source choice that leaves the page unmodified.

#include "tick/pvh/TickPVHTableWnd.h"

class CTickHKModulePVHTableWnd1 : public CTickPVHTableWnd1 {
  DECLARE_DYNCREATE(CTickHKModulePVHTableWnd1, CTickPVHTableWnd1)
  CTickHKModulePVHTableWnd1() = default;

  void OnDataNotify(int type, const void* payload, int concerned) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  BOOL ShowsMarketClosed() const override { return FALSE; }
  void Repaint() override;
  void MarkPageModified() override {}
  // Both kinds of daily data, whatever the source in use.
  void RequestDailyData() override;

 private:
  BOOL PageTicksUpdated() const;
};
