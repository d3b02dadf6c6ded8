#pragma once
// What a price handed to the trade side ends in, for the end-to-end tests of the quote windows: the current
// trade pane of a main frame and the form of its order-entry bar.

#include "ext/trade/Order.h"
#include "ext/trade/TradeBar.h"
#include "ext/trade/TradeDlg.h"
#include "frame/MainFrame.h"
#include "frame/TradePaneManager.h"

// The frame's current trade pane; null when it has none.
inline CTradePane* CurrentTradePane(CMainFrame* frame) {
  CTradePaneManager* panes = frame != nullptr ? frame->GetTradePaneManager() : nullptr;
  return panes != nullptr ? panes->FindPane(-1) : nullptr;
}

// The order the current trade pane's order-entry bar holds; null without a pane, a bar or a form.
inline const COrder* CurrentTradeForm(CMainFrame* frame) {
  CTradePane* pane = CurrentTradePane(frame);
  CTradeBar* bar = pane != nullptr ? pane->GetTradeBar() : nullptr;
  CTradeDlg* dialog = bar != nullptr ? bar->GetActiveTradeDlgInterface() : nullptr;
  return dialog != nullptr ? dialog->GetCurrentOrder() : nullptr;
}
