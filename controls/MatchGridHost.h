#pragma once
// IMatchGridHost: what a match grid asks of the pane it stands in: whether the monitor is paused, the symbol
// under the mouse kept as the pane's pointed symbol, the pane's symbol links and its two context menus. The
// time-and-sales pane's match view hands itself down when it makes its grids; a grid without a host only draws.

#include <string>

#include "config/FontRef.h"
#include "platform/ui/Point.h"

class IMatchGridHost {
 public:
  virtual ~IMatchGridHost() = default;
  virtual bool IsMatchMonitorPaused() const = 0;
  virtual void SetPointedSymbol(const std::string& symbol) = 0;
  // A click on a symbol: the page's own symbol (empty: the page keeps its own) and the pane's link.
  virtual void ShowSymbolInPage(const std::string& symbol) = 0;
  virtual void SyncSymbol(const std::string& symbol, bool doubleClick) = 0;
  // The symbol menu of a list entry, and the pane's own menu, at a screen point.
  virtual void ShowSymbolMenu(CPoint screen, int listIndex) = 0;
  virtual void ShowPaneMenu(CPoint screen) = 0;
  // The time-and-sales fonts of the pane's mode data; false when the pane has none.
  virtual bool GetMatchFonts(CFontRef& text, CFontRef& digit) const = 0;
};
