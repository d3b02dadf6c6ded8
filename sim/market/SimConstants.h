#pragma once

#include <cstdint>
// The numbers the simulated market's data service reports for its exchanges and symbols: exchange id, symbol
// type and sub-type. The terminal reads many of them as fixed numbers (Hong Kong securities are type 16 on
// exchange 7, futures type 6 and options type 9 on exchange 3, indices are types 2 to 4 and 15 ...), so they are
// the numbers its readers expect. Where no reader fixes a number the choice is ours: the table below gives each
// such choice with its reason.

// Exchange ids.
constexpr int kSimExchTW = 1;  // Taiwan: listed and OTC stocks, ETFs, warrants, indices (".TW")
constexpr int kSimExchTF = 3;  // Taiwan futures and options (".TF")
constexpr int kSimExchHK = 7;  // Hong Kong (".HK")
constexpr int kSimExchSH = 8;  // Shanghai (".SH")
constexpr int kSimExchSZ = 9;  // Shenzhen (".SZ")
constexpr int kSimExchTE = 10;  // the market statistics of WNEI.TE (".TE")

// Symbol types.
constexpr int kSimTypeStock = 1;        // Taiwan and mainland stocks and ETFs, Taiwan warrants
constexpr int kSimTypeIndex = 2;        // Taiwan indices
constexpr int kSimTypeSectorIndex = 3;  // the markets' sector indices, whose volume is a part of their market's
constexpr int kSimTypeFutures = 6;
constexpr int kSimTypeOption = 9;
constexpr int kSimTypeOtherIndex = 15;  // Hong Kong and mainland indices
constexpr int kSimTypeHKSecurity = 16;  // Hong Kong securities
constexpr int kSimTypeQuotedRate = 17;  // the dealers' foreign-exchange quotes: a bid and an ask, no trades
constexpr int kSimTypeChequeRate = 32;  // the bills market's traded rate: every trade a bills deal's record

// Sub-types.
constexpr int kSimSubPlain = 0;        // every symbol the rows below do not name
constexpr int kSimSubOtc = 2;          // type 1: Taiwan OTC stocks
constexpr int kSimSubCallWarrant = 3;  // type 1: Taiwan call warrants
constexpr int kSimSubPutWarrant = 4;   // type 1: Taiwan put warrants
constexpr int kSimSubOtherIndex = 1;   // type 15: Hong Kong and mainland indices
constexpr int kSimSubHKStock = 2;      // type 16: Hong Kong stocks
constexpr int kSimSubFuturesSpread = 1;  // type 6: calendar spreads of two futures months (SimSpreads.h)

// The numbers no reader fixes, and why they are these:
//
// | symbols                  | exch | type | sub  | why                                                             |
// |--------------------------|------|------|------|-----------------------------------------------------------------|
// | TW listed stocks, ETFs   | 1    | 1    | 0    | the plain stock; sub-types 0-7 keep the simulated-match quote   |
// | TW OTC stocks            | 1    | 1    | 2    | type-1 sub-types 1, 6 and 8 are priced against a related symbol |
// | TW call and put warrants | 1    | 1    | 3, 4 | traded as stocks; no index (2-4, 15) or option type takes them  |
// | TW indices               | 1    | 2    | 0    | the tick board gives type 2 the views of the Taiwan market      |
// | HK and mainland indices  | 7-9  | 15   | 1    | an index without those views; sub-type 1 shows every field      |
// | SH and SZ stocks         | 8, 9 | 1    | 0    | the plain stock, told apart by its exchange                     |
// | futures                  | 3    | 6    | 0    | type-6 sub-type 1 may trade at or below 0, has no pre-market    |
// | futures spreads          | 3    | 6    | 1    | that sub-type: a spread's price may be 0 or below               |
// | options                  | 3    | 9    | 0    | the plain option                                                |
// | foreign-exchange quotes  | 1    | 17   | 0    | type 17 is quoted, never traded: its last price is the best bid |
// |                          |      |      |      | and its ticks show bid, ask and a remark; on the Taiwan         |
// |                          |      |      |      | exchange so that it is fed wherever the Taiwan market is        |
// | SIRQ.TW                  | 1    | 32   | 0    | the cheque-rate family: its ticks are bills deals' records, which |
// |                          |      |      |      | the time-and-sales module filters by kind, class and term        |
// | WNEI.TE                  | 10   | 2    | 0    | a market of its own beside the Taiwan indices, with their views  |
// | HK exchange-traded funds | 7    | 16   | 206  | best levels without a broker queue (sim/market/SimHKFunds.h)    |
// | exchanges 2, 4, 5, 6     | -    | -    | -    | left free for the terminal's markets that are not simulated     |

// Warrants expire half a year and more after the market's first day (a month later per underlying); the index
// options at the end of the month.
constexpr int kSimWarrantLifeDays = 180;
constexpr int kSimWarrantLifeStepDays = 30;
constexpr int kSimOptionLifeDays = 30;
// Warrants are issued in units; each issue of an underlying (in universe order) is a step larger.
constexpr std::int64_t kSimWarrantIssuedUnits = 20000000;
constexpr std::int64_t kSimWarrantIssuedStep = 5000000;
