#pragma once
// CMQTickQuoteWnd: the quote board of a mini-quote window: the tick pane's board, taking its symbol and
// settings from the mini-trade quote window it is placed under.

#include "tick/QuoteBoardWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

class CMQTickQuoteWnd : public CMiniQuoteView<CTickQuoteWnd> {
  DECLARE_DYNCREATE(CMQTickQuoteWnd, CTickQuoteWnd)
};
