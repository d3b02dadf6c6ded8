/*
 * Passes true for showChange, so the base constructor fills the third cell from GetChangeCell.
 */
#include "trade/StoreQueryZEPRec.h"

CStoreQueryZEPRec::CStoreQueryZEPRec(const HoldingRecord& record, const CStockKey* key,
                                     std::shared_ptr<CReportColor> color)
    : CStoreQueryBaseRec(record, key, std::move(color), true) {}
