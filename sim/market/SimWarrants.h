#pragma once
// The warrants' model: each warrant is priced by the terminal's own option calculator (platform/core/
// BlackScholes.h) as the warrant pages use it, so that the volatility a page reads from a warrant's price is the
// one the market priced it at:
//
// | input          | value here                                                                          |
// |----------------|-------------------------------------------------------------------------------------|
// | spot           | the underlying's last price at the moment (its reference before its first trade)   |
// | strike         | the warrant's strike (SimSymbol::strike)                                            |
// | time           | the calendar days from the trading date to the expiry date, over 365               |
// | interest       | none, as the pages' calculator takes none without an input                          |
// | dividend       | none                                                                                |
// | exercise ratio | one share a warrant                                                                 |
// | volatility     | a warrant's own, from 24 % to 34 % by its code (SimWarrantVolatility)              |
//
// A warrant is quoted the model's value less and plus one price step on the stock grid (SimModelQuoteOf), and
// trades at the bid or the ask of the moment. Its first reference is the value at the underlying's reference on
// the market's first day; the walk its trades draw their volume and side from keeps starting where it always did
// (SimSymbol::walkPrice), so the market's other symbols trade as they did before warrants followed the model.

#include <cstdint>

#include "sim/market/SimOptionChain.h"
#include "sim/market/SimTypes.h"

constexpr double kSimWarrantVolatilityLow = 0.24;
constexpr double kSimWarrantVolatilityStep = 0.02;
constexpr int kSimWarrantVolatilitySteps = 6;
constexpr double kSimWarrantDaysPerYear = 365.0;

// The volatility the model prices a warrant at (a fraction a year).
double SimWarrantVolatility(const SimSymbol& warrant);
// The years of life a warrant has left on a trading date: calendar days to its expiry over 365; 0 once expired.
double SimWarrantYears(int expiryDate, int tradeDate);
// The model's value of a warrant (1/10000) at the underlying's price (1/10000) with that many years left; 0 for a
// spot without a price or a symbol that is no warrant.
double SimWarrantValue(const SimSymbol& warrant, std::int64_t spot, double years);
// The model's value of a warrant at the underlying's price on a trading date, with its bid and ask; all zero for a
// spot without a price or a symbol that is no warrant.
SimChainPrice SimWarrantPriceOf(const SimSymbol& warrant, std::int64_t spot, int tradeDate, int expiryDate);
