#pragma once
// CQuickStockMatchQuery: the row record of the stock fill report (9 columns): the filled order's number,
// trade type, symbol, side and order type, condition, fill price, quantity with the unit word, fill time and
// amount. Its rows are marked while their order's fill is new to the user.

#include <memory>
#include <string>

#include "trade/reports/QuickQueryRec.h"

class CQuickStockMatchQuery : public CQuickQueryRec {
  DECLARE_DYNAMIC(CQuickStockMatchQuery, CQuickQueryRec)

 public:
  static constexpr int kColumns = 9;
  // Column kAmount has no item of its own.
  static constexpr int kItems = 8;
  enum Column { kNumber = 0, kTradeType, kSymbol, kSide, kCondition, kPrice, kQuantity, kTime, kAmount };

  CQuickStockMatchQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag);
  std::string FormatColumn(const COrder* order, int column, int line) override;
};
