#pragma once
// CModeViewStockHolding: the account report view of what a securities or Hong Kong account holds: one row per
// holding in the report of the kind chosen (the full report, odd shares, trade type 9; a Hong Kong account's
// own report), the shown symbols' quotes kept live, and a click on a linked quantity opening the trade bar with
// the order it proposes (a sell of what is held at the quote's price). It asks again on trade notices, on
// reloads and when another holding view's user asked.

#include <memory>
#include <string>

#include "controls/DropDownButton.h"
#include "ext/ui/KvtReportCtrl.h"
#include "trade/accounts/AccountSummaryWnd.h"
#include "trade/accounts/AccountViewBase.h"

class CStockHoldingReportInterface;
struct NMREPORTRECORDITEM;

class CModeViewStockHolding : public CAccountViewBase {
 public:
  // accountMode: kHoldingModeStock selects the first securities account, kHoldingModeHK the first Hong Kong one.
  explicit CModeViewStockHolding(int accountMode = 0, CWnd* parent = nullptr);
  // A view of another template (the Hong Kong holding view).
  CModeViewStockHolding(UINT templateId, int accountMode, CWnd* parent);
  ~CModeViewStockHolding() override;

  // The trade login changed (or the host shows the view): connected, the accounts again and, unless the trade
  // library delays queries, a quiet query; otherwise everything emptied.
  void Refresh() override { RefreshAccounts(); }
  void RefreshAccounts();
  // The quick trade holding dialog's one account: the box lists it alone, selected, the report points at it and
  // it is asked at once (an automatic query).
  void SetAccount(const AccInfo& account);
  // A quiet query of the selected account, while the view shows.
  void Query();
  // Another kind of report (kHoldingReportTT3, TT1 or TT9) for a securities account; the rows empty until the
  // next query. 0 (a dismissed menu) keeps the kind and empties the rows.
  void SetReportType(int type);
  // The columns switch: the full or the compact set.
  void SetFullColumns(bool full);

  bool StartQuery(ITSObject* service, ITSRequest* request) { return StartRequest(service, request, "holdings"); }
  ITSResult* TakeAnswer() { return TakeResult(); }
  void FitColumns();

  CKvtReportCtrl& GetReport() { return m_report; }
  // The account summary a securities account shows in place of its rows while the summary button is down
  // (hidden for other accounts).
  CAccountSummaryWnd& GetSummary() { return m_summary; }
  void ShowSummary(bool show);
  bool IsSummaryShown() const { return m_showSummary; }
  CStockHoldingReportInterface& GetReportObject() { return *m_reportObject; }

 protected:
  CKvtReportCtrl* TableReport() override { return &m_report; }
  bool AcceptsAccount(const AccInfo& account) const override;
  const char* LogName() const override { return "CModeViewStockHolding"; }
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnSize(UINT type, int cx, int cy) override;
  void OnDestroy() override;
  BOOL PreTranslateMessage(MSG* msg) override { return RouteToHost(msg); }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnQueryButton() override;
  void OnAccountChosen() override;
  void OnAccountFollowed(bool query) override;
  void OnAnswer() override;
  void OnReload() override { Query(); }
  void OnBroadcastRefresh(WPARAM sender, LPARAM group) override;

  // The report object of a kind (the Hong Kong view has one kind of its own).
  virtual std::unique_ptr<CStockHoldingReportInterface> NewReport(int type) const;
  // Whether the view offers the report kinds and the column switch.
  virtual bool HasVariants() const { return true; }

 private:
  using VariantButton = CDropDownButton<void, CModeViewStockHolding>;
  void FillAccounts();
  void SelectAccountByMode();
  // A new report object of the kind for the selected account, its heading and columns set up.
  void MakeReport(int type);
  void ClearRows();
  void RunQuery(bool quiet);
  void ShowKindButtons(bool show);
  // The summary follows the selected account: its totals for a securities account, shown when asked for.
  void FollowSummary();
  void LayoutChildren(int cx, int cy);

  int m_accountMode;
  std::unique_ptr<CStockHoldingReportInterface> m_reportObject;
  CKvtReportCtrl m_report;
  CAccountSummaryWnd m_summary;
  VariantButton m_variantButton;
  bool m_fullColumns = false;
  bool m_showSummary = false;
  // Whether the bar shows the report kind, columns and summary buttons (a view without kinds hides them).
  bool m_kindButtons = true;
  bool m_userQuery = false;
};
