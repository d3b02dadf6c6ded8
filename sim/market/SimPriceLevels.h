#pragma once
// The named price levels the data service keeps for a symbol (its database items of kind 2: a name and the price
// as decimal text) and the table that describes each name (its information records of kind 2: the name and its
// description). The levels of a trading day come from the day bars before it:
//
// | name | level                                                    |
// |------|----------------------------------------------------------|
// | AH   | CDP + (H - L)        (H, L, C: the previous day's high,   |
// | NH   | 2 x CDP - L           low and close;                      |
// | CDP  | (H + L + 2 x C) / 4   the pivot)                          |
// | NL   | 2 x CDP - H                                              |
// | AL   | CDP - (H - L)                                            |
// | H5   | the highest high of the five days before                 |
// | L5   | the lowest low of the five days before                   |
// | H20  | the highest high of the twenty days before               |
// | L20  | the lowest low of the twenty days before                 |
//
// The texts are exact: a quarter of a price step keeps its digits (102.875 for a symbol of two decimals), so a
// reader rounds once, to its own precision.

#include <cstdint>
#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimMarket;

struct SimPriceLevel {
  std::string name;
  std::string price;  // decimal text
  bool operator==(const SimPriceLevel&) const = default;
};

// The CDP levels of a day bar, each four times its value in 1/10000 so that the quarters stay exact.
struct SimCdpLevels {
  std::int64_t ah4 = 0;
  std::int64_t nh4 = 0;
  std::int64_t cdp4 = 0;
  std::int64_t nl4 = 0;
  std::int64_t al4 = 0;
};
SimCdpLevels SimCdpOf(const SimBar& previousDay);

// A value given four times over in 1/10000 as exact decimal text, with at least `decimals` digits after the
// point (and no more than it needs).
std::string SimQuarterPriceText(std::int64_t quadruple, int decimals);

// The symbol's levels for its current trading day, in the order of the table; empty without a day before it.
std::vector<SimPriceLevel> SimPriceLevels(CSimMarket& market, const SimSymbol& symbol);
// The descriptions of the level names: rows of the name and its description.
std::vector<std::vector<std::string>> SimPriceLevelInfo();
