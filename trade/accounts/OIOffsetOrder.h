#pragma once
// The order that offsets an open futures or options position, as the open-interest view opens it from a click
// on a position's quantity: the opposite side, the price the quote gives that side now (a two-leg position's
// price from both legs' quotes) and the offset flag set.

#include <functional>
#include <string>

#include "ext/trade/Order.h"

class CStockKey;

// 'B' for 'S', 'S' for 'B', 'N' for anything else.
char OppositeSide(char side);
// A spread's price from both legs' quotes as whole numbers of their decimals: the legs' fit prices (key 1 for
// side 1, key 2 for side 2) brought to the larger number of decimals, added when the sides are equal,
// subtracted (leg 2 less leg 1) when they differ; 0 when a key is missing.
double AlignedSpreadPrice(CStockKey* key1, CStockKey* key2, char side1, char side2);
// Leg 2's fit price less leg 1's; 0 when a key is missing or a leg has no price.
double PriceDifference(CStockKey* key1, CStockKey* key2, char side1, char side2);

// Turns a copy of a position into its offsetting order; only a click in the quantity column changes it. keyOf
// gives the quote key of a symbol (null: none held), whose quote then prices the order; without one a single
// leg keeps the position's price and a two-leg position stays as it is.
void MakeOffsetOrder(COrder& order, int column, const std::function<CStockKey*(const std::string&)>& keyOf);
