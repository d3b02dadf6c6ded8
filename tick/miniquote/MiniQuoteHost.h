#pragma once
// The mini-quote windows stand outside any tick pane: the first mini-trade quote window up their parents
// answers what a tick pane would (symbol, settings, drawing context).

#include "tick/PaneChildWnd.h"
#include "tick/TickPaneWnd.h"

class CWnd;

// The host up the window's parents; null when none is found.
IMiniTradeQuoteHost* FindMiniQuoteHost(const CWnd* wnd);
// The key and mouse-button messages the mini-quote windows leave to the default window procedure: none of the
// full windows' cross-hair, dragging, menus or keyboard commands run in them.
bool IsMiniQuoteDefaultInput(UINT message);

// A tick pane's window placed under a mini-trade quote window: the host answers what the tick pane would, and
// the window counts as active while a host holds it. Placed straight in a tick pane, with no host above, it
// answers as the tick pane's own window does.
template <class Base>
class CMiniQuoteView : public Base {
 public:
  CStockKey* GetStockKey() const override {
    IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
    return host != nullptr ? host->GetStockKey() : Base::GetStockKey();
  }
  CTickModeData* GetModeData() const override {
    IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
    return host != nullptr ? host->GetModeData() : Base::GetModeData();
  }
  // A tick pane above answers, while it is ready (not while it closes); outside one a host's windows count as
  // active.
  BOOL IsPaneActive() override {
    if (CTickPaneWnd* pane = this->FindOwnerPane()) return pane->IsReady();
    return FindMiniQuoteHost(this) != nullptr ? TRUE : Base::IsPaneActive();
  }

  // Paints through the host's off-screen context (the pane's shared one) and copies the clip box to the paint
  // context; through the tick pane's without a host.
  void PaintThroughHost(CDC* dc, const typename Base::PaneDraw& draw) {
    IMiniTradeQuoteHost* host = FindMiniQuoteHost(this);
    if (host == nullptr) {
      this->PaintThroughPaneDC(dc, draw);
      return;
    }
    this->PaintThroughBuffer(dc, [host](int cx, int cy) { return host->GetPaneDC(cx, cy, TRUE); }, draw);
  }
};
