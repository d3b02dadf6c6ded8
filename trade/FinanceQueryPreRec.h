#pragma once
// CFinanceQueryPreRec: a margin position's row of the position query: the product, kind, quantity and date, the
// collateral and guarantee, the maintenance ratio as delivered and as reckoned at the current price, and that price.

#include "trade/FinancePreRec.h"

class CFinanceQueryPreRec : public CFinancePreRec {
  DECLARE_DYNAMIC(CFinanceQueryPreRec, CFinancePreRec)

 public:
  enum Column { kId, kType, kAmount, kBidDate, kCollateral, kGuarantee, kPrePreserveRatio, kPreserveRatio, kPrice,
    kColumnCount };
  CFinanceQueryPreRec() = default;
  CFinanceQueryPreRec(const MarginPositionRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color);
};
