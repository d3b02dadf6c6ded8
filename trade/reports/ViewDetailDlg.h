#pragma once
// CViewDetailDlg: the order detail view of the trade views: a window over the report of one order's steps
// (CDetailRec rows), as the trade service lists them with the day's orders. It asks for them when it opens
// (the securities or the futures and options detail query) and again when the user clicks a failed step's
// red status link. The order reports' detail button (6914) opens it with a copy of the row's order.

#include <memory>
#include <string>

#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/Order.h"
#include "ext/ui/KvtReportCtrl.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Dialog.h"

class CDetailRec;
class CStockTradeRec;

constexpr UINT IDD_VIEW_DETAIL = 11060;

class CViewDetailDlg : public CDialog {
 public:
  // queryType: kDetailQueryStock or kDetailQueryFutOpt; the view owns the order.
  CViewDetailDlg(int queryType, const std::string& tsid, std::unique_ptr<COrder> order, CWnd* owner);
  ~CViewDetailDlg() override;

  // Creates the window and starts the query.
  BOOL CreateView();
  // Asks the service for the order's steps; FALSE when no query started (logged).
  BOOL Query();
  // Fills the rows from the answer the view holds: 0 without one, else 1.
  int FillDetailRows();

  const COrder& GetViewOrder() const { return *m_order; }
  int GetQueryType() const { return m_queryType; }
  CKvtReportCtrl& GetReport() { return m_report; }
  BOOL IsQueryRunning() const { return m_request != nullptr ? TRUE : FALSE; }

  // Presets a copy of the view's order for one step's import.
  void PrepareDetailOrder(COrder* copy) const;
  // Adds the step's row (the row owns the order); without a report the order goes.
  void AddDetailRecord(std::unique_ptr<COrder> order);
  // The quantity left after each step, from the one before it (the first keeps what its import gave).
  void RecalcRemaining();
  // The unit the view writes remaining quantities in: 1 for an overseas order and trade type 1, else the
  // view order's volume unit.
  int RemainingUnit() const;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override;
  void OnSize(UINT type, int cx, int cy) override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnRequestDone();
  void ReleaseRequest();
  void RecalcSecondLegRemaining(CStockTradeRec* record, CStockTradeRec* previous);
  template <class Record>
  void ImportSteps(ITSResultRecords<Record>* steps);

  const int m_queryType;
  const std::string m_tsid;
  std::unique_ptr<COrder> m_order;
  CWnd* m_owner;
  CKvtReportCtrl m_report;
  ITSRequest* m_request = nullptr;
  ITSResult* m_result = nullptr;
};

// Opens the detail view of the order (a copy the view owns) for the service: query type kDetailQueryStock or
// kDetailQueryFutOpt; any other type opens nothing (null).
std::unique_ptr<CViewDetailDlg> riRarovOravOpenDetail(int queryType, const std::string& tsid,
                                                      std::unique_ptr<COrder> order, CWnd* owner);
