#pragma once
// The symbols a tick pane lists beside a stock as its related instruments and as its comparison symbols: the
// stock's database items of kind 35, each row a list kind, its title and the symbols' ids joined with "," (a
// base-attribute query the data service answers):
//
// | row kind | list                   | ids                                                                |
// |----------|------------------------|--------------------------------------------------------------------|
// | "1"      | related instruments    | the warrants issued on the stock, then its related futures         |
// |          |                        | (SimRelatedFutures.h)                                              |
// | "2"      | comparison symbols     | the other members of the stock's first sector (SimSectors.h)       |
//
// A list without symbols has no row; a symbol with neither has no items. The same seed gives the same rows.

#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimUniverse;

constexpr int kSimDBDerivedItems = 35;
constexpr const char* kSimDerivedRelatedKind = "1";
constexpr const char* kSimDerivedCompareKind = "2";

std::vector<std::vector<std::string>> SimDerivedDBRows(const CSimUniverse& universe, const SimSymbol& symbol,
                                                       int startDate);
