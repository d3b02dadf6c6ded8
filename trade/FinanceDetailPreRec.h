#pragma once
// CFinanceDetailPreRec: a margin position's detail row: the product, kind, quantity, matched price and date, the
// collateral and guarantee, the maintenance ratio as delivered and as reckoned at the current price, and that price.

#include "trade/FinancePreRec.h"

class CFinanceDetailPreRec : public CFinancePreRec {
  DECLARE_DYNAMIC(CFinanceDetailPreRec, CFinancePreRec)

 public:
  enum Column { kId, kType, kMatchVol, kMatchPrice, kMatchDate, kCollateral, kGuarantee, kPreserveRatio,
    kReferPreserveRatio, kRtPrice, kColumnCount };
  CFinanceDetailPreRec() = default;
  CFinanceDetailPreRec(const MarginPositionRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color);
};
