#pragma once
// CTradeAuthMatchReportInterface: the base of the report models that fill the two report controls of the
// trade report (an order report and a fill report per market group: stock, futures and options, overseas).
// A model owns no window: it keeps the report control and the window body that made it (CTradeReportHost) as
// plain pointers it never frees. It queries the day's orders or fills of the host's account through the
// proxy, keeps the rows as records of the proxy's result view, shows them in virtual mode through one row
// record, finds a row again after a trade notification, keeps the rows' check marks, sets up the row's
// buttons, sorts, and answers each cell's order and text.
//
// Who calls what (the host window's wiring): notification 1383 of the order report -> PrepareRowItem; 1376
// of the order report in virtual mode -> OnItemClick (the host runs the returned button's command when it is
// enabled); -54 of the order report -> OnStateLinkClick; -56 of either report -> Sort(TRUE); NM_CLICK on the
// order report's heading over GetCheckColumn -> the host's all-checked flag toggled, then CheckAll; NM_CLICK
// on the fill report's heading -> OnHeaderClick; WM_REPORT_SORT_COLUMN -> OnColumnClick of the fill model,
// then of the order model; a host's request for a sorted row -> GetSortedRow; the host's 200 ms tick while a
// report is dirty -> Refresh; a query -> RequestQuery with the force flag; trade notifications ->
// RequestQuery, QuerySingle (fills) or QueryMulti (order changes) as the host's notification filter
// decides; WM_TRADE_REQUEST_DONE with the report's tag -> OnQueryDone; WM_TRADE_ORDER_REFRESHED (the answer of
// the refresh QuerySingle and QueryMulti asked for) -> OnOrderRefresh of both models.
//
// The host window offers IReportRowOwner so the report's row record reaches GetRowOrder.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ext/trade/Order.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ReportControl.h"
#include "trade/reports/ReportRowOrder.h"

class CArgs;
class CKvtReportCtrl;
class CTradeReportHost;
struct KvtReportTip;
struct TSOrderRefreshAnswer;

// What a button cell is set up with: the row's order (the change and cancel buttons) or a flag (the icon
// button: 1 when the order was accepted), and whether the row's buttons may be pressed at all (not on the
// second line of a two-leg order).
struct ButtonValue {
  const COrder* order = nullptr;
  bool isFlag = false;
  int flag = 0;
  BOOL rowUsable = TRUE;
};

class CTradeAuthMatchReportInterface : public IReportRowOrders {
 public:
  CTradeAuthMatchReportInterface(CKvtReportCtrl* control, CTradeReportHost* host);
  virtual ~CTradeAuthMatchReportInterface();
  CTradeAuthMatchReportInterface(const CTradeAuthMatchReportInterface&) = delete;
  CTradeAuthMatchReportInterface& operator=(const CTradeAuthMatchReportInterface&) = delete;

  // A full query of the day's orders (fills) of the host's account; forced: a query the program starts on
  // its own, answered without the re-query broadcast. FALSE when it could not be sent.
  virtual BOOL RequestQuery(BOOL forced) = 0;
  // Refreshes the order a fill notice names (QuerySingle), the orders an order notice names (QueryMulti): asks
  // the host's refresh for them, or queries the day again. FALSE when nothing could be asked.
  virtual BOOL QuerySingle(const HVP_NOTIFY* notice) = 0;
  virtual BOOL QueryMulti(const HVP_NOTIFY* notice) = 0;
  // The answer of a refresh came: the report merges what it asked for (now, or after the answer of its full
  // query under way). TRUE when records merged now.
  virtual BOOL OnOrderRefresh(const std::shared_ptr<const TSOrderRefreshAnswer>& answer);
  // Takes the answer of the running full query.
  virtual BOOL OnQueryDone() = 0;
  // The item index of the check-box column; the column count when the report has none.
  virtual int GetCheckColumn() const = 0;
  // The user chose a column to sort by (before the heading sorts); 1 when it was taken, else -1.
  virtual int OnColumnClick(const CReportColumn* column);
  // The refresh step of the host's tick while the report is dirty.
  virtual void Refresh();
  // The user clicked the link of a state cell.
  virtual void OnStateLinkClick(const NMREPORTRECORDITEM* notify);
  // The order behind a row (a copy, with the line the row shows); empty for none.
  ReportRowOrderPtr GetRowOrder(int row) override;
  // The stamp the row's order carries (its order stamp, its fill stamp in a fill report), read without the
  // order: the new-row marks walk every row. FALSE for a row without an order.
  virtual BOOL GetRowStamp(int row, std::int64_t* stamp);
  // A click on the fill report's heading.
  virtual void OnHeaderClick(int column, int sortStatus);
  // Sets up a virtual row's item for the row before it is drawn or clicked.
  virtual void PrepareRowItem(const NMREPORTRECORDITEM* notify);
  // A click on a cell's buttons or check box: the button hit (its command written into the notification's
  // pt.x, 0 into pt.y), or null.
  virtual CArgs* OnItemClick(NMREPORTRECORDITEM* notify);
  // Ticks the cancellable orders: all of them with value (all set), else the buys (value TRUE) or the sells.
  virtual void CheckAll(BOOL value, BOOL all);
  // Sorts by the heading's sort status (apply set), or does nothing.
  virtual void Sort(BOOL apply);
  // Whether button index of the cell of column applies to the row: 1 (its command and picture written into
  // button), 0 (button unchanged), -1 without a button.
  virtual int GetButtonState(int column, int index, CArgs* button, const ButtonValue& value);
  // The row the host reports for a control row.
  virtual int GetSortedRow(int row);
  // The text of a cell for an order and the line of it.
  virtual std::string GetCellText(const COrder* order, int column, int line);
  // Whether a cell is a clickable state cell.
  virtual BOOL IsStateLink(int column, int row);
  virtual BOOL IsRowChecked(int row);

  // Whether the cell of the item index under a point (client coordinates) is a state link; 0 without a row.
  BOOL IsStateLinkAt(int column, const CPoint& point);
  // The tip of the cell under a point: its text and rectangle; the column's item index, -1 without a row, an
  // item or an order.
  int GetCellTip(const CPoint& point, KvtReportTip* tip);
  // The checked orders in row order, each copy's reportRow set to its row; FALSE (stopping there) at the
  // first row without an order. Second lines of two-leg orders are skipped.
  BOOL GetCheckedOrders(std::vector<COrder>* out);

  CKvtReportCtrl* GetControl() const { return m_control; }
  CTradeReportHost* GetHost() const { return m_host; }

 protected:
  CKvtReportCtrl* m_control;
  CTradeReportHost* m_host;
};
