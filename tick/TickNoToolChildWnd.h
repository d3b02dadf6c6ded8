#pragma once
// CTickNoToolChildWnd: the base of the single-symbol windows that never take drawing tools (information boards,
// tab containers, the Hong Kong page's windows, the bid/ask ladder). A left click in it ends the drawing-tool
// operation of the pane's tool window instead of starting one, a symbol sync never re-keys tools here, and the
// Hong Kong page drives its timers through the hooks below. It also draws the frame of a tab page.

#include "platform/core/MessageBase.h"
#include "platform/ui/Rect.h"
#include "tick/TickChildWnd.h"

class CDC;

// Sent every 500 ms by a tab container of the Hong Kong page to the window of its shown tab.
constexpr UINT WM_TAB_PAGE_REFRESH = WM_USER + 601;

class CTickNoToolChildWnd : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickNoToolChildWnd, CTickChildWnd)
  CTickNoToolChildWnd() = default;

  // The Hong Kong page's slow timer (every 5 s) on the windows it marks; nothing here.
  virtual void OnCycleTimer() {}
  // The Hong Kong page's fast timer (every 500 ms) on the windows it marks; nothing here.
  virtual void OnRefreshTimer() {}
  // The tick pane the window belongs to.
  virtual CTickPaneWnd* GetHostPane() { return FindOwnerPane(); }

  // The frame of a tab page around the rectangle: left and right sides 2 pixels wide, the top 1 pixel, in colour
  // 70; no bottom edge. Nothing without a DC or a colour set; the DC keeps its pen.
  void DrawTabFrame(CDC* dc, const CRect& rect);
  // The same rules for a tick window of another base that lives in a tab page (the page's ratio strip).
  static void DrawTabFrameOf(const CTickChildWnd& window, CDC* dc, const CRect& rect);
  static BOOL EndToolOperationOf(const CTickChildWnd& window);
  // The click and the symbol sync as these windows take them; TRUE (and the result) when the message was one.
  static BOOL NoToolWindowProc(CTickChildWnd& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  // Set by a window whose next paint shows placeholders instead of values; it clears it at the end of that paint.
  BOOL m_bBlankNextPaint = FALSE;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // The no-tool click: the tool window of the tick pane the click belongs to ends its tool operation.
  // FALSE when the window has no pane, and the click goes no further.
  BOOL EndPaneToolOperation();
};
