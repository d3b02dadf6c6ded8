#pragma once
// CQuickOverseasAuthQuery: the row record of the overseas order report (17 columns): check box, cancel and
// change-quantity buttons, order time, number, side (at auction noted), currency, symbol, quantities,
// price, market, session flag, average fill, message, state and price type.

#include <memory>
#include <string>

#include "trade/reports/QuickQueryRec.h"

class CQuickOverseasAuthQuery : public CQuickQueryRec {
  DECLARE_DYNAMIC(CQuickOverseasAuthQuery, CQuickQueryRec)

 public:
  static constexpr int kColumns = 17;
  enum Column {
    kCheck = 0, kButtons, kTime, kNumber, kSide, kCurrency, kSymbol, kOrdered, kPrice, kMarket, kFlag, kFilled,
    kCancelled, kAverage, kMessage, kState, kPriceType
  };

  CQuickOverseasAuthQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag);
  std::string FormatColumn(const COrder* order, int column, int line) override;

  // The side's text, at auction noted after it.
  static std::string SideText(const COrder& order);
  // A price with the order's decimals, or the no-price text for none.
  static std::string OverseasPriceText(double price, int decimals);
  static std::string OverseasFlagText(int flag);
};
