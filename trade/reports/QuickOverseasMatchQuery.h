#pragma once
// CQuickOverseasMatchQuery: the row record of the overseas fill report (13 columns): number, amount, symbol,
// side, fill price, quantity, time, the second amount and count, currency, market, session flag and message.

#include <memory>
#include <string>

#include "trade/reports/QuickQueryRec.h"

class CQuickOverseasMatchQuery : public CQuickQueryRec {
  DECLARE_DYNAMIC(CQuickOverseasMatchQuery, CQuickQueryRec)

 public:
  static constexpr int kColumns = 13;
  enum Column {
    kNumber = 0, kAmount, kSymbol, kSide, kPrice, kQuantity, kTime, kAmount2, kCount, kCurrency, kMarket, kFlag,
    kMessage
  };

  CQuickOverseasMatchQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag);
  std::string FormatColumn(const COrder* order, int column, int line) override;
};
