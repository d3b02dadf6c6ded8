#pragma once
// CMultiOrderRec: one row of a multi-order list: the row's own copy of a listed order and its cells, in the
// list's column order, written again from the order whenever it changes.

#include <memory>

#include "ext/ui/StockTradeRec.h"

class CMultiOrderRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CMultiOrderRec, CStockTradeRec)

 public:
  explicit CMultiOrderRec(std::unique_ptr<COrder> order);

  // Writes every cell from the order (the check box follows the order's checked flag).
  void Refresh();
  BOOL IsChecked() const { return IsItemChecked(0); }
  // Ticks or clears the row's box and the order's checked flag together.
  void SetChecked(BOOL checked);
  // Whether the row holds a reference to its symbol's key in the trade library's pool (given back when it goes).
  bool HoldsPoolKey() const { return m_holdsKey; }
  void SetHoldsPoolKey(bool holds) { m_holdsKey = holds; }

 private:
  bool m_holdsKey = false;
};
