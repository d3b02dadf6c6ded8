#pragma once
// CModeStockUnGainRec: one row of the unrealised-gains view: a securities position with its market price,
// cost, reference value and what selling it now would gain. The row keeps an order record of the position.

#include <string>
#include <vector>

#include "ext/ui/StockTradeRec.h"

// One gains row, the query's texts converted.
struct UnGainRow {
  std::string symbol, name, market;
  int orderType = 0, quantity = 0, cost = 0, refAmount = 0, unNet = 0, unGain = 0;
  double marketPrice = 0, priceRange = 0, refPrice = 0, gainRate = 0, evenPrice = 0;
  // The row of the 14 texts in the query's field order; false for fewer texts.
  static bool FromTexts(const std::vector<std::string>& texts, UnGainRow* out);
  // The market cell of a market letter (case-sensitive): listed, over the counter, emerging; else empty.
  static std::string MarketText(const std::string& letter);
};

class CModeStockUnGainRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CModeStockUnGainRec, CStockTradeRec)

 public:
  explicit CModeStockUnGainRec(const UnGainRow& row);
};
