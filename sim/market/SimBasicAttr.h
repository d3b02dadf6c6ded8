#pragma once
// The basic attributes of a symbol as the data service keeps them for it: one HTML block (its database block of
// kind 15), a body element with a table of what the exchange lists of the symbol (name, code, market, kind,
// sector, trading unit, price decimals, first reference price, and for derivatives the underlying, strike, side
// and days to expiry). The block is fixed for a symbol: the same universe gives the same text.

#include <string>

#include "sim/market/SimTypes.h"

class CSimUniverse;

std::string SimBasicAttrBlock(const CSimUniverse& universe, const SimSymbol& symbol);
// The block's table alone, without its body element (a page that has a body of its own).
std::string SimBasicAttrTable(const CSimUniverse& universe, const SimSymbol& symbol);
