#include "trade/accounts/ModeStockMoneyBalanceRec.h"

#include <memory>

#include "ext/trade/Order.h"
#include "ext/ui/ReportItems.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountRowText.h"
#include "trade/accounts/ModeStockBankBalanceRec.h"
#include "trade/accounts/VELTTransReportRec.h"

namespace {
constexpr std::size_t kLedgerDateChars = 8;
}  // namespace

bool LedgerRow::FromTexts(const std::vector<std::string>& texts, LedgerRow* out) {
  if (out == nullptr || texts.size() < static_cast<std::size_t>(kLedgerTexts)) return false;
  out->date = AccountRowInt(texts[0].substr(0, kLedgerDateChars));
  out->memo = texts[1];
  out->out = AccountRowInt(texts[2]);
  out->in = AccountRowInt(texts[3]);
  out->balance = AccountRowInt(texts[4]);
  out->currency = texts[5];
  return true;
}

CModeStockMoneyBalanceRec::CModeStockMoneyBalanceRec(const LedgerRow& row, const std::string& currencyName)
    : CStockTradeRec(std::make_unique<COrder>()) {
  AddItem(std::make_unique<CReportRecordItemText>(CVELTTransReportRec::DateText(row.date)));
  AddItem(std::make_unique<CReportRecordItemText>(row.memo));
  for (const int amount : {row.out, row.in, row.balance})
    AddItem(std::make_unique<CReportRecordItemText>(CModeStockBankBalanceRec::AmountText(amount)));
  AddItem(std::make_unique<CReportRecordItemText>(currencyName));
}
