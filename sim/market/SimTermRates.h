#pragma once
// The bills market's term rates: two sets of five traded rate symbols of the Taiwan market, the primary rates
// "rit01.TW" ... "rit12.TW" and the secondary rates "ri01.TW" ... "ri12.TW" for terms of one, three, six, nine and
// twelve months, which the term-rate chart pages show. Each trades on a stream of its own after every older
// symbol, so no other symbol's data changes.
//
// | what        | choice                                                                                   |
// |-------------|------------------------------------------------------------------------------------------|
// | prices      | the rate as a fraction with four decimals (0.0145 is a rate of 1.45 per cent), on a grid  |
// |             | of 0.0001; the longer the term the higher the first reference                             |
// | sessions    | the Taiwan exchange's (09:00 to 13:30)                                                    |
// | lot         | 1                                                                                        |

#include <vector>

#include "sim/market/SimTypes.h"

constexpr int kSimTermRateDecimals = 4;

std::vector<SimSymbol> SimTermRateSymbols();
