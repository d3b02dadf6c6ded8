#pragma once
// CModeViewFutOptTFXQueryOI: the account report view of a futures account's open positions: one row per
// position (product, side, open quantity, average price, profit, currency), a two-leg position's second leg as
// a child row. A drop-down button picks which kind of positions it lists; a click on a position's quantity
// opens the trade bar with the order that offsets it.

#include <memory>
#include <string>

#include "controls/DropDownButton.h"
#include "ext/ui/KvtReportCtrl.h"
#include "trade/accounts/AccountViewBase.h"

class CFutOptTFXQueryOIInterface;
class COrder;
struct NMREPORTRECORDITEM;

class CModeViewFutOptTFXQueryOI : public CAccountViewBase {
 public:
  explicit CModeViewFutOptTFXQueryOI(CWnd* parent = nullptr);
  ~CModeViewFutOptTFXQueryOI() override;

  // Connected: the futures accounts listed again, the first selected and (unless the trade library delays
  // queries) asked. Otherwise the request cancelled and the box, the account and the rows emptied.
  void Refresh() override;
  // A quiet query of the selected account, while the view shows.
  void AutoQuery();
  // Asks the broker again for the selected account's positions of the kind.
  void Query();
  // Lists another kind: the kept answer read again under it at once, then asked afresh (0: nothing).
  void SetQueryKind(int kind);
  // What a click on a row's cell does: the quantity column opens the order offsetting the position.
  void OpenOffsetOrder(int column, const COrder* order);

  // The query object's road to the broker: starts the request for the selected account, and the answer of the
  // one that ended (null: none; the caller releases it).
  bool StartQuery(ITSObject* service, ITSRequest* request);
  ITSResult* TakeAnswer() { return TakeResult(); }
  // The columns as wide as their titles and their widest cells.
  void FitColumns();

  CKvtReportCtrl& GetReport() { return m_report; }
  CFutOptTFXQueryOIInterface& GetQuery() { return *m_query; }

 protected:
  CKvtReportCtrl* TableReport() override { return &m_report; }
  bool AcceptsAccount(const AccInfo& account) const override;
  const char* LogName() const override { return "CModeViewFutOptTFXQueryOI"; }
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
  void OnAnswer() override;
  void OnReload() override { AutoQuery(); }
  void OnBroadcastRefresh(WPARAM sender, LPARAM group) override;

 private:
  using KindButton = CDropDownButton<void, CModeViewFutOptTFXQueryOI>;
  void FillAccounts();
  void BuildKindMenu();
  void ClearRows();
  void SyncAccount();
  void OnLinkClick(const NMREPORTRECORDITEM* item);

  std::unique_ptr<CFutOptTFXQueryOIInterface> m_query;
  CKvtReportCtrl m_report;
  KindButton m_kindButton;
  // Whether the running query was the user's: a refusal is shown to the user who asked, a quiet one's logged.
  bool m_userQuery = false;
  int m_columnSet = 1;
};
