#pragma once
// CHtmlPaneWnd: the broker's web trade page in a trade pane. The page of the logged-in account is the address
// the service's trade-server entry gives ("WebTradeUrl"); logged out it shows that the account is not logged in;
// an order opens the page with the order's symbol. The browser view is made only when there is something to
// show, so hidden panes start no browser.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CHtmlMessageWnd;
class COrder;

class CHtmlPaneWnd : public CWnd {
 public:
  CHtmlPaneWnd();
  ~CHtmlPaneWnd() override;

  BOOL CreatePage(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  void SetTSID(const std::string& tsid) { m_tsid = tsid; }
  const std::string& GetTSID() const { return m_tsid; }
  // Loads the account's page; FALSE when the service names none or the browser view cannot be made.
  BOOL LoadPage();
  // Shows that the account is logged out (the account's page and its browser view go).
  BOOL ShowLoggedOut();
  BOOL IsShowingLoggedOut() const { return m_loggedOut ? TRUE : FALSE; }
  BOOL HasBrowser() const { return m_browser ? TRUE : FALSE; }
  // Opens the page with the order's symbol; FALSE without a page or a symbol.
  BOOL OpenOrder(const COrder& order);
  // The address an order opens: the page with its symbol as the query parameter "symbol" (percent-encoded).
  static std::string OrderAddress(const std::string& page, const std::string& symbol);
  // The service's page address; empty when it names none.
  std::string GetPageAddress() const;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;

 private:
  CHtmlMessageWnd* Browser();

  std::string m_tsid;
  std::unique_ptr<CHtmlMessageWnd> m_browser;
  bool m_loggedOut = false;
};
