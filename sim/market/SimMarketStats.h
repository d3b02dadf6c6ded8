#pragma once
// The bid and ask statistics of a whole market through the day, the series the bid/ask pane follows, worked out
// from the simulated market's state of the market's index, deterministic because the market is. Each series has
// one cumulative entry per update of the index (one per index tick); values are in 1/10000 like the index board's
// counts:
//
// | series | entries                                                                                          |
// |--------|--------------------------------------------------------------------------------------------------|
// | 33     | the whole market: 47 time (seconds of the day), 40 bid-order volume, 41 bid-order count, 42      |
// |        | ask-order volume, 43 ask-order count, 97 traded volume (each trade's size, in the unit of 40 and |
// |        | 42), 98 trade count (one per trade), 351 and 352 the limit-up bid orders' volume and count, 353  |
// |        | and 354 the limit-down ask orders' volume and count                                              |
// | 35-37  | the same fields for the first, second and third part of the market                               |
// | 34     | the same fields for the fourth part: the four parts add up to series 33 at every entry           |
//
// The markets are TSE.TW, OTC.TW and WNEI.TE. Series 33's newest entry is the index's own board fields 40 to 43,
// 97 and 98 (SimIndexBoardFields).
//
// The quote fields of the parts: the market's volume of the day (field 52) shared out in the proportion of the
// parts' traded volumes (97 of their newest entries), the fourth part taking what the rounding leaves, so that the
// four add up to field 52:
//
// | field | part                       |
// |-------|----------------------------|
// | 348   | the first part (series 35) |
// | 349   | the second (series 36)     |
// | 350   | the third (series 37)      |
// | 347   | the fourth (series 34)     |

#include <cstddef>
#include <vector>

#include "sim/market/SimTickFields.h"

constexpr int kSimSeriesMarketStats = 33;
constexpr int kSimSeriesMarketPartFourth = 34;
constexpr int kSimSeriesMarketPartFirst = 35;
constexpr int kSimSeriesMarketPartSecond = 36;
constexpr int kSimSeriesMarketPartThird = 37;

// Whether the symbol is one of the markets above.
bool IsSimMarketStatsSymbol(const SimSymbol& symbol);
bool IsSimMarketStatsSeries(int series);
// The parts' quote fields 347 to 350 now (empty for another symbol).
SimFieldValues SimMarketPartFields(const CSimMarket& market, const SimSymbol& symbol);
// One entry per update from index `from` on (the totals still count the earlier updates); empty for another
// series or symbol.
std::vector<SimFieldValues> SimMarketStatsSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                                 size_t from = 0);
