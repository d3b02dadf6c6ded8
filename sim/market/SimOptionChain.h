#pragma once
// The simulated market's option chain: option products (symbol type 24) and their contracts by month and
// strike, with the futures of every contract month, priced from their spot by the terminal's own option model
// (platform/core/BlackScholes.h) so that a chain's quotes agree with one another. Every contract lies on the
// strike grid of its product; the near month of the index options keeps the codes the market always listed.
//
// | what                        | value here                                                                  |
// |-----------------------------|-----------------------------------------------------------------------------|
// | products (info table 17)    | market code, group, category, display name, product symbol, hidden flag     |
// |                             | ("1" on the hidden row); the index options TXO.TF, their weekly series      |
// |                             | TX1.TF and TX2.TF, the stock options CDO.TF and the hidden TEO.TF           |
// | product attribute 17 "V1"   | the underlying: the alias of the near month's futures (FITXN*1.TF)          |
// | product attribute 19 "V1"   | the further products whose contracts join the chain (TXO.TF: TX1, TX2)     |
// | contract attribute 3        | "V1" year, "V2" month (two digits), "V3" strike, "V4" C or P; the weekly   |
// |                             | series also "V5" W and "V6" 1 or 2. The weeklies carry the near month's    |
// |                             | year and month: they are that month's weekly series                        |
// | contract months             | monthly series expire 30, 65 and 100 days after the market's first day     |
// |                             | (35 days apart, so no two fall in one calendar month); the weeklies after  |
// |                             | 9 and 16 days; the stock options have two months                           |
// | strikes                     | 21 a month around the spot's reference (TXO 22000 to 24000 by 100, CDO 850 |
// |                             | to 1250 by 20), 22500 to 23500 the codes TXO<strike><C/P>.TF already listed |
// | month futures               | <root><MM>.TF for every calendar month (FITXN01.TF ... FITXN12.TF, CDF01.TF |
// |                             | ...), read id "<root>*<n>.TF" for the n-th listed month; their value is    |
// |                             | the spot's last price carried to the month's expiry: spot x e^(-q T)       |
// | listed months' aliases      | <root>*<n>.TF (FITXN*1.TF the near month): the n-th listed month's futures |
// |                             | under a name that stays, quoted as it is, read id the month's own code    |
// | mini futures                | the index options' second futures root FIMTXN (FIMTXN<MM>.TF, FIMTXN*<n>.TF), |
// |                             | quoted as the big contract's months are, a quarter of its points value;   |
// |                             | they quote only (the product's stream trades the big contract)            |
// | multipliers (info table 12) | contract code, points value, name: the option and futures products         |
// | option value                | Black-Scholes on the spot's last price, no interest, the product's dividend |
// |                             | yield q, T = (days to expiry + 1) / 365, a volatility seeded per product,   |
// |                             | series and month with a smile in the strike (SimChainVolatility)           |
// | bid and ask                 | options: the value less and plus one price step, on the exchange's grid    |
// |                             | (no bid when that falls to 0); futures: the grid price at or under the     |
// |                             | value and one step over it. With no interest the call less the put plus    |
// |                             | the strike is the month futures' value, so parity holds within the spreads |
// | trades                      | at the bid or the ask of the moment. Each product trades on a stream of its |
// |                             | own (seeded from the market's seed and its id; its weight a share of the   |
// |                             | market's rate) and each trade picks one of its contracts within five       |
// |                             | strikes of the centre, or one of its listed month futures; the others     |
// |                             | quote only. The listed near-month TXO codes keep their place in the        |
// |                             | market's choice by weight, and the draws it spends on them stay the same   |
// | relations                   | product symbols only: kind 4 the product's contracts, kind 3 its           |
// |                             | underlyings (the near month's alias, then the spot), kind 5 the codes whose |
// |                             | headlines concern it (the spot)                                             |
// | read and spot ids           | the records of the chain's symbols name the spot (TSE.TW, 2330.TW) and the |
// |                             | month futures and aliases their read ids                                   |
// | option targets              | <code>00.TF (TXO00.TF, CDO00.TF) of each monthly product: quoted at the    |
// |                             | spot's value on the futures grid, never traded                              |
// | month-letter codes          | the market data's derivative lookup (HQGetZRID kind 3) also names a monthly |
// |                             | contract by <product><strike, five digits><month letter><year's last digit> |
// |                             | of its expiry (TXO23000L7: the call of December of a year ending in 7; puts |
// |                             | M to X); a calendar month's futures by <exchange code><month letter><year's |
// |                             | last digit> of its expiry (TXFE1: FITXN05.TF expiring in May of a year     |
// |                             | ending in 1); the weeklies, the aliases and the near/next TXF00 have none  |
// | futures month (attribute 2) | "V1" year, "V2" month of the expiry of the universe's near and next futures |
// |                             | (TXF00, TXF01, EXF00 ...), whose trade codes start with the product's code |
// | days to expiry (field 254)  | contracts and month futures: calendar days from the trade date to expiry   |
// | information table 28        | a row per monthly product: the product symbol, its near month's volatility  |
// |                             | about the centre strike (in %, two decimals), and the volatility view: "1"  |
// |                             | (expected to fall) when that volatility is above the middle of the seeded  |
// |                             | range, else "0" (expected to rise)                                          |
// | information table 21        | a row per product with contracts: the product symbol, then its reference   |
// |                             | underlyings (the aliases of the listed months, those of the mini futures,  |
// |                             | then the spot), as one comma-separated text                                 |

#include <cstdint>
#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimUniverse;

constexpr int kSimTypeOptionProduct = 24;
// The extended attributes of the chain.
constexpr int kSimExtAttrContract = 3;
// A futures contract's month: "V1" year, "V2" month (two digits) of its expiry.
constexpr int kSimExtAttrFuturesMonth = 2;
constexpr int kSimExtAttrUnderlying = 17;
constexpr int kSimExtAttrFurtherProducts = 19;
// The relation kind of the codes whose headlines concern a symbol.
constexpr int kSimRelationNewsCodes = 5;
// Kind 6 names the symbol's peers of its sector on its exchange, as kind 3 does; the Hong Kong page's strips read it.
constexpr int kSimRelationSectorPeers = 6;
// The information table of the products and the information strings of the reference underlyings.
constexpr int kSimInfoOptionProducts = 17;
constexpr int kSimInfoReferenceUnderlyings = 21;
constexpr int kSimInfoMultipliers = 12;
// The series text of the standard monthly contracts.
constexpr const char* kSimMonthlySeries = "W6";
// The chain's interest rate: none, so that the synthetic futures of every strike is the month futures.
constexpr double kSimChainRate = 0.0;

struct SimOptionProduct {
  std::string market;    // the futures exchange's code
  std::string group;
  std::string category;
  std::string name;
  std::string symbol;    // "TXO.TF"
  bool hidden = false;
  std::string code;      // contract code root: "TXO"
  std::string spot;      // "TSE.TW"; empty for a product without contracts
  std::string futuresRoot;  // "FITX": the month futures <root><MM>.TF
  std::string miniRoot;     // a second futures root on the same spot ("FIMTXN"); empty when none
  std::string further;   // the further products, comma-separated
  int months = 0;        // contract months listed (monthly series); 0 for a weekly product
  int week = 0;          // 1 or 2 for a weekly product
  int centre = 0;        // the middle strike
  int step = 0;          // between strikes
  double dividendYield = 0;
  int decimals = 1;
  int weight = 0;        // the product's stream: its trades a second are the market's rate x weight / 100
};

// The chain's facts of one contract.
struct SimChainContract {
  int product = -1;  // index into SimOptionProducts()
  int month = 0;     // 0 the near month
  int week = 0;      // 0 the monthly series, 1 or 2 a weekly one
  int strike = 0;
  char side = 'C';
};

struct SimMonthFutures {
  int product = -1;
  int month = 0;     // 1 to 12; 0 for an alias
  int position = 0;  // an alias: the n-th listed month, from 1
  int root = 0;      // kSimFuturesRoot or kSimMiniRoot
};
constexpr int kSimFuturesRoot = 0;
constexpr int kSimMiniRoot = 1;
// A monthly product's option target <code>00.TF (TXO00.TF): the spot itself, under the name the strategy rules
// price strikes against; it quotes only and never expires.
constexpr int kSimTargetRoot = 2;

// A contract's or a month futures' value and its bid and ask (1/10000; bid 0 when there is none).
struct SimChainPrice {
  std::int64_t value = 0;
  std::int64_t bid = 0;
  std::int64_t ask = 0;
};

const std::vector<SimOptionProduct>& SimOptionProducts();
// The products, contracts and month futures the universe appends, leaving out the ids it already lists.
std::vector<SimSymbol> SimOptionChainSymbols(const CSimUniverse& listed);
// Null for a symbol outside the chain; -1 for a symbol that is no product.
const SimChainContract* SimChainContractOf(const std::string& id);
const SimMonthFutures* SimMonthFuturesOf(const std::string& id);
// The contract code of a derivative as the multipliers' table keys it (the option product's code, the futures
// root); the exchange's near and next index futures under their short codes too. Empty for anything else.
std::string SimContractCode(const std::string& id);
// The exchange's product code a calendar month's futures is traded under (TXF for FITXN05.TF, MXF for the mini
// root, a stock futures root its own); empty for an alias and an option target, which name no month.
std::string SimMonthFuturesExchangeCode(const SimMonthFutures& futures);
// The exchange's product code of any futures with a contract month: a calendar month's as above, the universe's
// near and next futures' own three letters (TXF of TXF00); empty for any other symbol.
std::string SimFuturesExchangeCode(const SimSymbol& symbol);
int SimOptionProductOf(const std::string& id);

// The product whose stream trades a symbol (a contract within five strikes of its centre, or a month futures of
// a listed month of a market that starts on startDate), or -1 for a symbol no product trades.
int SimChainTradingProduct(const SimSymbol& symbol, int startDate);
// Days after the market's first day at which a contract expires (its SimSymbol::lifeDays).
int SimChainLifeDays(int month, int week);
// A contract's last trading day (YYYYMMDD) for a market that opened on startDate.
int SimChainContractExpiry(const SimChainContract& contract, int startDate);
// The expiry date of a month futures for a market that starts on startDate: the day its product's monthly
// options of that month expire, or the 15th of the month's next occurrence when no listed month falls in it.
int SimMonthFuturesExpiry(const SimMonthFutures& futures, int startDate);
// The code of a product's month futures of a calendar month ("FITXN01.TF"), the alias of its n-th listed month
// ("FITXN*1.TF"), and the alias of its near month (empty for a product without contracts).
std::string SimMonthFuturesID(const SimOptionProduct& product, int month, int root = kSimFuturesRoot);
std::string SimMonthAliasID(const SimOptionProduct& product, int position, int root = kSimFuturesRoot);
std::string SimNearFuturesID(const SimOptionProduct& product, int startDate);
// The read id of a month futures: the alias "<root>*<n>.TF" of the n-th listed month; empty for a month no listed
// contract month falls in. An alias reads its month's own code.
std::string SimMonthFuturesReadID(const SimMonthFutures& futures, int startDate);
// The read id and the spot of a symbol as its record reports them; empty outside the chain.
std::string SimChainReadID(const SimSymbol& symbol, int startDate);
std::string SimChainSpotID(const SimSymbol& symbol);

// The option target of a monthly product ("TXO00.TF"); empty for a product without contracts or months.
std::string SimOptionTargetID(const SimOptionProduct& product);
// Calendar days from a trade date to the expiry of a contract or a month futures; -1 for any other symbol.
int SimChainDaysToExpiry(const SimSymbol& symbol, int tradeDate, int startDate);

// The volatility a contract is priced at: per product, series and month a seeded level (14 % to 22 %) with a smile
// in the strike's distance from the spot's reference.
double SimChainVolatility(std::uint64_t seed, const SimChainContract& contract);
// The years of life left at a trade date: (days to expiry + 1) / 365; 0 once expired.
double SimChainYears(int expiryDate, int tradeDate);
// The price of a contract or a month futures at a spot price (1/10000) on a trade date; all zero for a symbol
// outside the chain or a spot without a price.
SimChainPrice SimChainPriceOf(std::uint64_t seed, const SimSymbol& symbol, std::int64_t spot, int tradeDate,
                              int startDate);

// The quote of a value the model gives (1/10000) on a rule's grid: the value less and plus one price step (no
// bid when that falls to 0 or below), as the options and the warrants are quoted.
SimChainPrice SimModelQuoteOf(double value, SimTickRule rule);

// The texts the data service reports: the product table's rows, a contract's attribute 3, a product's
// attributes 17 and 19 (empty for other symbols and numbers), the reference underlyings' rows and a product's
// related symbols of kinds 3 and 4 (ids; none for a symbol that is no product).
std::vector<std::vector<std::string>> SimOptionProductRows();
std::vector<std::vector<std::string>> SimMultiplierRows();
std::vector<std::vector<std::string>> SimVolatilityViewRows(std::uint64_t seed);
std::string SimChainAttr(const SimSymbol& symbol, int number, int startDate);
// The expiry (YYYYMMDD) of a futures contract: a calendar month's, an alias's listed month, the near (00) and next
// (01) index futures of the universe (TXF00.TF, MXF01.TF); 0 for any other symbol.
int SimFuturesExpiry(const SimSymbol& symbol, int startDate);
std::vector<std::vector<std::string>> SimReferenceUnderlyingRows(int startDate);
std::vector<std::string> SimProductRelated(const CSimUniverse& universe, const std::string& productId, int kind,
                                           int startDate);
