#pragma once
// CStoreQueryZEPRec: the holding row of the ZEP sales menu: the price change where the plain row shows the change
// ratio.

#include "trade/StoreQueryBaseRec.h"

class CStoreQueryZEPRec : public CStoreQueryBaseRec {
  DECLARE_DYNAMIC(CStoreQueryZEPRec, CStoreQueryBaseRec)

 public:
  CStoreQueryZEPRec() = default;
  CStoreQueryZEPRec(const HoldingRecord& record, const CStockKey* key, std::shared_ptr<CReportColor> color);
};
