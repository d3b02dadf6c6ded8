#pragma once
// CQuickFutOptMatchQuery: the row record of the futures and options fill report (9 columns). A fill of a
// two-leg order takes two rows: the second shows the second leg's symbol, side, price, quantity and the
// fill's second text.

#include <memory>
#include <string>

#include "trade/reports/QuickQueryRec.h"

class CQuickFutOptMatchQuery : public CQuickQueryRec {
  DECLARE_DYNAMIC(CQuickFutOptMatchQuery, CQuickQueryRec)

 public:
  static constexpr int kColumns = 9;
  enum Column { kNumber = 0, kSymbol, kOffset, kSide, kPrice, kQuantity, kFlag, kTime, kText };

  CQuickFutOptMatchQuery(std::unique_ptr<COrder> order, HWND host, int viewFlag);
  std::string FormatColumn(const COrder* order, int column, int line) override;

 protected:
  // The quick report pane bands its fill rows.
  int QuickBanding() const override { return 1; }
};
