#pragma once
// The bills market's rates: the traded bills rate with its deals, and two sets of five traded rate symbols of the Taiwan market, the primary rates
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

#include <cstdint>
#include <map>
#include <vector>

#include "sim/market/SimTypes.h"

constexpr int kSimTermRateDecimals = 4;
// The bills market's traded rate "SIRQ.TW": every trade is a bills deal whose tick carries the deal's id (220),
// kind 1..5 (221), class 1..2 (222), term in days (223) and record kind (224): every 25th trade corrects the deal
// before it (1, the same id, the corrected rate and volume), every 40th cancels the deal ten trades before it (2),
// every other trade is a deal of its own (0, id = its index + 1). Drawn from the trade's index and the market's
// seed, so the same trade always carries the same deal.
constexpr const char* kSimBillsSymbol = "SIRQ.TW";
// A bills deal's volume counts units of NT$100,000 (the symbol's lot, field 128), so that the deal lists show
// amounts of a tenth of a hundred million and more.
constexpr int kSimBillsDealUnit = 100000;
constexpr int kSimBillsFieldId = 220;
constexpr int kSimBillsFieldKind = 221;
constexpr int kSimBillsFieldClass = 222;
constexpr int kSimBillsFieldTerm = 223;
constexpr int kSimBillsFieldRecord = 224;
constexpr int kSimBillsCorrectionEvery = 25;
constexpr int kSimBillsCancellationEvery = 40;
constexpr int kSimBillsCancelledBack = 10;

// The term rates and the bills rate, after every older symbol.
std::vector<SimSymbol> SimTermRateSymbols();
bool IsSimBillsSymbol(const SimSymbol& symbol);
// The deal fields of trade index i of the bills symbol.
std::map<int, std::int64_t> SimBillsDealFields(std::uint64_t seed, std::int64_t index);
