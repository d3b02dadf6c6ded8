#pragma once
// CMQTickTSWnd: the time and sales of a mini-quote window: the tick pane's list, taking its symbol and settings
// from the mini-quote container or the mini-trade quote window it is placed under; no drawing tools, and it never
// defers a repaint to a pane.

#include "tick/TickTSWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

class CMQTickTSWnd : public CMiniQuoteView<CTickTSWnd> {
  DECLARE_DYNCREATE(CMQTickTSWnd, CTickTSWnd)
  BOOL IsParentPaneActive() const override { return FALSE; }
};
