#pragma once
// CMQTickChartWnd: the intraday chart of a mini-quote window: the tick pane's chart, taking its symbol and
// settings from the mini-trade quote window it is placed under.

#include "tick/TickChartWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

class CMQTickChartWnd : public CMiniQuoteView<CTickChartWnd> {
  DECLARE_DYNCREATE(CMQTickChartWnd, CTickChartWnd)
};
