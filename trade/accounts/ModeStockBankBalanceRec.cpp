#include "trade/accounts/ModeStockBankBalanceRec.h"

#include <memory>

#include "ext/trade/Order.h"
#include "ext/trade/OrderUtil.h"
#include "ext/ui/ReportItems.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountRowText.h"

bool BankBalanceRow::FromTexts(const std::vector<std::string>& texts, BankBalanceRow* out) {
  if (out == nullptr || texts.size() < static_cast<std::size_t>(kBankBalanceTexts)) return false;
  out->bankAccount = texts[0];
  out->locked = AccountRowInt(texts[1]);
  out->available = AccountRowInt(texts[2]);
  out->currency = texts[3];
  out->balance = AccountRowInt(texts[4]) + AccountRowInt(texts[5]);
  out->previous = AccountRowInt(texts[6]);
  return true;
}

std::string CModeStockBankBalanceRec::AmountText(int amount) {
  return COrderUtil::ConvertNumber(StrFormat("%d", amount), -1);
}

CModeStockBankBalanceRec::CModeStockBankBalanceRec(const BankBalanceRow& row) : CStockTradeRec(std::make_unique<COrder>()) {
  AddItem(std::make_unique<CReportRecordItemText>(row.bankAccount));
  for (const int amount : {row.locked, row.available, row.balance, row.previous})
    AddItem(std::make_unique<CReportRecordItemText>(AmountText(amount)));
  AddItem(std::make_unique<CReportRecordItemText>(row.currency));
}
