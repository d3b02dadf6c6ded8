#pragma once
// The fields of a symbol that the single-symbol windows read, in the quote library's numbering, worked out from
// the simulated market's state of the symbol: deterministic because the market is. Prices are in 1/10000 like
// every simulated price; volumes in shares (or contracts).
//
// | field | meaning                                          | value here                                        |
// |-------|--------------------------------------------------|---------------------------------------------------|
// | 5     | trade status code                                | 48 ('0', normal trading): the market never halts  |
// |       |                                                  | an index holds 49 ('1') in the half hour before   |
// |       |                                                  | its first session of a weekday (pre-open)         |
// | 10    | limit-up price                                   | the day's upper limit                             |
// | 11    | limit-down price                                 | the day's lower limit                             |
// | 12    | the exchange's notice on the stock               | 48 none, 49 attention stock, 50 disposition stock |
// |       |                                                  | (the few the universe marks, SimSymbol::notice)   |
// | 13    | volume of the previous trading day               | the day bar before today                          |
// | 14    | cumulative outer volume                          | volume of the day's trades at the ask             |
// | 15    | cumulative inner volume                          | volume of the day's trades at the bid             |
// | 17-21 | bid prices 1 to 5                                | the best five                                     |
// | 22-26 | bid volumes 1 to 5                               |                                                   |
// | 27-31 | ask prices 1 to 5                                |                                                   |
// | 32-36 | ask volumes 1 to 5                               |                                                   |
// | 47    | time of the last trade                           | seconds of the day; missing before a trade        |
// | 51    | volume of the last trade                         | missing before a trade                            |
// | 52    | volume of the day                                | 0 before a trade                                  |
// | 53    | side of the last trade                           | 50 at the ask (outer), 49 at the bid (inner), 48  |
// | 77    | average price of the day                         | as 82                                             |
// | 78    | change against the previous close                | last - previous close; missing before a trade     |
// | 79    | change ratio in 1/10000                          | change * 10000 / previous close, to the nearest   |
// |       |                                                  | unit (halves away from zero)                      |
// | 80    | outer share of the sided volume in 1/10000       | 14 * 10000 / (14 + 15); missing without sides     |
// | 81    | day's range in 1/10000 of the previous close     | (high - low) * 10000 / previous close             |
// | 82    | average price of the day                         | the trades' value / their volume                  |
// | 96    | turnover of the day                              | in ten thousands of the currency                  |
// | 101   | volume at the best bid                           | as 22, the size the option spreads show           |
// | 102   | volume at the best ask                           | as 32                                             |
// | 106   | bid-side total                                   | the five bid volumes added                        |
// | 107   | ask-side total                                   | the five ask volumes added                        |
// | 193   | futures: derived bid (a spread's buy order)      | a tick under the best bid                         |
// | 194   | futures: derived bid quantity                    | a third of the best bid's volume, at least 1      |
// | 195   | futures: derived ask                             | a tick over the best ask                          |
// | 196   | futures: derived ask quantity                    | a third of the best ask's volume, at least 1      |
// | 206   | price-to-book ratio in 1/100                     | stocks but funds; follows the last price          |
// | 225   | price-earnings ratio in 1/100                    | stocks but funds; follows the last price          |
// | 714   | exchange authority code                          | the exchange id                                   |
// | 124   | the trading day's first date                     | YYYYMMDD: the date its first session opens (the   |
// |       |                                                  | weekday before the trading date for a night       |
// |       |                                                  | session), of the day the quote is of              |
// | 125   | the trading day's second date                    | YYYYMMDD: the trading date                        |
//
// Tick series and their fields (prices in 1/10000, volumes in shares or contracts, times in seconds of the day):
//
// | series | one entry per         | fields                                                                     |
// |--------|-----------------------|----------------------------------------------------------------------------|
// | 1      | trade of the day      | 47 time, 48 price, 49 and 50 the best bid and ask the trade met, 51      |
// |        |                       | volume, 52 cumulative volume, 53 side (1 outer,                            |
// |        |                       | 2 inner, 0 between); futures also 66: the underlying's value at the trade  |
// |        |                       | less the trade's price (the basis, negated); symbols with a session over   |
// |        |                       | midnight also 535: the trading date (YYYYMMDD) the trade counts to; a      |
// |        |                       | quoted rate's entries are its dealers' quotes (price the bid, volume 0)    |
// |        |                       | with 99: the remark code of SimQuotedRates.h                               |
// | 5      | trade of the day      | series 1's fields and 14, 15 cumulative outer and inner volume             |
// | 2      | trade of the day      | the order book's running totals after the trade: 47 time, 40 bid-order     |
// |        |                       | volume, 41 bid-order count, 42 ask-order volume, 43 ask-order count        |
// |        |                       | (every trade met orders of both sides: the side it hit brings three times  |
// |        |                       | its volume and two orders, the other two times and one), 97 traded volume, |
// |        |                       | 98 trade count, 351 and 352 the bid orders' volume and count met at the    |
// |        |                       | day's upper limit, 353 and 354 the ask orders' at the lower limit, 117 and |
// |        |                       | 118 the average volume of a bid and of an ask order so far (40 / 41 and 42 |
// |        |                       | / 43, in 1/100)                                                            |
// | 21     | trade of an option    | 47 time and the calculator's values at the trade, from the spot's last     |
// |        | of the chain          | price then and the trade's price: 137 delta, 138 gamma, 139 vega (a        |
// |        |                       | volatility point), 140 theta (a day), 144 rho (a rate point), each in      |
// |        |                       | 1/10000; 141 the spot, 142 and 151 the implied volatility in % a year, 143 |
// |        |                       | the value at the contract's seeded volatility, 147 the premium over the    |
// |        |                       | spot in % (call: strike + price - spot; put: spot - strike + price), 148   |
// |        |                       | the break-even price (call: strike + price; put: strike - price), each in  |
// |        |                       | 1/100; the implied values are missing where the price lies outside what    |
// |        |                       | the model can give                                                         |
// | 22     | trade of an option    | 47 time, 141 the spot (1/100) and 145 its change against its previous     |
// |        | of the chain          | close in 1/100 % at the trade                                              |
// | 50     | minute of the day     | 47 the minute's end, 48 close, 51 volume, 52 cumulative volume, 511 open,  |
// |        |                       | 512 high, 513 low, 514 close, 515 volume, 516 trade count, 517 cumulative  |
// |        |                       | volume; futures also 518: field 66 of the minute's last trade              |
//
// A minute of the night session ending at midnight has the end 86400. A market's statistics (series 33 to 37) are
// SimMarketStats.h's; the Taiwan market's breadth (series 4, 6 to 8, 19, 20 and 26 of TSE.TW, 11 to 18 and 23 of
// TSEADV.TW) SimBreadth.h's.
// A Hong Kong stock's credit rates (database items of kind 17, dated) are SimCreditRates.h's; its closes before
// today (kind 16), earnings, shares in issue, board lot and server information 188 to 191 SimHKQuoteList.h's.
// What the Hong Kong page reads beside the fields:
//
// | data                                   | what it is here                                      | owner          |
// |----------------------------------------|------------------------------------------------------|----------------|
// | database items of kind 17, dated       | a stock's credit rates: lender, rate, caption texts  | SimCreditRates |
// | groups "G03010,G13010010" and          | the Hong Kong indexes (9) and stocks and funds (15)  | SimMarketGroups|
// | "G03010,G13010015" (table 30)          | in listing order; the stocks' names hold 控股 or not | (.h)           |
// | relation kind 6                        | the symbol's sector peers on its exchange            | SimOptionChain |
// | fixed pages of kind 1                  | a Hong Kong security's 23 x 80 Big5 text page, named | SimTextPages   |
// |                                        | by extended attribute 25                             |                |

#include <cstdint>
#include <vector>

#include "sim/market/SimFieldValues.h"
#include "sim/market/SimTypes.h"

class CSimMarket;

// A value the symbol does not have (before its first trade, a ratio of nothing).
constexpr std::int64_t kSimFieldMissing = -2147483648LL;

constexpr int kSimSeriesTrades = 1;
constexpr int kSimSeriesSidedTrades = 5;
constexpr int kSimSeriesMinutes = 50;
constexpr int kSimSeriesOrderTotals = 2;
constexpr int kSimSeriesOptionCalc = 21;
constexpr int kSimSeriesOptionSpot = 22;

// The wire numbers the market's quotes, its trade series and its book share (a trade's time, price, volume and
// side are the quote's last ones), defined here once for every file of the market.
constexpr int kSimFieldLastTime = 47;
constexpr int kSimFieldLast = 48;
constexpr int kSimFieldBid = 49;
constexpr int kSimFieldAsk = 50;
constexpr int kSimFieldLastVolume = 51;
constexpr int kSimFieldDayVolume = 52;
constexpr int kSimFieldLastSide = 53;
constexpr int kSimTickFieldBookSide = 71;
constexpr int kSimFieldBestBidVolume = 101;
constexpr int kSimFieldBestAskVolume = 102;
// The order volumes of the order totals (series 2) and of the opening (series 8).
constexpr int kSimTickFieldBidOrderVolume = 40;
constexpr int kSimTickFieldAskOrderVolume = 42;
// A trade's mark: a note's code in series 28, the trade tables' marker in series 39 and 42.
constexpr int kSimTickFieldMark = 197;

constexpr int kSimSideNone = 0;
constexpr int kSimSideOuter = 1;
constexpr int kSimSideInner = 2;

// Outer when the trade met the ask, inner when it met the bid, none in between.
int SimTradeSide(const SimTick& tick);
// A market-local HHMMSS as seconds of the day, the time the tick series carry.
int SimSecondsOfDay(int hhmmss);


// The quote fields of the table above for the symbol's current day.
SimFieldValues SimQuoteFields(CSimMarket& market, const SimSymbol& symbol);
// One entry per tick of a series (empty for a series not listed above), from index `from` on (the running totals
// still count the earlier ticks).
std::vector<SimFieldValues> SimTickSeries(const CSimMarket& market, const SimSymbol& symbol, int series,
                                          size_t from = 0);
