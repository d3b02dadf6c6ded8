#pragma once
// The tick table's two series, worked out on request from the simulated market's trades of a symbol (any symbol
// that trades; deterministic because the market is), and the depth view's five levels of the quote:
//
// | series | one entry per    | fields                                                                         |
// |--------|------------------|--------------------------------------------------------------------------------|
// | 39     | trade of the day | series 1's 47 time, 48 price, 49 and 50 the best bid and ask it met, 51        |
// |        |                  | volume, 52 cumulative volume; 53 the side as the table colours it: 1 the trade |
// |        |                  | met the bid (inner), 2 the ask (outer), 0 neither                              |
// | 40     | trade of the day | the order statistics after it, series 2's: 47 time, 40 bid-order volume, 41    |
// |        |                  | bid-order count, 42 ask-order volume, 43 ask-order count                       |
//
// Quote fields 397 to 416 (futures and options, types 6 and 9): the book's best five, bid prices 397-401, bid
// volumes 402-406, ask prices 407-411, ask volumes 412-416, as fields 17 to 36 give them.

#include <vector>

#include "sim/market/SimTickFields.h"

constexpr int kSimSeriesTradeTable = 39;
constexpr int kSimSeriesOrderStats = 40;
constexpr int kSimFieldDepthBidFirst = 397;
constexpr int kSimFieldDepthBidVolumeFirst = 402;
constexpr int kSimFieldDepthAskFirst = 407;
constexpr int kSimFieldDepthAskVolumeFirst = 412;

bool IsSimTradeTableSeries(int series);
// The series' entries from index `from` on (empty for another series).
std::vector<SimFieldValues> SimTradeTableSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                                size_t from = 0);
// The depth view's levels of a futures contract or an option: the quote's book fields copied to their numbers
// (nothing for other symbols).
SimFieldValues SimDepthLevelFields(const SimFieldValues& quote, const SimSymbol& symbol);
