#pragma once
// CTickNewsHKModuleWnd: the news list of the Hong Kong page, framed as the page's other modules are. It rebuilds
// its list on a symbol change without a repaint of its own (the page repaints) and keeps out of the tick pane's
// tool-key symbol sync.

#include "tick/TickNewsWnd.h"

class CTickNewsHKModuleWnd : public CTickNewsWnd {
  DECLARE_DYNCREATE(CTickNewsHKModuleWnd, CTickNewsWnd)
  CTickNewsHKModuleWnd() = default;

  void OnSymbolChanged() override;
  void DrawBackground(CDC* dc, int scale) override;
  void LayoutChildren(int width, int height) override;
  // The base's widths for one pixel less: the frame's.
  BOOL CalcColumnWidths(std::vector<int>& widths, int width) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;

 private:
  void DrawFrame(CDC* dc);
};
