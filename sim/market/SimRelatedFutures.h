#pragma once
// The futures the market relates to a Taiwan listed stock, which a tick pane lists beside the stock: the listed
// months of the stock futures on it (their months' own codes, which trade), then the near month of the sector
// futures whose index holds the stock (the electronics futures for the electronic industries, the finance futures
// for finance and insurance). A stock with such futures reports them two ways:
//
// | what                    | value here                                                                   |
// |-------------------------|------------------------------------------------------------------------------|
// | extended attribute 21   | "V1=<n>", n the number of its related futures; none for any other symbol     |
// | database item 50, row 1 | "1", its title, the related futures' ids joined with "," (a base-attribute   |
// |                         | query the data service answers)                                              |
// | database item 50, row 2 | "2", its title, the option product on the stock (only a stock that has one)  |
//
// The lists follow the market's first day (the stock futures' listed months), the same in every run of a seed.

#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimUniverse;

constexpr int kSimExtAttrRelatedFutures = 21;
constexpr int kSimDBRelatedItems = 50;
// The first texts of the rows of item 50: the related futures and the related option product.
constexpr const char* kSimRelatedFuturesItem = "1";
constexpr const char* kSimRelatedOptionsItem = "2";

// The related futures of a symbol, in the order above; empty for any symbol but a Taiwan listed stock that has some.
std::vector<std::string> SimRelatedFutures(const CSimUniverse& universe, const SimSymbol& symbol, int startDate);
// Extended attribute 21 of the symbol; empty without related futures.
std::string SimRelatedFuturesAttr(const CSimUniverse& universe, const SimSymbol& symbol, int startDate);
// The rows of database item 50 of the symbol; empty without related futures.
std::vector<std::vector<std::string>> SimRelatedDBRows(const CSimUniverse& universe, const SimSymbol& symbol,
                                                       int startDate);
