#pragma once
// What a click on a holding row's link proposes: the copy of the holding's order the trade bar opens, by the
// report's kind and the clicked column (a sell of what is held, or a buy that covers), at the price the symbol's
// quote gives the side now.

#include "ext/trade/Order.h"

class CStockKey;

// Prepares the copy. key is the symbol's quote key (null: none held; the full, odd-share and trade-type-9
// reports then leave the order as it is); boardLot is the symbol's board lot (the trade-type-9 sell rounds to
// it; 0 or less: no rounding).
void PrepareHoldingOrder(int reportType, int column, COrder& order, CStockKey* key, int boardLot);
