#pragma once
// CAccountReportView: the frame of the account report views that show one broker page of an account as a
// table: a child dialog with an account box and a query button over a report. Its host (the quick report pane,
// or the floating account report window) makes it without a parent, creates it in its own window and calls
// Refresh when it is to show fresh data. The query goes to the broker as a mixed query by the view's key; the
// view follows the trade login, the reload command and the broadcast refresh. A view names its key, its
// parameters, its field table, its columns and how a row of texts becomes a record.

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/TradeViewParser.h"
#include "ext/ui/KvtReportCtrl.h"
#include "ext/ui/TreeReportHeader.h"
#include "platform/core/WinTypes.h"
#include "trade/accounts/AccountViewBase.h"

class CReportRecord;

// One column of a view: its title (a string id), how its cells align, and the least width its cells need
// (0: its title's).
struct AccountViewColumn {
  UINT titleId;
  UINT alignment;
  int cellWidth = 0;
};

class CAccountReportView : public CAccountViewBase {
 public:
  // What a view does differently: whether a refresh while the trade service is offline also empties the account
  // box (else it keeps listing the old accounts), whether the query button tells why it cannot ask, and whether
  // a fill of the box without a selection keeps the account selected before (else none is selected).
  struct Traits {
    bool emptiesBoxOffline = true;
    bool explainsNoAccount = true;
    bool keepsSelection = false;
    // Whether the view follows the account another trade view chose (kTradeViewCmdFollowAccount).
    bool followsAccounts = false;
  };
  CAccountReportView(UINT templateId, CWnd* parent, Traits traits);
  ~CAccountReportView() override;

  // Connected: the accounts listed again and, unless the trade library delays the queries, the selected one
  // asked. Otherwise the request cancelled, the table and the selected account emptied (and the box, when the
  // view empties it).
  void Refresh() override;
  // Asks the broker for the selected account's page (only while the view shows and has an account).
  void Query();

  CKvtReportCtrl& GetReport() { return m_report; }

 protected:
  CKvtReportCtrl* TableReport() override { return &m_report; }
  // The view's page: its mixed-query key, its parameters, its field table and the texts a row needs at least.
  virtual const char* QueryKey() const = 0;
  virtual bool FillParams(ITSParam& params) = 0;
  virtual const ViewFieldDef* Fields() const = 0;
  virtual std::size_t RowTexts() const = 0;
  virtual std::vector<AccountViewColumn> Columns() const = 0;
  // A two-level heading's tree over the columns (its node count in nodes); none by default.
  virtual const TreeReportHeaderField* HeaderTree(int* nodes) const;
  // The record of one row of texts (at least RowTexts of them); null drops the row.
  virtual std::unique_ptr<CReportRecord> MakeRecord(const std::vector<std::string>& texts) = 0;
  // Whether the selected account may be asked (a view refuses some kinds and says why); true by default.
  virtual bool MayQuery() { return true; }
  // Whether an account shows in the box: kinds 0, 1 and 4 (the securities views).
  bool AcceptsAccount(const AccInfo& account) const override;
  // The controls of the query bar after the account box (the button and any a view adds), laid out from x.
  virtual void BuildBar(CDialogTemplate& tpl, int x);
  virtual void LayoutBar(int x);
  // Where the query bar's controls after the account box start.
  static int BarStart();

  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  // The host hears the view's keys and clicks (RouteKeyToParent).
  BOOL PreTranslateMessage(MSG* msg) override { return RouteToHost(msg); }
  void OnQueryButton() override;
  void OnAccountChosen() override;
  void OnAnswer() override;
  void OnReload() override;
  void OnBroadcastRefresh(WPARAM sender, LPARAM group) override;
  void OnAccountFollowed(bool query) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void FillAccounts();
  void SelectAccount(const std::string& id);
  void ParseResult(const std::string& text);
  void ClearRows();

  Traits m_traits;
  CKvtReportCtrl m_report;
  // Whether the running query was the user's (the button): its refusal is shown, a refresh's only logged.
  bool m_userQuery = false;
};
