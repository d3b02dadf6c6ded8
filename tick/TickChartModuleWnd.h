#pragma once
// CTickChartModuleWnd: the intraday chart as the one chart of a tick chart module window. Left drags always go to
// the drawing tools, and a click in it gives its pane the focus, since no page activates the pane for it.

#include "tick/TickChartWnd.h"

class CTickChartModuleWnd : public CTickChartWnd {
  DECLARE_DYNCREATE(CTickChartModuleWnd, CTickChartWnd)
  CTickChartModuleWnd();
  ~CTickChartModuleWnd() override;

  BOOL IsToolDragEnabled() const override { return TRUE; }
  // The chart takes the frame's drawing tools while it lies in a module window of the frame's shown workspace: a
  // module page has no active pane for the page's test.
  BOOL IsActiveDocPane() const override { return IsInActiveDocument(); }
  BOOL IsInActiveDocument() const;

 protected:
  void OnLButtonDown(UINT flags, CPoint point) override;
  // Gives the owner pane the focus.
  void FocusOwnerPane();
};
