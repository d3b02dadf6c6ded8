#pragma once
// CModeViewStockTrans: the account report view of a securities account's settlement: per trade date the buy
// and sell amounts, fees, tax and nets the broker settles, and what the account pays or gets. A child dialog with
// an account box and a query button over a report; its host (the quick report pane) makes it without a parent,
// creates it in its own window and calls Refresh when it is to show fresh data. The query goes to the broker as
// the mixed query "eTransMoney"; the view follows the trade login, the reload command and the broadcast refresh.

#include <string>
#include <vector>

#include "ext/trade/ITSRequest.h"
#include "ext/trade/TradeRecords.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ResizeDialog.h"

class CModeViewStockTrans : public CResizeDialog {
 public:
  explicit CModeViewStockTrans(CWnd* parent = nullptr);
  ~CModeViewStockTrans() override;

  // Creates the view as a child of the parent; followColours: the report takes the host's colours.
  BOOL Create(CWnd* parent, int followColours);
  // Connected: the accounts listed again and, unless the trade library delays the queries, the selected one
  // asked. Otherwise the request cancelled and the box and the table emptied.
  void Refresh();
  // Asks the broker for the selected account's settlement (only while the view shows and has an account).
  void Query();
  // Whether an account kind shows in the box: kinds 0, 1 and 4.
  static bool AcceptsAccount(const AccInfo& account);

  CKvtReportCtrl& GetReport() { return m_report; }
  const std::vector<AccInfo>& GetAccounts() const { return m_accounts; }
  const AccInfo* GetSelectedAccount() const { return m_selected; }
  // Whether a query was sent and its answer has not come yet.
  BOOL IsQueryRunning() const { return m_running ? TRUE : FALSE; }

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  // The host hears the view's keys and clicks (RouteKeyToParent).
  BOOL PreTranslateMessage(MSG* msg) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FillAccounts();
  void SelectAccount(const std::string& id);
  void TakeSelection();
  bool SendQuery();
  void CancelPending();
  void OnRequestDone();
  void ParseResult(const std::string& text);
  void ClearRows();
  void OnQueryButton();
  void OnBroadcastRefresh(WPARAM sender, LPARAM group);
  void EnableQueryButton(BOOL enable);

  CKvtReportCtrl m_report;
  std::vector<AccInfo> m_accounts;
  const AccInfo* m_selected = nullptr;
  // The last query sent: kept after its answer, until the next query or the view's end.
  ITSRequest* m_request = nullptr;
  bool m_running = false;
  // Whether the running query was the user's (the button): its refusal is shown, a refresh's only logged.
  bool m_userQuery = false;
  int m_followColours = 1;
};
