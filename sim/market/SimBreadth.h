#pragma once
// The breadth of the Taiwan market through the day: how many stocks rise and fall, the volume on each side and
// the orders behind it, worked out from the simulated market's state of its index TSE.TW, deterministic because
// the market is. The index's series have one entry per index tick (counts as they stand after the tick, volumes
// and orders cumulative); the breadth symbol TSEADV.TW carries the newest of them as its one entry (tick 0),
// replaced at every update. Every entry has 47 (seconds of the day): the time of the index tick in the index's
// series, the time the breadth symbol published the snapshot (its own latest trade, never before the index tick)
// in the breadth symbol's.
//
// | series (TSE.TW) | series (TSEADV.TW) | fields                                                                |
// |-----------------|--------------------|-----------------------------------------------------------------------|
// | 4               | 12                 | 54 sell-order volume, 55 buy-order volume                             |
// | 5 (sided)       | 13                 | 14 outer and 15 inner volume (the index's sided trades)               |
// | 6               | 17                 | 56 buy orders, 57 sell orders (counts), 58 orders at an unchanged     |
// |                 |                    | price, 59 the buy orders of stocks at the upper limit (part of 56),   |
// |                 |                    | 60 the sell orders of stocks at the lower limit (part of 57)          |
// | 7               | 18                 | 61 trades at a rising price, 62 at a falling one (counts), 63 and 64  |
// |                 |                    | those of stocks at the upper and the lower limit (parts of 61 and     |
// |                 |                    | 62), 65 trades at an unchanged price                                  |
// | 8               | 14                 | the whole market: 72 rising stocks, 74 falling stocks (counts), 73    |
// |                 |                    | and 75 the rising and falling stocks' volume                          |
// | 19              | 15                 | the same for the electronics part of the market                       |
// | 20              | 16                 | the same for the financial part                                       |
// | 26              | 23                 | 165 stocks at the day's upper limit, 166 at the lower (counts)        |
// | 1 (trades)      | 11                 | 48 the index value in 1/100, 51 the index's day volume (TSEADV.TW     |
// |                 |                    | only; the index's series 1 is SimTickFields.h's)                      |
//
// Before the index's first trade of the day the breadth symbol has no entries.
//
// The bar graph's other indices (OTC.TW, TSE23.TW, TSE28.TW, TW50.TW and WNEI.TE) carry the same index series,
// worked out from their own ticks the same way (the market's stock counts stand for theirs); series 2 and 5 of
// every symbol are SimTickFields.h's.

#include <cstddef>
#include <vector>

#include "sim/market/SimTickFields.h"

constexpr const char* kSimBreadthIndex = "TSE.TW";
// The indices whose series the table gives: the market's index first, then those the bar graph reads.
constexpr const char* kSimBreadthIndices[] = {"TSE.TW", "OTC.TW", "TSE23.TW", "TSE28.TW", "TW50.TW", "WNEI.TE"};
constexpr const char* kSimBreadthSymbol = "TSEADV.TW";
// The breadth symbol's weight on its own stream: at the demo market's 20 trades a second it takes a snapshot about
// twice a second (SimTypes.h: rate x weight / kSimOwnStreamWeightBase).
constexpr int kSimBreadthSnapshotWeight = 10;

// Whether the series is one of the index's breadth series above (4, 6, 7, 8, 19, 20, 26).
bool IsSimBreadthIndexSeries(int series);
// Whether the series is one of the breadth symbol's (11 to 18, 23).
bool IsSimBreadthSymbolSeries(int series);
// Whether the symbol is one of the indices above.
bool IsSimBreadthIndexSymbol(const SimSymbol& symbol);
// Whether the symbol serves the series of the table (an index, or the breadth symbol).
bool HasSimBreadthSeries(const SimSymbol& symbol, int series);
// The index's entries from index `from` on, or the breadth symbol's one entry; empty for another series or
// symbol.
std::vector<SimFieldValues> SimBreadthSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                             size_t from = 0);
// The number of entries the series has now.
int SimBreadthSeriesCount(const CSimMarket& market, const SimSymbol& symbol, int series);
