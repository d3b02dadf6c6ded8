#pragma once
// CMatchQueryRec: a row of the stock fill query: one fill with the symbol's live price, change and volume beside
// it, coloured by the fill's side and the symbol's change.

#include "trade/OrderReportRec.h"

class CMatchQueryRec : public COrderReportRec {
  DECLARE_DYNAMIC(CMatchQueryRec, COrderReportRec)

 public:
  enum Column { kNo, kId, kType, kBidAmount, kBidPrice, kBidTotal, kBidTime, kPrice, kPriceFluctuation, kVolume,
    kSource, kColumnCount };
  static constexpr UINT kEvenRowId = 56;
  static constexpr UINT kOddRowId = 57;

  CMatchQueryRec();
  CMatchQueryRec(const OrderReportRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color);
};
