#pragma once
// CTickKHKModuleWnd: the small K-line chart as a module of the Hong Kong page (the K線 tab of its right
// container). It draws and switches frequencies as the tick pane's K-line chart does; the pane it belongs to is
// the one above the page, so the drawing tools and their host are that pane's.

#include "tick/kwnd/TickKWnd.h"

class CTickKHKModuleWnd : public CTickKWnd {
  DECLARE_DYNCREATE(CTickKHKModuleWnd, CTickKWnd)
  CTickKHKModuleWnd() = default;

  CWnd* GetParentPane() const override;
  // The chart stands outside the page's panes: it takes drawing tools while its main frame shows a document's view.
  BOOL IsActiveDocPane() const override { return IsFrameWithPage(); }
  virtual BOOL IsFrameWithPage() const;
  // Whether the window a cursor is asked for (WM_SETCURSOR's wParam) is the frequency button.
  BOOL IsOverFreqButton(HWND under) const;
  // A frequency command as the tick pane's K chart takes it, with the drawing tools kept on the chart: a tool that
  // is the chart's lets go of the mouse first, is handed the chart again at the new frequency and, with a newest
  // bar there, is put on that bar (the inspector shows the newest bar of the frequency now shown). Nothing
  // without a tool manager.
  void OnFreqCommand(UINT command) override;
  // Switched on as a tool host, the chart takes the tools and the current tool is put on its newest bar.
  void OnToolLayerActivate(BOOL active) override;

 protected:
  // The drawing tools as the intraday module chart takes them: a press makes the chart the pane's tool host, moves
  // reach the tools only while it is, and showing it hands it the tools.
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  // The current tool given the newest bar the chart holds, its edit ended; FALSE without a bar.
  BOOL PutToolOnNewestBar();
};
