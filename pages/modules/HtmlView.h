#pragma once
// IHtmlView: what the page side asks of an HTML content window (the view of a web page document, the user
// pane's page). The browser view (CHtmlViewWnd of web/) implements it; so does CHtmlAddressViewWnd, which
// stands in for it in the page side's own tests.

#include <string>

#include "platform/core/WinTypes.h"

class CDC;

class IHtmlView {
 public:
  virtual ~IHtmlView() = default;

  // Opens a page: the navigation is counted and the address becomes the page's address. An empty address
  // opens nothing and is not counted.
  virtual void NavigatePage(const std::string& address) = 0;
  // The page's address (empty before the first page), and the number of pages opened by NavigatePage.
  virtual std::string GetPageUrl() const = 0;
  virtual int GetNavigateCount() const = 0;
  // Ends what the shown page subscribed (its stock keys and lists) before another page is opened in the window.
  virtual void ReleasePageData() = 0;
  // Ends the page's live data (stock keys, tick pool) unless keep is set; a window being hidden calls it.
  virtual void ReleaseLiveData(BOOL keep) = 0;
  // Loads the shown page again (WM_PANE_RELOAD): the same address, not counted as a navigation.
  virtual void ReloadPage() = 0;
  // How many times a page was loaded into the window (opened, or loaded again).
  virtual int GetLoadCount() const = 0;
  // Whether a symbol typed in the main frame may go to this window: the quote library knows the symbol's
  // market area, so the server has a page for it.
  virtual BOOL HasSymbolArea(const std::string& symbol) const = 0;
  // Draws the window's page into a DC, scale times larger, with its top left corner at the DC's origin.
  virtual void DrawToDC(CDC* dc, int scale) = 0;
};
