#pragma once
// CMatchTradeMergerRec: a row of the stock order list with merged fills: one order with its order time, last fill
// time and merged totals, and one child row per merged fill.

#include "trade/OrderReportRec.h"

class CMatchTradeMergerRec : public COrderReportRec {
  DECLARE_DYNAMIC(CMatchTradeMergerRec, COrderReportRec)

 public:
  enum Column { kNo, kId, kType, kAskAmount, kAskPrice, kAskTime, kBidAmount, kVolRemain, kAddUpAmount, kBidPrice,
    kBidTotal, kBidTime, kSource, kColumnCount };
  static constexpr UINT kEvenRowId = 77;
  static constexpr UINT kOddRowId = 78;

  CMatchTradeMergerRec();
  CMatchTradeMergerRec(const OrderReportRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color);

 private:
  void AddFillRows();
};
