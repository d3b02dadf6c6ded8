#pragma once
// CQuickQueryRec: the one row record of a trade report in virtual mode (an order or a fill report of a market
// group). It holds the report's scratch order and the cells' items in column order; for a row it asks the
// window that hosts the report (through IReportRowOwner) for the row's order and formats the column from it,
// setting the cell item's colour and tip on the way. The six kinds of report each derive one.

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>
#include <string>

#include "ext/ui/StockTradeRec.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ReportPaintManager.h"
#include "trade/reports/ReportRowOrder.h"

class CQuickQueryRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CQuickQueryRec, CStockTradeRec)

 public:
  // The record takes the order over. fills: the record of a fill report (its rows come from the host's fill
  // report). viewFlag: kReportViewTrade or kReportViewQuick.
  CQuickQueryRec(std::unique_ptr<COrder> order, HWND host, int viewFlag, bool fills);

  // The text of a column for an order and its line (1: the second line of a two-leg order); sets the
  // column's item colour and tip. Empty without an order.
  virtual std::string FormatColumn(const COrder* order, int column, int line) = 0;

  std::string GetItemString(CWnd* host, int row, int itemIndex) const override;
  void GetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics) override;

  int GetViewFlag() const { return m_viewFlag; }
  HWND GetHostHwnd() const { return m_host; }
  COLORREF GetStateColor() const { return m_stateColor; }

 protected:
  // The start of every FormatColumn: the column's item text colour back to 0 in a trade report.
  void ResetItemColor(int column);
  // The state cell's colour: red for a state the broker did not accept (rejected), else the view's.
  void SetStateColor(int column, bool rejected);
  void SetSideColor(int column, const COrder* order, int line);
  void SetTip(int column, const std::string& tip);
  // A button cell's buttons from their commands and pictures, in order, and the order detail's icon cell.
  static std::unique_ptr<CReportRecordItem> MakeButtons(std::initializer_list<std::pair<UINT, int>> buttons);
  static std::unique_ptr<CReportRecordItem> MakeDetailIcon();

  // ---- the texts the six records share ----
  // The second order number, the first when the second is empty.
  static std::string NumberText(const COrder& order);
  // A time (seconds since 1970) in local time by the pattern; empty for 0.
  static std::string TimeText(std::int64_t seconds, const char* pattern);
  // A price with that many decimals ("%f" for a negative count), then trimmed of its ending zeros when asked.
  static std::string PriceText(double price, int decimals, bool trim);
  // Whether a number column's text drops its ending zeros: the trim value of its number cell, which the report
  // view's layout sets (a column without one trims).
  bool TrimOf(int column) const;
  // The source name of an order's source code in a list of its service's report configuration (1
  // securities, 2 futures and options), else the order's message.
  static std::string SourceText(const COrder& order, int list);
  // A whole number grouped by thousands.
  static std::string GroupedText(int value);

  // The order of the row whose cell was asked last (the cell being drawn), else the record's own: a row's
  // colours follow its order, which the host keeps and the record does not hold.
  const COrder* DrawnOrder() const { return m_drawn != nullptr ? &m_drawn->order : GetOrder(); }

  // Whether the record belongs to an order report (its rows' states are drawn in the state colour).
  bool IsFills() const { return m_fills; }
  // The banding argument of the quick report pane's cells.
  virtual int QuickBanding() const { return 0; }

  HWND m_host;
  int m_viewFlag;
  bool m_fills;
  // A quick report's state cell: the control's text colour (its window's colour set) unless rejected.
  COLORREF m_stateColor = kReportColorDefault;
  // A quick report's side cells: the host window's buy and sell colours, while it has them.
  mutable bool m_hostSideColors = false;
  mutable COLORREF m_buyColor = kReportColorDefault;
  mutable COLORREF m_sellColor = kReportColorDefault;

 private:
  mutable ReportRowOrderPtr m_drawn;
};
