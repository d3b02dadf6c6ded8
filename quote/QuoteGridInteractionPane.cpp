// What the quote pane does with its grids' mouse events.

#include <string>

#include "quote/QuotePaneWnd.h"

void CQuotePaneWnd::OnRowDoubleClicked(const std::string& symbol, BOOL actionDone) {
  // A pane outside a page view (the mini-trade variant) is done once its price went to the order pane; any other
  // pane hands the row's symbol to its linked panes.
  if (actionDone && GetPageView() == nullptr) return;
  SyncSymbol(symbol);
}
