#pragma once
// The credit rates the lenders quote on a Hong Kong stock: the symbol's database items of kind 17, dated. A
// record's texts are the lender, the share of the stock's value it lends against, in percent, and the rate it
// charges, in percent a year:
//
// | record | date                         | texts                                               |
// |--------|------------------------------|-----------------------------------------------------|
// | 0      | the trading day before today | a lender, its earlier ratio ("50" to "70"), a rate   |
// | 1 to n | today (n is 2 or 3)          | lenders in turn, each ratio a multiple of 5, a rate  |
//
// Only stocks of exchange 7 have them (its funds too); every other symbol has none.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimMarket;

struct SimCreditRate {
  int date = 0;  // YYYYMMDD
  std::vector<std::string> texts;
  bool operator==(const SimCreditRate&) const = default;
};

// The symbol's records, oldest first; empty for a symbol without them.
std::vector<SimCreditRate> SimCreditRates(CSimMarket& market, const SimSymbol& symbol);
