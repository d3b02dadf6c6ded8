#pragma once
// CModeViewFutOptOIRec: one row of the futures open-interest view: a merged position's product, side, open
// quantity (a link that opens the offsetting order), average price, profit figure and currency; a two-leg
// position has a child row for its second leg. The row owns a copy of its position.

#include <memory>
#include <string>

#include "ext/trade/Order.h"
#include "ext/ui/StockTradeRec.h"

class CModeViewFutOptOIRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CModeViewFutOptOIRec, CStockTradeRec)

 public:
  explicit CModeViewFutOptOIRec(const COrder& position);
  // The side word of a side letter: buy, sell, or the dash of neither.
  static std::string SideText(char side);
};
