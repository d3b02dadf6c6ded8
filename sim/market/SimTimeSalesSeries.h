#pragma once
// The tick series of the time-and-sales lists beyond the trades, worked out on request from the simulated
// market's state of a symbol (deterministic because the market and its seed are):
//
// | series | symbols                       | entries                                                              |
// |--------|-------------------------------|----------------------------------------------------------------------|
// | 48     | stocks (type 1), futures and  | the pre-market simulation: 12 matches from 08:30:00 every 150 s (60  |
// |        | options of exchange 3         | every 30 s for exchange 3, SimPreMarket.h)                           |
// |        |                               | around the reference price (47 time, 48 price, 49 bid, 50 ask, 51    |
// |        |                               | volume), the same all day                                            |
// | 49     | stocks (type 1)               | the simulated matching: one entry per five trades of the day, at the |
// |        |                               | fifth's time, price, bid and ask, with the five's volume             |
// | 28     | Hong Kong stocks (type 16,    | notes on the trades: trade i carries a "P" note (code 3) when i % 9  |
// |        | sub-type 2)                   | is 4, mark A (code 1) when i % 17 is 7 and mark B (code 2) when i %  |
// |        |                               | 23 is 11; 197 the code, 198 the trade, 47 its time, 48 its price and |
// |        |                               | 51 its volume for the "P" note                                       |
//
// The codes of field 197 become the note names in the quote library's store: 1 and 2 the texts of the two marks,
// 3 "P". Prices are in 1/10000 like every simulated price.

#include <vector>

#include "sim/market/SimTickFields.h"

constexpr int kSimSeriesPreMarket = 48;
constexpr int kSimSeriesSimulated = 49;
constexpr int kSimNoteMarkA = 1;
constexpr int kSimNoteMarkB = 2;
constexpr int kSimNoteP = 3;

// Whether a series is one of the table above.
bool IsSimTimeSalesSeries(int series);
// The series' entries from index `from` on (series 28 and 48 are small and given whole whatever `from`).
std::vector<SimFieldValues> SimTimeSalesSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                               size_t from = 0);
// Whether a Hong Kong symbol carries notes (series 28 of the table).
bool HasSimNotes(const SimSymbol& symbol);
