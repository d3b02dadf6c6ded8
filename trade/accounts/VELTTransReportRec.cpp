/*
 * Converts the texts of one settlement row into numbers and lays them out as a report record:
 * FromTexts fills a StockTransRow, and the record's constructor makes two date cells and ten
 * number cells from it.
 */
#include "trade/accounts/VELTTransReportRec.h"

#include <memory>

#include "ext/trade/OrderUtil.h"
#include "ext/ui/ReportItems.h"
#include "platform/core/Time.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/AccountRowText.h"

bool StockTransRow::FromTexts(const std::vector<std::string>& texts, StockTransRow* out) {
  // Checked before anything is written, so a row that is too short leaves out untouched.
  if (out == nullptr || texts.size() < static_cast<std::size_t>(kStockTransTexts)) return false;
  out->account = texts[0];
  // The pointers stand in the query's field order, with texts[i + 1] going to values[i]: texts[1]
  // is the pay date and texts[12] the net pay. Reordering them shifts amounts into wrong fields.
  int* const values[] = {&out->payDate, &out->tradeDate, &out->buy,     &out->buyFee,    &out->buyNet, &out->sell,
                         &out->sellFee, &out->sellNet,   &out->tax,     &out->sumAmount, &out->sumFee, &out->netPay};
  for (std::size_t i = 0; i < std::size(values); ++i) *values[i] = AccountRowInt(texts[i + 1]);
  return true;
}

std::string CVELTTransReportRec::DateText(int date) {
  const std::int64_t time = COrderUtil::ConvertTime(date, "000000");  // the date at midnight
  // A date that converts to no positive time shows as an empty cell.
  if (time <= 0) return std::string();
  return CTime(static_cast<std::time_t>(time)).Format("%Y/%m/%d");
}

CVELTTransReportRec::CVELTTransReportRec(const StockTransRow& row) {
  AddItem(std::make_unique<CReportRecordItemText>(DateText(row.tradeDate)));
  AddItem(std::make_unique<CReportRecordItemText>(DateText(row.payDate)));
  // The tax stands before the sell net.
  for (const int value : {row.buy, row.buyFee, row.buyNet, row.sell, row.sellFee, row.tax, row.sellNet, row.sumAmount,
                          row.sumFee, row.netPay}) {
    AddItem(std::make_unique<CReportRecordItemNumber>(static_cast<double>(value), -1, std::string(), std::string(), 0));
  }
}
