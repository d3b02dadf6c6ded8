#pragma once
// The view of a blank page document: what a workspace shows until a page is opened in it. It takes the symbol
// sent to the active view (WM_PANE_SYMBOL) and shows the document's title and that symbol.

#include <string>

#include "platform/ui/Wnd.h"

class CBlankView : public CWnd {
 public:
  // The symbol the view took last (empty before any).
  const std::string& GetSymbol() const { return m_symbol; }
  void SetDocumentTitle(const std::string& title);
  const std::string& GetDocumentTitle() const { return m_title; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;

 private:
  std::string m_symbol;
  std::string m_title;
};
