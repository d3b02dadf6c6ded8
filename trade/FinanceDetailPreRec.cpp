/*
 * Builds a margin position row with the matched price between quantity and date.
 */
#include "trade/FinanceDetailPreRec.h"

CFinanceDetailPreRec::CFinanceDetailPreRec(const MarginPositionRecord& record, const CStockKey* key,
                                           std::shared_ptr<CReportColor> color)
    : CFinancePreRec(record, key, std::move(color)) {
  BuildCells(true);
}
