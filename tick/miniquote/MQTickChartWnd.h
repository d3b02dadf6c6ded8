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
  BOOL KeepsSecsBuckets() const override { return FALSE; }
  BOOL ShowsCdpLevels() const override { return FALSE; }
  // The symbol's trades asked again, the benchmark lists set up outside a tick pane, then the chart's reload
  // (no named levels, no seconds buckets).
  void OnSymbolChanged() override;
  // The symbol's and the benchmarks' strips, repainted at once: the chart follows its symbol in any layout and
  // outside a tick pane, whose readiness and deferred repaints do not concern it.
  void OnDataNotify(int type, const void* payload, int concerned) override;
  // The tick, quote and list notifications count only when they name the chart's symbol (by its id or the id
  // it is read under); types the chart does not draw change nothing.
  BOOL OnStockNotify(int type, const void* payload, CRect& update, CRect& volume) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The background, the chart area and its frame, then the chart's own steps, through the host's off-screen
  // context.
  void OnDraw(CDC* dc) override;
};
