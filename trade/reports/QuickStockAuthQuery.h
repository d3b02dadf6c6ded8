#pragma once
// CQuickStockAuthQuery: the row record of the stock order report (21 columns): numbers, trade type, check box,
// change and cancel buttons, symbol, side and order type, condition, price, the quantities with the unit word,
// average fill price, state (a link when the broker did not accept the order), times, source, broker and the
// detail icon.

#include <memory>
#include <string>

#include "trade/reports/QuickQueryRec.h"

class CQuickStockAuthQuery : public CQuickQueryRec {
  DECLARE_DYNAMIC(CQuickStockAuthQuery, CQuickQueryRec)

 public:
  static constexpr int kColumns = 21;
  enum Column {
    kNumber = 0, kTradeType, kCheck, kButtons, kSymbol, kSide, kCondition, kPrice, kOrdered, kOrderedLeft,
    kOpen, kFilled, kAverage, kState, kReportTime, kCancelled, kOrderTime, kOrderDate, kSource, kBroker, kDetail
  };

  CQuickStockAuthQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag);
  std::string FormatColumn(const COrder* order, int column, int line) override;

  // The price cell of an order that has no price of its own: its price type's text (a fixed-price order's
  // price as it stands).
  static std::string GetPriceString(const COrder& order);
  // The word after a quantity of the order: the trading unit's when it counts in units.
  static std::string GetUnitWord(const COrder& order);
};
