#pragma once
// CModeViewStockHoldingTT3Rec: a row of the full stock holding report: the product and eighteen holding slots in
// three groups of six (the group's first, third to sixth and second member), each as the trade library's
// trade-type-3 conversion gives it; the cells that start an order are links. The row keeps a copy of its order.

#include "ext/trade/Order.h"
#include "ext/ui/StockTradeRec.h"

class CModeViewStockHoldingTT3Rec : public CStockTradeRec {
  DECLARE_DYNAMIC(CModeViewStockHoldingTT3Rec, CStockTradeRec)

 public:
  explicit CModeViewStockHoldingTT3Rec(const COrder& order);
  // The holding slot each of columns 1 to 18 shows (column 0 is the product).
  static const int kSlots[18];
};
