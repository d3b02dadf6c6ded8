#pragma once
// CModeViewFutOptPrivilege: the account report view of a futures account's equity statement, shown exactly as
// the broker writes it: the broker answers the mixed query "efEquity" with an HTML fragment, which the view's
// HTML part shows without its wrapper. The first futures account is selected; a query the user started makes
// the other account views ask again when its answer comes.

#include <string>

#include "ext/ui/HtmlMessageWnd.h"
#include "trade/accounts/AccountViewBase.h"

class CModeViewFutOptPrivilege : public CAccountViewBase {
 public:
  explicit CModeViewFutOptPrivilege(CWnd* parent = nullptr);
  ~CModeViewFutOptPrivilege() override;

  // The dialog and its HTML part; -1 when the HTML part was not made.
  BOOL Create(CWnd* parent, int followColours) override;
  // Connected: the accounts again and a quiet query (the delay setting is not consulted). Otherwise the request
  // cancelled, the box, the account and the page emptied.
  void Refresh() override;
  // The page of a result text: the wrapper removed wherever it stands, one leading "?" dropped, shown; false
  // (nothing shown) without a selected account.
  bool ShowHtml(const std::string& text);
  // The broker's fragment without the answer's wrapper.
  static std::string Unwrap(const std::string& text);

  const CHtmlMessageWnd& GetHtml() const { return m_html; }
  CHtmlMessageWnd& GetHtml() { return m_html; }

 protected:
  bool AcceptsAccount(const AccInfo& account) const override;
  const char* LogName() const override { return "CModeViewFutOptPrivilege"; }
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  BOOL PreTranslateMessage(MSG* msg) override { return RouteToHost(msg); }
  void OnQueryButton() override;
  void OnAccountChosen() override;
  void OnAnswer() override;
  void OnReload() override;
  void OnBroadcastRefresh(WPARAM sender, LPARAM group) override;

 private:
  bool Ready();
  void FillAccounts();
  void AutoQuery();
  void Query();
  void ReadResult();

  CHtmlMessageWnd m_html;
  // Whether the running query was started by a refresh (1) or by the user (0): only the user's wakes the others.
  bool m_automatic = true;
};
