#pragma once
// A window for tests that takes symbols as a pane's holder does (WM_PANE_SYMBOL) and keeps each one's text, in
// the order they came: the text is copied at once, since the sender's lives only as long as the message.

#include <string>
#include <vector>

#include "pages/panes/PaneMessages.h"
#include "platform/ui/Wnd.h"

class CPaneSymbolWnd : public CWnd {
 public:
  std::vector<std::string> symbols;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_PANE_SYMBOL) {
      symbols.emplace_back(reinterpret_cast<const char*>(wParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};
