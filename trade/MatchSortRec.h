#pragma once
// CMatchSortRec: a row of the stock order list sorted by time or number: one order with its state, order and fill
// prices and quantities and what remains to fill, and one child row per fill.

#include "trade/OrderReportRec.h"

class CMatchSortRec : public COrderReportRec {
  DECLARE_DYNAMIC(CMatchSortRec, COrderReportRec)

 public:
  enum Column { kTime, kNo, kId, kType, kNote, kAskPrice, kAskAmount, kState, kBidPrice, kBidAmount, kVolRemain,
    kPrice, kSource, kColumnCount };
  static constexpr UINT kEvenRowId = 19;
  static constexpr UINT kOddRowId = 20;

  CMatchSortRec();
  CMatchSortRec(const OrderReportRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color);

 private:
  void AddFillRows();
};
