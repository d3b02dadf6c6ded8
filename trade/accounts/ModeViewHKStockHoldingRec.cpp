/*
 * Builds a Hong Kong holding row of ten cells from its own copy of the order.
 */
#include "trade/accounts/ModeViewHKStockHoldingRec.h"

#include <memory>

#include "ext/base/RcFile.h"
#include "trade/accounts/AccountReportConstants.h"
#include "trade/accounts/HoldingRecordItems.h"


CModeViewHKStockHoldingRec::CModeViewHKStockHoldingRec(const COrder& order, int label)
    : CStockTradeRec(std::make_unique<COrder>(order)) {
  const COrder& o = *GetOrder();
  AddItem(std::make_unique<CReportRecordItemText>(o.marketName));
  AddItem(HoldingProduct(o));
  // Slot 1 is left out here and added after the others as a link, so it stands at index 7 and not
  // next to slot 0.
  for (int slot : {0, 2, 3, 4, 5}) AddItem(HoldingNumber(o.holding[slot]));
  AddItem(HoldingLinkedNumber(o.holding[1], true));
  AddItem(std::make_unique<CReportRecordItemText>(o.currencyName));
  // An unknown label still adds an empty cell, which keeps every row at ten.
  const std::string text = label == 0   ? LoadString(kHKHoldingLabelGeneral)
                           : label == 1 ? LoadString(kHKHoldingLabelBooked)
                                        : std::string();
  AddItem(std::make_unique<CReportRecordItemText>(text));
}
