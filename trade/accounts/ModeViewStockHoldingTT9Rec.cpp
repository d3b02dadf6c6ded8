/*
 * Appends the cells in column order, with slot 1 last and the values unconverted; the cells after
 * slot 0 are no links.
 */
#include "trade/accounts/ModeViewStockHoldingTT9Rec.h"

#include <memory>

#include "trade/accounts/HoldingRecordItems.h"


CModeViewStockHoldingTT9Rec::CModeViewStockHoldingTT9Rec(const COrder& order)
    : CStockTradeRec(std::make_unique<COrder>(order)) {
  const COrder& o = *GetOrder();
  AddItem(HoldingProduct(o));
  AddItem(HoldingLinkedNumber(o.holding[0], true));
  for (int slot : {2, 3, 4, 5, 1}) AddItem(HoldingLinkedNumber(o.holding[slot], false));
}
