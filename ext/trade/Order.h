#pragma once
// The trade library's order and fill record: one of the user's orders of the day (query kind 0) or one fill of
// an order (query kind 1), as the trade centre hands it out. The codes are those of DealConstants.h.

#include <cstdint>
#include <string>

#include "ext/trade/DealConstants.h"

class COrder {
 public:
  std::string orderNo;   // the broker's order number: an order and its fills share it
  std::string account;   // the account text
  std::string symbolId;  // the quote id of the symbol ("2330.TW")
  int dealType = kDealTypeStock;
  int source = kOrderSourceUser;
  int priceKind = kOrderPriceLimit;
  std::int64_t time = 0;  // seconds since 1970 of the order or the fill; 0: not known
  double price = 0;       // the order's (or fill's) price
  int decimals = 2;       // the price's decimal places
  char side = 'B';        // 'B' buy, 'S' sell
  int status = kOrderStatusPending;
  int flag = 0;        // kOrderFlagAccepted once the exchange took the order
  int quantity = 0;    // ordered (a fill: filled) quantity
  int filled = 0;      // an order's quantity filled so far
  int cancelled = 0;   // an order's quantity cancelled so far

  // An order that still works: what was filled and cancelled does not add up to the order quantity.
  bool IsWorking() const { return filled + cancelled < quantity; }
};
