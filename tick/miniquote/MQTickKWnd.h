#pragma once
// CMQTickKWnd: the small K-line chart of a mini-quote window: the tick pane's K window, taking its symbol and
// settings from the mini-quote container or the mini-trade quote window it is placed under; no drawing tools,
// and it never defers a repaint to a pane.

#include "tick/kwnd/TickKWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

class CMQTickKWnd : public CMiniQuoteView<CTickKWnd> {
  DECLARE_DYNCREATE(CMQTickKWnd, CTickKWnd)
  BOOL IsParentPaneActive() const override { return FALSE; }
};
