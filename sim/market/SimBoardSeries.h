#pragma once
// The tick series the quote boards and the Hong Kong windows read beyond the trades, worked out from the
// simulated market's state of a symbol, deterministic because the market is:
//
// | series | symbols                  | entries                                                                 |
// |--------|--------------------------|-------------------------------------------------------------------------|
// | 28     | Taiwan listed stocks     | the opening auction's trade marked as a trial match: field 197 code 1, |
// |        |                          | field 198 the index of that trade in series 1                           |
// |        | Hong Kong stocks         | the notes on their trades (SimTimeSalesSeries.h)                        |
// | 44     | Taiwan indices (type 2)  | outer and inner volume (14, 15) after the second tenth of the day's     |
// |        |                          | trades                                                                  |
// | 45     | Taiwan indices           | order volumes and counts (56-60) after the second tenth                 |
// | 8      | stocks, sector indices   | the day's opening bid and ask: one entry once the symbol traded, at its |
// |        | and Hong Kong securities | first trade's time (47): 40 the bid, 42 the ask, today's record of the  |
// |        | (types 1, 3 and 16)      | server's opening history (data type 13, the whole market; SimSeries.h), |
// |        |                          | whole units; none on a day that history leaves out (TSE.TW's series 8   |
// |        |                          | is its breadth, SimBreadth.h)                                           |
// | 9      | Hong Kong (exchange 7)   | the broker queue in the explicit layout: B, A, (price, quantity,        |
// |        |                          | brokers) per level, the broker numbers, then the order counts per level |
//
// The index board fields 40-43, 56-60, 97 (the traded volume), 98 (the trade count in 1/10000) and 115 themselves
// come with SimIndexBoardFields. The parts of the
// market whose statistics the board's second view leaves out (series 36 and 37) are SimMarketStats.h's. The names of the
// brokers of series 9 are SimBrokerNames (the quote library's information table of kind 7).

#include <optional>
#include <string>
#include <vector>

#include "sim/market/SimSeries.h"
#include "sim/market/SimTickFields.h"

constexpr int kSimSeriesOpening = 8;
constexpr int kSimOpeningDataType = 13;
constexpr const char* kSimOpeningWholeMarket = "0";
constexpr int kSimSeriesBrokerQueue = 9;
constexpr int kSimSeriesExcluded = 28;
constexpr int kSimSeriesSecondView = 44;
constexpr int kSimSeriesSecondViewFlow = 45;
// Field 197's code of a trial-match trade.
constexpr int kSimTrialMatchCode = 1;

// The day's opening bid and ask of a symbol the opening history keeps (stocks, indices, futures and options), under
// the market its text names ("0" the whole market, "1" an index's market less two of its parts): today's record of
// that history once the symbol traded today, at the history's scale; none before the day's first trade or on a day
// the history leaves out. The data service hands it out as the day's value of data type 13.
std::optional<SimSeriesRecord> SimOpeningToday(const CSimMarket& market, const SimSymbol& symbol,
                                               const std::string& marketText);
// Whether the symbol has the opening's series 8.
bool HasSimOpeningSeries(const SimSymbol& symbol, int series);
// One entry per tick of a series of the table above (empty for other series or symbols); series 8 from index
// `from` on.
std::vector<SimFieldValues> SimBoardSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                           size_t from = 0);
// The order and trade counts of a Taiwan index (empty for other symbols).
SimFieldValues SimIndexBoardFields(const CSimMarket& market, const SimSymbol& symbol);
// The broker-name table: rows of first number, last number (four digits) and the name of the brokers in that
// range; here one row per broker number series 9 uses.
std::vector<std::vector<std::string>> SimBrokerNames();
