#pragma once
// CVELTTransReportRec: one row of the settlement view: a trade date's buy and sell amounts, fees, tax and nets
// as the broker settles them, and what the account pays or gets.

#include <string>
#include <vector>

#include "ext/ui/StockTradeRec.h"

// One settlement row, the query's texts converted (dates as yyyymmdd).
struct StockTransRow {
  std::string account;
  int payDate = 0, tradeDate = 0, buy = 0, buyFee = 0, buyNet = 0, sell = 0, sellFee = 0, sellNet = 0, tax = 0,
      sumAmount = 0, sumFee = 0, netPay = 0;
  // The row of the 13 texts in the query's field order; false for fewer texts.
  static bool FromTexts(const std::vector<std::string>& texts, StockTransRow* out);
};

class CVELTTransReportRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CVELTTransReportRec, CStockTradeRec)

 public:
  explicit CVELTTransReportRec(const StockTransRow& row);
  // A yyyymmdd date as the row shows it ("2024/01/05").
  static std::string DateText(int date);
};
