#pragma once
// The quoting brokers of the emerging stocks (symbol type 12) and of the strategic board's stocks (type 27): each
// quotes a bid or an ask around the stock's best prices, deterministic from the market's seed, the stock and the
// minute, so the quotes follow the market as it moves. Their series and fields:
//
// | what                | value                                                                            |
// |---------------------|----------------------------------------------------------------------------------|
// | series 9, one entry | 68 the broker's code (a number of four digits), 69 the quoted volume in whole    |
// | per broker quote    | units, 229 the odd shares beside it (type 12; 0 for type 27), 48 the price, 71   |
// |                     | the side character ('0' bid, '1' ask); the bids first, the best first            |
// | quote field 176     | shares per trading unit (the symbol's lot)                                       |
// | quote fields 1002,  | the odd shares of the best bid's and the best ask's volume (type 12; 0 for 27)   |
// | 1003                |                                                                                  |
// | information table 1 | the brokers of type 12: code, name, branch, telephone                            |
// | information table 5 | the brokers of type 27: code, name                                               |
//
// Before the stock's first trade of the day its brokers quote around the reference price.

#include <string>
#include <vector>

#include "sim/market/SimTickFields.h"

constexpr int kSimTypeEmerging = 12;
constexpr int kSimTypeStrategicBoard = 27;
constexpr int kSimSeriesBrokerQuotes = 9;
constexpr int kSimBrokerQuoteInfoEmerging = 1;
constexpr int kSimBrokerQuoteInfoBoard = 5;

// The symbols with quoting brokers (added after every older symbol, each on a stream of its own).
std::vector<SimSymbol> SimBrokerQuoteSymbols();
bool IsSimBrokerQuoteSymbol(const SimSymbol& symbol);
// The broker quotes now (empty for another symbol); prices in the market's 1/10000.
std::vector<SimFieldValues> SimBrokerQuoteSeries(const CSimMarket& market, const SimSymbol& symbol);
// Quote fields 176, 1002 and 1003 now (empty for another symbol).
SimFieldValues SimBrokerQuoteFields(const CSimMarket& market, const SimSymbol& symbol);
// Information table 1 or 5 (empty for another kind).
std::vector<std::vector<std::string>> SimBrokerQuoteInfo(int kind);
