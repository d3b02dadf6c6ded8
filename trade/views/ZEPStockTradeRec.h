#pragma once
// CZEPStockTradeRec: a row of the broker's multi-order grids. Its cells follow the broker table of the order's
// market (stocks, Hong Kong, futures and options), and a two-leg row whose quote cannot price it shows "--"
// rather than nothing, saying the quote has no price rather than that none came yet.

#include <memory>

#include "trade/views/MultiOrderRec.h"

class CZEPStockTradeRec : public CMultiOrderRec {
  DECLARE_DYNAMIC(CZEPStockTradeRec, CMultiOrderRec)

 public:
  explicit CZEPStockTradeRec(std::unique_ptr<COrder> order);

 private:
  // Takes the order: its market picks the table before the base holds it.
  explicit CZEPStockTradeRec(COrder* order);
};
