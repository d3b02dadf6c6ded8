#pragma once
// CModeViewStockHoldingTT1Rec: a row of the odd-share holding report: the product, the odd shares of slot 0 (a
// link that starts a sell) and the odd shares of slot 0 less those of slot 5 plus those of slot 3.

#include "ext/trade/Order.h"
#include "ext/ui/StockTradeRec.h"

class CModeViewStockHoldingTT1Rec : public CStockTradeRec {
  DECLARE_DYNAMIC(CModeViewStockHoldingTT1Rec, CStockTradeRec)

 public:
  explicit CModeViewStockHoldingTT1Rec(const COrder& order);
};
