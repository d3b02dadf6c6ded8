#pragma once
// CMQTickQuoteWnd: the quote board of a mini-quote window: the tick pane's board, taking its symbol and
// settings from the mini-trade quote window it is placed under. A double-clicked price goes to the order entry
// of the mini-trade window above it, and nowhere outside one; the full board's other mouse and key handling is
// off.

#include "tick/QuoteBoardWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

class IMiniTradeOrderEntryHost;

class CMQTickQuoteWnd : public CMiniQuoteView<CTickQuoteWnd> {
  DECLARE_DYNCREATE(CMQTickQuoteWnd, CTickQuoteWnd)
  // The symbol's trades and quote are asked for again before the board takes the symbol.
  void OnSymbolChanged() override;
  int OnToolMouse(UINT message, WPARAM wParam, LPARAM lParam) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The background, then the board when it is active, through the host's off-screen context.
  void OnDraw(CDC* dc) override;

 private:
  // The order entry up the parents; null outside a mini-trade window.
  IMiniTradeOrderEntryHost* FindOrderEntry() const;
  // The price under the point to the order entry (queryOnly: only whether it would take it); FALSE off a value
  // or outside a mini-trade window.
  BOOL SendPriceToEntry(CPoint point, BOOL queryOnly);
};
