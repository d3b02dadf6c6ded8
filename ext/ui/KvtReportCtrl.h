#pragma once
// CKvtReportCtrl: the report control of the trade views and panes. Over the window layer's report control it
// adds rows holding orders (CStockTradeRec) with a check-box column and check-all, a heading click that a
// non-sortable column (the check-box column) reports to the parent as NM_CLICK at the heading point, sort
// reset, virtual rows (one record answers for a row count: its cells' texts and colours, and its items set up
// for each row by the parent before a cell is drawn or clicked), clicks on cells' buttons, check boxes and
// links told to the parent, the parent's say in every cell's colours, a custom heading built from column
// descriptors, and the three messages it exchanges with its parent view: row commands, tool tips and report
// commands.

#include <memory>
#include <string>
#include <vector>

#include "ext/ui/CustomReportHeader.h"
#include "ext/ui/ReportNotify.h"
#include "ext/ui/StockTradeRec.h"
#include "platform/core/MessageBase.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ReportControl.h"

// To the parent: wParam a command code, lParam a pointer to a point in the report's client coordinates; the
// parent answers for the row under the point.
constexpr UINT WM_REPORT_ROW_COMMAND = WM_USER + 356;
// To the parent: wParam a pointer to a pointer to the point, lParam the KvtReportTip to fill; the answer is the
// tool id, -1 for no tip.
constexpr UINT WM_REPORT_TIP = WM_USER + 357;
// To the parent: wParam a command code of the report itself, lParam 0.
constexpr UINT WM_REPORT_COMMAND = WM_USER + 358;

// The tool tip a parent gives for a cell: its text and the cell's rectangle.
struct KvtReportTip {
  std::string text;
  CRect rect;
};

class CKvtReportCtrl : public CReportControl {
 public:
  // The trade views' report control id.
  static constexpr UINT kControlId = 6947;

  CKvtReportCtrl();
  ~CKvtReportCtrl() override;

  // Adds a row; populate: rebuild the rows at once. Returns the row record (owned by the control).
  CStockTradeRec* AddRecord2(std::unique_ptr<CStockTradeRec> record, BOOL populate);
  // The same, the row placed before the row at index (0: first).
  CStockTradeRec* InsertRecord2(int index, std::unique_ptr<CStockTradeRec> record, BOOL populate);

  // Ticks or clears the check box in the item index of every row that has one, and shows it. Returns how many
  // rows have such a check box.
  int CheckAllItems(BOOL check, int itemIndex);
  // Inverts one row's check box; FALSE when the row has none in that item.
  BOOL ToggleCheckItem(int row, int itemIndex);
  // The first row (in display order) whose check box in the item is ticked; -1 for none.
  int GetFirstCheckedItem(int itemIndex) const;
  // Brings a row into view and focuses it; FALSE for a row outside.
  BOOL HandleFocusRow(int row);

  // Back to the order in which the records were added, without a sort column.
  void ResetSort();
  // The highest top row a scroll may reach: the last page's first row, 0 while every row shows.
  int GetScrollLimit() const;

  // Virtual rows: the one record answers (GetItemMetrics, GetItemString) for rows 0 .. count-1, each cell
  // asked when it is drawn; the control owns it. A null record ends virtual mode. Records added otherwise are
  // dropped. A heading sort leaves virtual rows in their order: the model behind them sorts them, and tells
  // the control of rows that came or went (InsertRows, RemoveRows) and of a row that changed (RedrawRow).
  void SetVirtualMode(std::unique_ptr<CStockTradeRec> row, int count);
  BOOL IsVirtualMode() const { return IsVirtualRows(); }
  CStockTradeRec* GetVirtualRow() const { return IsVirtualRows() ? m_virtualRow.get() : nullptr; }
  // The text of a cell of the control's rows, virtual or not.
  std::string GetItemText(int row, int column) const;

  // Asks the parent for the tip of the cell under point (WM_REPORT_TIP); empty text for none.
  std::string QueryToolTip(const CPoint& point, KvtReportTip* tip = nullptr);
  // Tells the parent a command on the row under point (WM_REPORT_ROW_COMMAND), and a command of the report
  // (WM_REPORT_COMMAND); each returns the parent's answer.
  LRESULT SendRowCommand(int code, const CPoint& point);
  LRESULT SendReportCommand(int code);

  // A heading click on a column that does not sort goes to the parent as NM_CLICK at the heading's centre.
  // With a custom heading a click on a sortable column first tells the parent the column
  // (WM_REPORT_SORT_COLUMN), then sorts (XTP_NM_REPORT_SORTORDERCHANGED) and goes to the parent as NM_CLICK too.
  BOOL ClickHeaderAsUser(const CReportColumn* column) override;

  // The colours a report takes from its host's colour set: the rows area's and the text of a cell that has no
  // colour of its own; and the set's rise and fall colours, in which the cells coloured with the trade
  // library's buy and sell colours draw (kReportColorDefault: those stay).
  struct Colors {
    COLORREF back;
    COLORREF text;
    COLORREF buy = kReportColorDefault;
    COLORREF sell = kReportColorDefault;
  };
  // Whether the report follows its host's colours: the host's choice when it makes the report.
  void SetFollowColors(BOOL follow) { m_followColors = follow != FALSE; }
  BOOL GetFollowColors() const { return m_followColors ? TRUE : FALSE; }
  // The rows in the colours (null: the style's own again), drawn so at once.
  void SetColorSet(const Colors* colors);

  // The heading built from column descriptors; the control owns it (null: none). A new heading starts with
  // one row: a two-level one sets its bands.
  void SetReportHeader(std::unique_ptr<CCustomReportHeader> header) {
    m_header = std::move(header);
    SetHeaderBands({});
  }
  CCustomReportHeader* GetReportHeader() const { return m_header.get(); }

  // The record and item behind a display row's cell: a virtual report's one record and its item.
  CReportRecord* GetCellRecord(int row) const;
  CReportRecordItem* GetCellItem(int row, const CReportColumn* column) const;

  // A cell's text and colours: the row's record's (a virtual report's items first set up for the row by the
  // parent, KVT_NM_REPORT_PREPAREITEM), then the parent's (XTP_NM_REPORT_ITEMMETRICS).
  void GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const override;

 protected:
  // A click on a cell's buttons or check box goes to the parent as KVT_NM_REPORT_ITEMBUTTONCLICK, one on a
  // linked cell as XTP_NM_REPORT_HYPERLINK, each before the NM_CLICK of the row.
  void RowClicked(UINT code, int row, const CReportColumn* column, const CPoint& point) override;

 private:
  // Tells the parent a cell's notification; the parent's answer.
  LRESULT NotifyItem(UINT code, int row, const CReportColumn* column, NMREPORTRECORDITEM* nm) const;

  std::unique_ptr<CStockTradeRec> m_virtualRow;
  std::unique_ptr<CCustomReportHeader> m_header;
  bool m_followColors = true;
  COLORREF m_buyColor = kReportColorDefault;
  COLORREF m_sellColor = kReportColorDefault;
};
