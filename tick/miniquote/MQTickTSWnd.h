#pragma once
// CMQTickTSWnd: the time and sales of a mini-quote window: the tick pane's list, taking its symbol and settings
// from the mini-quote container or the mini-trade quote window it is placed under. Its order button works
// without a tick pane (the mini trade window's settings keep the order), the wheel pages through the rows, no
// drawing tools, and it never defers a repaint to a pane.

#include "tick/TickTSWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

class CMQTickTSWnd : public CMiniQuoteView<CTickTSWnd> {
  DECLARE_DYNCREATE(CMQTickTSWnd, CTickTSWnd)
  BOOL IsParentPaneActive() const override { return FALSE; }
  BOOL IsToolUsable(int /*type*/) const override { return FALSE; }
  // The settings' order (flipped first on a toggle) on the rows and the button; the pane's page is not told.
  void ApplyLatestAtTop(BOOL toggle, BOOL notify) override;
  // The symbol's trades are asked for again before the list takes the symbol; without a symbol the scroll bar
  // goes.
  void OnSymbolChanged() override;
  // The tick pane's colours, else those of the mini-trade quote window above (the floating mini chart's own);
  // null with neither.
  CColorSet* GetColorSet() const override;
  // The list as the base draws it; without a symbol the scroll bar goes.
  void DrawArea(CDC* dc, const CRect& rect) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};
