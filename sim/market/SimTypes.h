#pragma once
// The simulated market's records: symbols, trades, bars, best five and news. Prices are integers in units of
// 1/10000 so that the stream is exact and the same on every machine.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

constexpr std::int64_t kSimPriceScale = 10000;
constexpr int kSimMinutesPerDay = 24 * 60;

// An own-stream symbol of weight w trades w / this of the market's rate, about what a symbol of that weight gets
// from the weighted choice in the Taiwan session.
constexpr int kSimOwnStreamWeightBase = 100;

inline double SimPriceToDouble(std::int64_t price) { return static_cast<double>(price) / kSimPriceScale; }
// A price (or a change of one) with the symbol's decimals, as the market's pages and data answers write it.
inline std::string SimPriceText(std::int64_t price, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%.*f", decimals, SimPriceToDouble(price));
  return text;
}
// A price a page shows, "--" before there is one.
inline std::string SimShownPriceText(std::int64_t price, int decimals) {
  return price <= 0 ? std::string("--") : SimPriceText(price, decimals);
}
// A change of price with its sign always written.
inline std::string SimSignedPriceText(std::int64_t change, int decimals) {
  char text[48];
  std::snprintf(text, sizeof text, "%+.*f", decimals, SimPriceToDouble(change));
  return text;
}
// A time of day given as hhmmss, written hh:mm:ss.
inline std::string SimTimeText(int hhmmss) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", hhmmss / 10000, hhmmss / 100 % 100, hhmmss % 100);
  return text;
}

// How a symbol's price moves: the exchange's tick-size table.
// TwSpread: a calendar spread of index futures, one point whatever its price (which may be 0 or below).
enum class SimTickRule { TwStock, HkStock, CnStock, Index, TwFutures, TwOption, Rate, Currency, TwSpread };
constexpr int kSimTickRuleCount = static_cast<int>(SimTickRule::TwSpread) + 1;
// One price band of a tick-size rule: prices from lower (included) to upper (excluded) step by tick.
struct SimTickBand {
  static constexpr long long kNoLowerBound = -(1LL << 62);
  static constexpr long long kNoUpperBound = 1LL << 62;
  long long lower = 0;
  long long upper = kNoUpperBound;
  long long tick = 1;
};

// What a symbol is to the simulation's own rules (price walk, daily limit, volumes, news). The numbers the data
// service reports for it are its exchange, type and sub-type (SimConstants.h). A quoted rate never trades: its
// dealers' bid and ask quotes come from a stream of their own (SimQuotedRates.h). An option product names a chain
// of option contracts (SimOptionChain.h) and never trades itself.
enum class SimKind { Stock, Warrant, Index, Futures, Option, QuotedRate, OptionProduct };

// A trading session in market-local minutes of the day; end may pass 1440 for a session over midnight.
struct SimSession {
  int begin = 0;
  int end = 0;
};

struct SimSymbol {
  int index = 0;             // position in the universe
  std::string id;            // "2330.TW"
  std::string code;          // "2330"
  std::string tradeId;       // the id the broker's order entry uses
  std::string name;          // UTF-8, in the script of its market
  SimKind kind = SimKind::Stock;
  int exchange = 0;
  int type = 0;
  int subType = 0;
  int decimals = 2;
  int lot = 1000;
  std::int64_t basePrice = 0;  // reference price of the first simulated day
  SimTickRule rule = SimTickRule::TwStock;
  std::string underlying;      // derivatives: the id of the underlying
  std::string sector;          // stocks: sector name
  int strike = 0;              // options and warrants: strike in whole points or units
  char side = 0;               // options and warrants: 'C' or 'P'
  int lifeDays = 0;            // options and warrants: calendar days from the market's first day to expiry
  int weight = 1;              // relative trade frequency
  // A symbol a model prices (the warrants) whose trades keep the volume and side of the walk it followed before:
  // the price that walk starts from, so that the draws it spends stay what they were (0: the walk starts at
  // basePrice).
  std::int64_t walkPrice = 0;
  // Trades on a schedule and a random stream of its own (seeded from the market's seed and its id), outside the
  // choice by weight, so adding such a symbol changes no other symbol's data. Its trades a second are the
  // market's rate x weight / kSimOwnStreamWeightBase.
  bool ownStream = false;
  int notice = 0;              // Taiwan stocks the exchange warns of: 1 attention stock, 2 disposition stock
  std::string subExchange;     // Taiwan: "T" listed, "O" OTC (stocks and sectors); empty elsewhere
  std::vector<SimSession> sessions;
  // Indices: the volume a trade adds for each unit drawn (a sector index trades a part of its market's volume).
  int indexVolumeUnit = 1000;
};

struct SimExchange {
  int id = 0;
  std::string code;  // "TW"
  std::string name;  // UTF-8
  // Whether the exchange is one the terminal lists among its markets (the statistics "exchange" is not).
  int listed = 1;
};

// One trade of a symbol.
struct SimTick {
  std::int64_t timeMs = 0;  // simulated UTC milliseconds
  int date = 0;             // market-local YYYYMMDD
  int time = 0;             // market-local HHMMSS
  std::int64_t price = 0;
  std::int64_t volume = 0;
  std::int64_t bid = 0;
  std::int64_t ask = 0;
};

struct SimBar {
  int date = 0;  // YYYYMMDD
  int time = 0;  // minute bars: HHMM of the bar's end; 0 for day bars and longer
  std::int64_t open = 0;
  std::int64_t high = 0;
  std::int64_t low = 0;
  std::int64_t close = 0;
  std::int64_t volume = 0;

  bool operator==(const SimBar&) const = default;
};

struct SimBest5 {
  std::int64_t bid[5] = {};
  std::int64_t bidVolume[5] = {};
  std::int64_t ask[5] = {};
  std::int64_t askVolume[5] = {};
};

// The day's quote of a symbol.
struct SimQuote {
  int date = 0;
  std::int64_t prevClose = 0;
  std::int64_t open = 0;  // 0 before the first trade of the day
  std::int64_t high = 0;
  std::int64_t low = 0;
  std::int64_t last = 0;
  std::int64_t volume = 0;
  std::int64_t lastVolume = 0;
  double amount = 0;
  int time = 0;
  SimBest5 best5;
};

struct SimNews {
  int index = 0;
  int provider = 1;
  std::int64_t timeMs = 0;
  int date = 0;
  int time = 0;
  std::string title;    // UTF-8
  std::string body;     // UTF-8
  std::string symbols;  // comma-separated ids
  int serial = 0;       // 1, 2 ... within its provider and day
  std::vector<std::string> codes;  // the stock's id and its market's categories
  bool lateStory = false;          // the story can be read only a while after the headline
};
