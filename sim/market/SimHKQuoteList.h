#pragma once
// What the Hong Kong page's quote list reads of a Hong Kong stock beyond its quote, the same for the same seed:
//
// | data                              | what it is here                                                           |
// |-----------------------------------|---------------------------------------------------------------------------|
// | database items of kind 16, dated  | the closes of the days before today, newest first: one text, the close    |
// |                                   | at the symbol's decimals                                                  |
// | field 130                         | the earnings a share, in 1/100 of the currency: 3 % to 9 % of the first   |
// |                                   | day's reference price                                                     |
// | field 132                         | the shares in issue, in 1/100 of a hundred million (0.50 to 250.00)       |
// | field 186                         | the board lot: 100, 200, 400, 500 or 1000 shares                          |
// | server information 188 and 189    | the year's high and low: of the last 250 past day bars                    |
// | server information 190            | the next dividend's date, YYYYMMDD, 30 to 120 days after today            |
// | server information 191            | that dividend, in 1/100 of the currency: 1 % to 4 % of the close before   |
//
// Only stocks of exchange 7 have them; every other symbol has none.

#include <string>
#include <vector>

#include "sim/market/SimFieldValues.h"
#include "sim/market/SimTypes.h"

class CSimMarket;

constexpr int kSimDBDailyCloses = 16;
constexpr int kSimFieldEarnings = 130;
constexpr int kSimFieldSharesInIssue = 132;
constexpr int kSimFieldBoardLot = 186;
constexpr int kSimInfoYearHigh = 188;
constexpr int kSimInfoYearLow = 189;
constexpr int kSimInfoDividendDate = 190;
constexpr int kSimInfoDividend = 191;

struct SimDailyClose {
  int date = 0;  // YYYYMMDD
  std::vector<std::string> texts;
  bool operator==(const SimDailyClose&) const = default;
};

// The closes before today, newest first; empty for a symbol without them.
std::vector<SimDailyClose> SimDailyCloses(CSimMarket& market, const SimSymbol& symbol);
// Fields 130, 132 and 186 and the server information 188 to 191 (prices in the market's 1/10000); empty for a
// symbol without them.
SimFieldValues SimHKQuoteListFields(CSimMarket& market, const SimSymbol& symbol);
