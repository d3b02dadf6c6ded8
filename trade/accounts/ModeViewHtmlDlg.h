#pragma once
// CModeViewHtmlDlg: the account report the broker serves as a web page: a child dialog holding one HTML window
// that shows the active trade service's order-query page (item 3) or match-query page (item 4), signed in by
// the user's values in the address, or the service's logout page while it is logged out. Its host (the quick
// report pane) makes it hidden and refreshes it with the holding views; the page follows the trade login
// notices and the unconditional refresh broadcast.

#include <string>

#include "ext/ui/HtmlMessageWnd.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ResizeDialog.h"

constexpr UINT IDD_MODE_VIEW_HTML = 11053;
constexpr UINT IDC_MODE_VIEW_HTML_WND = 6938;
// The text shown when the service has no report configuration or its page is not a signed (https) address.
constexpr UINT IDS_MODE_VIEW_HTML_NO_PAGE = 47431;
constexpr int kHtmlReportItemOrders = 3;
constexpr int kHtmlReportItemMatches = 4;

class CModeViewHtmlDlg : public CResizeDialog {
 public:
  explicit CModeViewHtmlDlg(CWnd* parent = nullptr) : CModeViewHtmlDlg(kHtmlReportItemOrders, parent) {}
  CModeViewHtmlDlg(int item, CWnd* parent);
  ~CModeViewHtmlDlg() override;

  BOOL CreateView(CWnd* parent);
  // Shows the page of the service: connected, the item's page signed with the user's values; logged out, the
  // logout page as configured; no configuration, the fallback text. An empty page entry changes nothing.
  void Load(const std::string& tsid, BOOL connected);
  // The configured address with the user's values: a (login name), b (web-login value b), c, d and e (the
  // trade library's web-message values) and the item's tail. Each value is percent-encoded; an address that
  // has a query already goes on with '&'. Empty for an address that is not https: the values identify the user.
  std::string AppendUserParams(const std::string& address) const;
  // The quick report pane's account refresh: the page has no account of its own.
  void RefreshAccount() {}
  int GetItem() const { return m_item; }
  CHtmlMessageWnd& GetHtmlWnd() { return m_html; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void ShowFallback();

  int m_item;
  CHtmlMessageWnd m_html;
};
