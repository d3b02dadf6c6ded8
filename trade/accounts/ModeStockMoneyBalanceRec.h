#pragma once
// CModeStockMoneyBalanceRec: one row of the ledger view: a day's movement of the account's money with its memo,
// the amount out or in, the balance after it and the currency's name.

#include <string>
#include <vector>

#include "ext/ui/StockTradeRec.h"

struct LedgerRow {
  int date = 0;  // yyyymmdd: the first 8 characters of the row's time
  std::string memo, currency;
  int out = 0, in = 0, balance = 0;
  // The row of the 6 texts in the query's field order; false for fewer texts. The currency is the code the
  // broker writes; the view names it.
  static bool FromTexts(const std::vector<std::string>& texts, LedgerRow* out);
};

class CModeStockMoneyBalanceRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CModeStockMoneyBalanceRec, CStockTradeRec)

 public:
  // currencyName: the name the row's currency shows under.
  CModeStockMoneyBalanceRec(const LedgerRow& row, const std::string& currencyName);
};
