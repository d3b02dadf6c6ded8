#pragma once
// The tick table's two series, worked out on request from the simulated market's trades of a symbol (any symbol
// that trades; deterministic because the market is), and the depth view's five levels of the quote:
//
// | series | one entry per    | fields                                                                         |
// |--------|------------------|--------------------------------------------------------------------------------|
// | 39     | trade of the day | series 1's 47 time, 48 price, 49 and 50 the best bid and ask it met, 51        |
// |        |                  | volume, 52 cumulative volume; 53 the side as the table colours it: 1 the trade |
// |        |                  | met the bid (inner), 2 the ask (outer), 0 neither; 1 the symbol itself (a     |
// |        |                  | table of several symbols names each row's); 197 the marker, below; a quoted   |
// |        |                  | rate's (type 17) also 99, its quote's remark (SimQuotedRates.h)               |
// | 40     | trade of the day | the order statistics after it, series 2's: 47 time, 40 bid-order volume, 41    |
// |        |                  | bid-order count, 42 ask-order volume, 43 ask-order count                       |
// | 42     | trade of the day | the trades of related symbols: 47 the trade's time, 1 the related symbol, 48   |
// |        |                  | its price moved as the symbol's own price moved from the reference, 51 the     |
// |        |                  | trade's volume, 417 the group (three trades each); 197 the trade's marker      |
// | 43     | related symbol   | two entries each, sent whole: 1 the symbol, 71 its last trade's side (0 at the |
// |        |                  | bid, 1 at the ask), 48 its last price, 51 its last volume, 417 its group       |
// | 53     | related symbol   | sent whole: 1 the symbol, 49 and 50 its best bid and ask, 101 and 102 their    |
// |        |                  | volumes                                                                        |
//
// The related symbols of a futures contract or an option are the next six of its exchange and type in the
// universe's order (wrapping); other symbols have none. Field
// 1 carries the related symbol's position in the universe; the quote library gives its id as the text.
//
// The marker (field 197, on series 39 and 42): code 1, the text "M", on the trades a market maker's quote met,
// here every 13th trade of the day (index 6, 19, 32 ...); the other trades have none.
//
// Quote fields 397 to 416 (futures and options, types 6 and 9): the book's best five, bid prices 397-401, bid
// volumes 402-406, ask prices 407-411, ask volumes 412-416, as fields 17 to 36 give them.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sim/market/SimTickFields.h"

constexpr int kSimSeriesTradeTable = 39;
constexpr int kSimSeriesOrderStats = 40;
constexpr int kSimSeriesRelatedTrades = 42;
constexpr int kSimSeriesRelatedLast = 43;
constexpr int kSimSeriesRelatedQuotes = 53;
constexpr int kSimFieldRelatedSymbol = 1;
constexpr int kSimFieldRelatedGroup = 417;
constexpr int kSimFieldTableMarker = kSimTickFieldMark;
constexpr std::int64_t kSimTableMarkerMaker = 1;
constexpr size_t kSimTableMarkerEvery = 13;
constexpr size_t kSimTableMarkerAt = 6;
// The marker's text of a code ("M" for the market maker's, empty for another).
const char* SimTableMarkerText(std::int64_t code);
constexpr int kSimFieldDepthBidFirst = 397;
constexpr int kSimFieldDepthBidVolumeFirst = 402;
constexpr int kSimFieldDepthAskFirst = 407;
constexpr int kSimFieldDepthAskVolumeFirst = 412;

bool IsSimTradeTableSeries(int series);
// The series of related symbols that come whole (43 and 53).
bool IsSimRelatedWholeSeries(int series);
// The related symbols of a symbol, in the series' order.
std::vector<const SimSymbol*> SimTableRelatedSymbols(const CSimMarket& market, const SimSymbol& symbol);
// The series' entries from index `from` on (empty for another series).
std::vector<SimFieldValues> SimTradeTableSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                                size_t from = 0);
// The depth view's levels of a futures contract or an option: the quote's book fields copied to their numbers
// (nothing for other symbols).
SimFieldValues SimDepthLevelFields(const SimFieldValues& quote, const SimSymbol& symbol);
