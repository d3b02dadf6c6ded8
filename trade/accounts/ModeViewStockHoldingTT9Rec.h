#pragma once
// CModeViewStockHoldingTT9Rec: a row of the trade-type-9 holding report: the product and six holding slots as
// they are (slot 0 a link that starts a sell).

#include "ext/trade/Order.h"
#include "ext/ui/StockTradeRec.h"

class CModeViewStockHoldingTT9Rec : public CStockTradeRec {
  DECLARE_DYNAMIC(CModeViewStockHoldingTT9Rec, CStockTradeRec)

 public:
  explicit CModeViewStockHoldingTT9Rec(const COrder& order);
};
