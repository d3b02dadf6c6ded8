#pragma once
// CPlaceholderPaneWnd: the pane of a mode whose own window class is not in the terminal yet. It is a full pane
// (registered with the stock manager, shown, hidden and closed by its frame) that keeps the symbol and list
// it is sent in its mode data and draws its mode's name, that symbol and that list.

#include <string>

#include "pages/panes/PaneWnd.h"

class CPlaceholderPaneWnd : public CPaneWnd {
  DECLARE_DYNCREATE(CPlaceholderPaneWnd, CPaneWnd)
  CPlaceholderPaneWnd() = default;

  BOOL GetSymbol(std::string& symbol) override;
  CListID* GetListID() override;
  // The lines the pane draws: the mode name, the symbol and the list text (empty lines left out).
  std::string GetDisplayText() const;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  void OnDraw(CDC* dc) override;
  // Command 6115 runs the settings sheet handed down for the pane's mode (nothing without one).
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

 private:
  // Gives the symbol to the current mode data; FALSE when not ready or the mode data refuses it.
  BOOL TakeSymbol(const char* symbol, BOOL force);
  BOOL TakeListID(WPARAM listId, LPARAM text);
};
