#pragma once
// CMQTickKWnd: the small K-line chart of a mini-quote window: the tick pane's K window, taking its symbol and
// settings from the mini-quote container or the mini-trade quote window it is placed under; no drawing tools (a
// double click opens no inspector), and it never defers a repaint to a pane.

#include "tick/kwnd/TickKWnd.h"
#include "tick/miniquote/MiniQuoteHost.h"

class CMQTickKWnd : public CMiniQuoteView<CTickKWnd> {
  DECLARE_DYNCREATE(CMQTickKWnd, CTickKWnd)
  BOOL IsParentPaneActive() const override { return FALSE; }
  BOOL IsToolUsable(int /*type*/) const override { return FALSE; }
  CToolMgr* GetToolMgr() const override { return nullptr; }
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    switch (message) {
      case WM_LBUTTONDBLCLK:
        return 0;
      case WM_MOUSEMOVE:
      case WM_SETCURSOR:
        return this->DefWindowProc(message, wParam, lParam);
      default:
        return CMiniQuoteView<CTickKWnd>::WindowProc(message, wParam, lParam);
    }
  }
};
