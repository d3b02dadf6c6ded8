#pragma once
// CModeViewHKStockHoldingRec: a row of a Hong Kong holding report: market, product, six holding slots as they
// are (slot 1 a link that starts a sell), currency and the holding's label.

#include "ext/trade/Order.h"
#include "ext/ui/StockTradeRec.h"

class CModeViewHKStockHoldingRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CModeViewHKStockHoldingRec, CStockTradeRec)

 public:
  // label: 0 a general holding, 1 a booked one, anything else none.
  CModeViewHKStockHoldingRec(const COrder& order, int label);
};
