#pragma once
// The trade tests' trade view: a view of the view base that keeps the orders its container hands it, the
// characters typed into it, and counts its first updates, registered by name as the program registers its views.

#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "ext/ui/ViewBase.h"
#include "ext/ui/ViewConstants.h"

class CKeepingTradeView : public CViewBase {
  DECLARE_DYNCREATE(CKeepingTradeView, CViewBase)
  std::vector<std::string> orderNumbers;
  int initialUpdates = 0;
  // The codes of the trade view commands it was sent.
  std::vector<WPARAM> commands;
  std::vector<UINT> chars;
  void SetOrder(const std::vector<COrder*>& orders) override {
    for (const COrder* order : orders) orderNumbers.push_back(order->orderNo);
  }

 protected:
  void OnInitialUpdate() override { ++initialUpdates; }
  void OnChar(UINT ch, UINT /*repeat*/, UINT /*flags*/) override { chars.push_back(ch); }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_VIEW_COMMAND) commands.push_back(wParam);
    return CViewBase::WindowProc(message, wParam, lParam);
  }
};
