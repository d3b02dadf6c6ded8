#pragma once
// The whole order book of a Taiwan stock beyond its best five (tick series 3 of the quote library): one entry per
// price level resting at the moment, worked out on request from the market's state of the symbol and a random
// stream of the symbol's own (seeded from the market's seed, the symbol's id and its trades of the day), so that
// it changes with every trade, reads the same however often it is asked for, and changes no other data.
//
// | field | meaning                    | value here                                                              |
// |-------|----------------------------|-------------------------------------------------------------------------|
// | 48    | the level's price          | the best five of the quote, then deeper levels a price step apart, inside |
// |       |                            | the day's limits                                                        |
// | 51    | the volume resting there   | the quote's volume for the best five; 1 to kSimBookMaxVolume deeper     |
// | 71    | the side, as a character   | '0' (48) a bid, '1' (49) an ask                                         |
//
// Bids come first, best (highest) first, then the asks, best (lowest) first. Each side has kSimBookMinLevels to
// kSimBookMaxLevels levels when the day has traded; none before the first trade.

#include <vector>

#include "sim/market/SimTickFields.h"

constexpr int kSimSeriesBookDetail = 3;
constexpr int kSimBookSideBid = '0';
constexpr int kSimBookSideAsk = '1';
constexpr int kSimBookMinLevels = 8;
constexpr int kSimBookMaxLevels = 20;
constexpr int kSimBookMaxVolume = 600;

// Whether a symbol has a book detail: the Taiwan stocks, ETFs and warrants (type 1 of exchange 1).
bool HasSimBookDetail(const SimSymbol& symbol);
// The book's levels now (empty for a symbol without one).
std::vector<SimFieldValues> SimBookDetail(const CSimMarket& market, const SimSymbol& symbol);
