#pragma once
// CModeStockBankBalanceRec: one row of the bank-balance view: a settlement bank account of the securities
// account with its locked, available and total balances and the balance before the day.

#include <string>
#include <vector>

#include "ext/ui/StockTradeRec.h"

struct BankBalanceRow {
  std::string bankAccount, currency;
  int locked = 0, available = 0, balance = 0, previous = 0;
  // The row of the 7 texts in the query's field order (the balance is the two deposit texts together); false
  // for fewer texts.
  static bool FromTexts(const std::vector<std::string>& texts, BankBalanceRow* out);
};

class CModeStockBankBalanceRec : public CStockTradeRec {
  DECLARE_DYNAMIC(CModeStockBankBalanceRec, CStockTradeRec)

 public:
  explicit CModeStockBankBalanceRec(const BankBalanceRow& row);
  // An amount as the account views write it: grouped digits.
  static std::string AmountText(int amount);
};
