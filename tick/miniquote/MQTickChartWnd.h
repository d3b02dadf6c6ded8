#pragma once
// CMQTickChartWnd: the intraday chart of a mini-quote window: the tick pane's chart, taking its symbol and
// settings from the mini-quote container or the mini-trade quote window it is placed under. Outside a tick pane
// no pane sets its benchmark lists up: the chart does so itself on a new symbol. It is a chart to look at: no
// drawing tools, no cross-hair, dragging, menus or chart keys, no market-state caption over it, and it never
// defers a repaint to a pane.

#include "tick/TickChartWnd.h"
#include "tick/TickPaneWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

class CMQTickChartWnd : public CMiniQuoteView<CTickChartWnd> {
  DECLARE_DYNCREATE(CMQTickChartWnd, CTickChartWnd)
  BOOL IsParentPaneActive() const override { return FALSE; }
  BOOL IsToolUsable(int /*type*/) const override { return FALSE; }
  BOOL IsToolDragEnabled() const override { return FALSE; }
  void OnSymbolChanged() override {
    if (FindOwnerPane() == nullptr)
      if (CTickModeData* data = GetModeData()) CTickPaneWnd::SetupBenchmarkLists(*data, GetStockKey());
    CMiniQuoteView<CTickChartWnd>::OnSymbolChanged();
  }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The background, the chart area and its frame, then the chart's own steps, through the host's off-screen
  // context.
  void OnDraw(CDC* dc) override;
};
