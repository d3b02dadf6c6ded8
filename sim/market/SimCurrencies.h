#pragma once
// The currencies of the simulated market that the cross-rate table quotes: one dealers' rate per currency against
// the US dollar, each quoted as the market names the pair (euro, pound and Australian dollar in dollars, the others
// in their own currency per dollar). They are dealer rates like the island's own (SimQuotedRates.h): a bid and an
// ask now and then, from a random stream of each rate's own, so the currencies change no other symbol's data.
//
// | what           | value here                                                                             |
// |----------------|----------------------------------------------------------------------------------------|
// | id             | the pair's six letters and ".TW" (quoted by the island's dealer banks)                  |
// | name           | the currency's name: the table's headers show it                                       |
// | decimals       | kSimCurrencyDecimals                                                                   |
// | price step     | 0.0001 below 10, 0.001 below 100, 0.01 from 100 (SimTickRule::Currency)                |
// | session        | the Taiwan exchange's, 09:00 to 13:30, as the dealers' other rates                      |

#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

constexpr int kSimCurrencyDecimals = 4;

// One currency: its pair's symbol id, and whether the pair quotes the dollar in the currency ("USDJPY") rather
// than the currency in dollars ("EURUSD").
struct SimCurrency {
  std::string id;
  bool dollarFirst = false;
};

// The currencies in the order the demo's table lists them.
const std::vector<SimCurrency>& SimCurrencies();
// Their symbols, for the universe to list after every other symbol.
std::vector<SimSymbol> SimCurrencySymbols();
