#pragma once
// CQuickFutOptAuthQuery: the row record of the futures and options order report (19 columns). A two-leg order
// takes two rows: the second shows only the second leg's symbol and side, and grounds by that side.

#include <memory>
#include <string>

#include "trade/reports/QuickQueryRec.h"

class CQuickFutOptAuthQuery : public CQuickQueryRec {
  DECLARE_DYNAMIC(CQuickFutOptAuthQuery, CQuickQueryRec)

 public:
  static constexpr int kColumns = 19;
  enum Column {
    kNumber = 0, kCheck, kButtons, kSymbol, kSide, kPrice, kOrdered, kOrderedLeft, kOpen, kFilled, kAverage,
    kState, kTime, kCancelled, kOrderTime, kFlag, kOrderDate, kSource, kDetail
  };

  CQuickFutOptAuthQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag);
  std::string FormatColumn(const COrder* order, int column, int line) override;
  // The second row of a two-leg order grounds by the second leg's side.
  COLORREF BuySellMode() const override;

  // The symbol of a line: the order's own (0) or its second leg's (1).
  static std::string SymbolText(const COrder& order, int line);
  // The price cell: the price (without its ending zeros when trimmed), or the market price types' texts for an
  // order without one.
  static std::string FutPriceText(const COrder& order, bool trim = true);
  // The futures two-state flag's text.
  static std::string FutFlagText(int flag);
  // The order's state is shown red: not accepted, or an error came with it.
  static bool IsStateAlarm(const COrder& order);
};
