#pragma once
// The alert records the service writes for a trade of a symbol subscribed with HQSymbolAddTick: the quote and
// tick layouts it uses per kind of symbol and the fields it fills from the simulated market. Internal to the
// library.

#include <vector>

#include "platform/core/WinTypes.h"
#include "sim/market/SimTypes.h"

// The part types the service writes for a symbol (0 and 0 for a symbol that never trades).
struct HQAlertPartTypes {
  int quote = 0;
  int tick = 0;
};
HQAlertPartTypes HQAlertPartTypesOf(const SimSymbol& symbol);

// The record of one trade (empty for a symbol that never trades). quote is the symbol's quote after the trade;
// sequence the service's running number of its alert records.
std::vector<BYTE> HQMakeTradeAlertRecord(const SimSymbol& symbol, const SimTick& tick, const SimQuote& quote,
                                         int sequence);
