#pragma once
// CHtmlPaneWnd: the broker's web trade page in a trade pane, for brokers whose order entry is a web page. It
// starts on the service's start page (its "Logout" page, or a line saying the service has none), opens the web
// trade page ("TradeBar") with the logged-in user's account values when the trade login completes, and can open
// it pre-filled with one order. The browser view is made only when there is something to show, so hidden panes
// start no browser.

#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

class CHtmlMessageWnd;
class COrder;

// What the web trade page's address is built from: the user's values and the trade library's three web
// sign-in outputs.
struct WebTradeValues {
  std::string loginName;
  std::string webLoginB;
  std::string first;   // EncryptWebMessage's first output (d)
  std::string second;  // its second (e)
  std::string third;   // its third (c)
};

class CHtmlPaneWnd : public CWnd {
 public:
  CHtmlPaneWnd();
  ~CHtmlPaneWnd() override;

  BOOL CreatePage(DWORD style, const CRect& rect, CWnd* parent, UINT id);
  // The pane's trade service; empty: the active one.
  void SetTSID(const std::string& tsid) { m_tsid = tsid; }
  const std::string& GetTSID() const { return m_tsid; }

  // The service's start page: its "Logout" address, or string 47431 as HTML when it names none.
  void ShowStartPage();
  // The web trade page with the account values; FALSE when the service names no "TradeBar" page or the page
  // cannot be shown.
  BOOL OpenWebTrade();
  // The same with the order's values; FALSE also without an order or while the trade connection is down.
  BOOL OpenWebTradeOrder(const COrder* order);

  // The address of the web trade page: page, "?", the account values and, with an order, its values; each value
  // percent-encoded, so none adds or cuts a parameter. Empty for an empty page.
  static std::string WebTradeAddress(const std::string& page, const WebTradeValues& values, const COrder* order);
  // The address up to its query, as the log gets it (the values identify the user).
  static std::string AddressForLog(const std::string& address);

  // What the pane last showed: the address, or the HTML text (empty for the other).
  std::string GetShownUrl() const;
  std::string GetShownHtml() const;
  BOOL HasBrowser() const { return m_browser ? TRUE : FALSE; }
  CHtmlMessageWnd* GetBrowser() const { return m_browser.get(); }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CHtmlMessageWnd* Browser();
  std::string ServiceId() const;
  // One extra entry of the service's configuration ("TradeBar", "Logout"); empty when it has none.
  std::string ExtraEntry(int kind) const;
  BOOL IsTradeConnected() const;
  BOOL Open(const COrder* order);

  std::string m_tsid;
  std::unique_ptr<CHtmlMessageWnd> m_browser;
  bool m_registered = false;
};
