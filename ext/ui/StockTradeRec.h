#pragma once
// CStockTradeRec: a row of a trade report that holds one order of the trade library, owned by the row and freed
// with it. Its cells are items added in column order; a virtual report asks the row for the text of any row.
// Each kind of row is a run-time class (DECLARE_DYNAMIC with CStockTradeRec as its base): the views test a
// row's class before they work on it, and no row is ever made from its class name.

#include <memory>
#include <string>

#include "ext/trade/Order.h"
#include "platform/core/Object.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ReportControl.h"

class CKvtReportCtrl;
class CWnd;

// The cell a report asks a row's colours and text for: the control, the display row, the column and the
// row's item for it.
struct KvtReportDrawArgs {
  CKvtReportCtrl* control = nullptr;
  int row = -1;
  const CReportColumn* column = nullptr;
  CReportRecordItem* item = nullptr;
};

class CStockTradeRec : public CReportRecord, public CObject {
  DECLARE_DYNAMIC(CStockTradeRec, CObject)

 public:
  CStockTradeRec() = default;
  explicit CStockTradeRec(std::unique_ptr<COrder> order) : m_order(std::move(order)) {}

  COrder* GetOrder() const { return m_order.get(); }
  // The row takes the order over (null: none); the one it held goes.
  void SetOrder(std::unique_ptr<COrder> order) { m_order = std::move(order); }
  std::unique_ptr<COrder> DetachOrder() { return std::move(m_order); }

  // The text of a cell: the row's own item at the column's item index. A virtual report's single row
  // answers for every row index.
  virtual std::string GetItemString(CWnd* host, int row, int itemIndex) const;
  // The text and colours of a cell: the text GetItemString gives for the control's parent, the colours of
  // DoGetItemMetrics.
  virtual void GetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics);
  // The row's ground (kReportColorDefault: the control's); a row may colour itself by its side.
  virtual COLORREF BuySellMode() const { return kReportColorDefault; }
  // The ground of an even or odd row (kReportColorDefault: the control's).
  virtual COLORREF EvenOddMode(int row) const;

  // The base colours of a cell: the item's own text colour and ground, else the row's ground (BuySellMode).
  void DoGetItemMetrics(const KvtReportDrawArgs& args, ReportItemMetrics* metrics) const;
  // The same; with banded set (1) a cell without a ground of its own takes the even or odd row's ground.
  void DoGetItemMetrics2(const KvtReportDrawArgs& args, ReportItemMetrics* metrics, int banded) const;

  // The printf format of a price with that many decimals ("%.2f"); "%f" for a negative count.
  static std::string GetFormat(int decimals);
  // Colours a cell by the order's side (line 0) or its second leg's (line 1): the trade library's buy or sell
  // colour (a report on a colour set draws them in the set's, CKvtReportCtrl::Colors), or the report's text
  // for neither; nothing without an item or an order.
  static void SetBSTextColor(CReportRecordItem* item, const COrder* order, int line);

  // The row's signal mark: a row new to the user, drawn marked until it is cleared.
  BOOL IsSignal() const { return m_signal ? TRUE : FALSE; }
  void SetSignal(BOOL signal) { m_signal = signal != FALSE; }

  // Whether the row's check box in the item is ticked (FALSE when the item holds no check box).
  BOOL IsItemChecked(int itemIndex) const;
  // Ticks or clears the check box of the item; FALSE when the item holds none.
  BOOL SetItemChecked(int itemIndex, BOOL checked);

 private:
  std::unique_ptr<COrder> m_order;
  bool m_signal = false;
};
