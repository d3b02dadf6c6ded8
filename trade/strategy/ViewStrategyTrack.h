#pragma once
// The strategy track view: the trade view of the option strategy group that follows every kept strategy of the
// history store. One row per strategy shows its legs with their live prices and its profit or loss against the
// target and stop loss the user set; from a row the strategy goes back to the deal view as kept (to open it
// again) or reversed (to close it), or is deleted. Every open track view reloads when the kept strategies
// change.

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DlgControls.h"
#include "trade/strategy/StrategyDealRules.h"
#include "trade/strategy/StrategyAnalysisPanes.h"
#include "trade/strategy/StrategyPaneDock.h"
#include "trade/views/ViewStrategyTitleReport.h"

class CStrategyAnalysis;
class CStrategyKChart;
class CStrategyMgr;
class CStrategySummary;
class CStrategyTrackDetail;
class CStrategyTrackTotal;
class CTrackStrategyRec;

// Row buttons of a strategy: send as kept, send reversed, delete.
constexpr UINT kTrackSendKeptCmd = 6908;
constexpr UINT kTrackSendReversedCmd = 6907;
constexpr UINT kTrackDeleteCmd = 6905;
// The view's buttons: the checked strategies sent as kept, sent reversed, deleted; every row checked.
constexpr UINT kTrackSendCheckedCmd = 200;
constexpr UINT kTrackReverseCheckedCmd = 201;
constexpr UINT kTrackDeleteCheckedCmd = 202;
constexpr UINT kTrackCheckAllCmd = 203;
// The total pane's query button: the account's positions beside what the kept strategies need.
constexpr UINT kTrackQueryCmd = 1101;

class CViewStrategyTrack : public CViewStrategyTitleReport {
 public:
  DECLARE_DYNCREATE(CViewStrategyTrack, CViewStrategyTitleReport)
  CViewStrategyTrack();
  ~CViewStrategyTrack() override;

  void SetViewData(DWORD data) override;
  int GetCheckColumn() override { return 0; }
  void ResetView() override { ClearRecords(); }

  // Loads every kept strategy anew: strategies the market data says hold an unsupported contract are deleted
  // from the store first; one whose contract is not known yet stays kept and waits for the next reload.
  void ReloadStrategies();
  // Deletes the kept strategies holding a contract the market data knows and the strategy rules do not take; a
  // contract the market data does not know yet deletes nothing. How many were deleted.
  static int PurgeUnsupportedStrategies(CStrategyMgr* store);
  void ClearRecords();
  // The sum of every row's profit or loss; kMissingPrice without rows.
  double GetTotalProfitLoss() const;
  // Hands the row's strategy to the deal view, as kept or reversed; FALSE when nothing was handed over.
  BOOL SendStrategyOrders(int row, bool reverse);
  // Takes the row's strategy out of the view and the store (after the user's yes when ask is set).
  BOOL DeleteStrategy(int row, bool ask);
  // The row's strategy edited in the edit dialog: OK writes the legs, target and stop loss into the kept
  // strategy; edited down to no quantity at all, it is deleted once the user agrees. FALSE when nothing changed.
  BOOL EditStrategy(int row);
  // Every checked strategy handed to the deal view in one list; FALSE (message 37462 when none is checked).
  BOOL SendCheckedStrategies(bool reverse);
  // The checked strategies deleted after the user's yes, from the last up, until the store cannot delete one;
  // how many went.
  int DeleteCheckedStrategies();
  void CheckAllRows(BOOL check);

  // The panes: the caption and total rows around the strategies, the summary and the analysis of the checked
  // strategies' legs.
  CStrategyTrackDetail* GetDetail() const { return m_detail.get(); }
  CStrategyAnalysis* GetAnalysis() const { return m_panes.Analysis(); }
  CStrategySummary* GetSummary() const { return m_panes.Summary(); }
  // The index's K-line chart below the summary (null before the view's window is made).
  CStrategyKChart* GetKChart() const { return m_panes.KChart(); }
  CStrategyTrackTotal* GetTotal() const { return m_total.get(); }
  // The docking pane of a part, by the part's pane id; null before the view was first laid out.
  CDockingPane* GetDockedPane(int id) const { return m_dock.FindPane(id); }

  // ---- the positions comparison ----
  // 1101: asks the broker for the selected account's open positions, which the total pane then sets beside
  // what the kept strategies need; FALSE when no query started.
  BOOL QueryPositions();
  BOOL MakeRequests() override;
  int ParseResult(ITSResult* result) override;
  void EnableQueryControls(BOOL enable) override;
  void EnableDeal(const std::string& tsid, int flag) override;
  BOOL AcceptAccount(const AccInfo& account) override;
  // The comparison rows of the positions: the held ones, then what the kept strategies need.
  void ShowComparison(const std::vector<StrategyPosition>& positions);

  int GetRowCount() const;
  CTrackStrategyRec* GetRow(int row) const;

  // Every open track view of the run reloads.
  static void ReloadAll();
  static int OpenCount();

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnInitialUpdate() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  BOOL AddStrategyRow(int index);
  BOOL SendRows(const std::vector<int>& rows, bool reverse);
  std::vector<int> CheckedRows() const;
  void LayOut();
  BOOL CreateTrackPanes();
  void DestroyTrackPanes();
  // Docks the five panes in the area and places the report, the query button and the account box inside them.
  void LayOutTrackPanes(const CRect& area);
  // The part window a pane holds, by the pane's id; null when it was not made.
  CWnd* PartOfPane(int id) const;
  // The report shown again: the analysis takes the checked strategies' legs, the detail pane the total.
  void Repopulate();
  void FollowRows();
  void RefreshSymbol(const std::string& symbol);
  int RowOf(const CReportRecord* record) const;
  CWnd* OwnerWnd();

  bool m_reloading = false;
  BOOL m_checkAll = FALSE;
  std::vector<std::unique_ptr<CButton>> m_buttons;
  std::vector<std::string> m_pooled;
  std::unique_ptr<CStrategyTrackDetail> m_detail;
  std::unique_ptr<CStrategyTrackTotal> m_total;
  CStrategyAnalysisPanes m_panes;
  CStrategyPaneDock m_dock{true};
};

void RegisterStrategyTrackView();
