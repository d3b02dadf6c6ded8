#pragma once
// What a multi-order list's editable cells do to a row's order.

class COrder;
class CStockKey;

// The trade type of a securities row changes (0 regular, 2 fixed-price session, 1 odd-share): the quantity
// follows the new unit (an odd-share quantity above 499 becomes 499 lots), the order type is 0 for odd-share,
// the price type 0 in the fixed-price session (which has no price of its own), and the price is the fitting
// price of the row's side from the symbol's key (kept without a key) unless the price type leaves it at 0.
void ChangeListTradeType(COrder* order, int tradeType, CStockKey* key);
