#pragma once
// CStockTradeRec: a row of a trade report that holds one order of the trade library, owned by the row and freed
// with it. Its cells are items added in column order; a virtual report asks the row for the text of any row.

#include <memory>
#include <string>

#include "ext/trade/Order.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/ReportControl.h"

class CWnd;

class CStockTradeRec : public CReportRecord {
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

  // Whether the row's check box in the item is ticked (FALSE when the item holds no check box).
  BOOL IsItemChecked(int itemIndex) const;
  // Ticks or clears the check box of the item; FALSE when the item holds none.
  BOOL SetItemChecked(int itemIndex, BOOL checked);

 private:
  std::unique_ptr<COrder> m_order;
};
