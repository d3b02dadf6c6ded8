#pragma once
// The pages of a symbol that the broker's HTML server shows in a tick pane, by page number: the symbol's basic
// data, its financial figures, monthly revenue, dividends, shareholder meetings, institutional and margin trading,
// announcements, the brokers' trading, holder levels and the information pages. Each page is a title and one
// table; the figures are fixed for a symbol (drawn from its id and its reference price), so the same universe
// always gives the same page.

#include <string>

#include "sim/market/SimTypes.h"

class CSimUniverse;

// The page's title and table for a symbol; false (nothing written) for a page number the server does not have.
bool SimTickSubPage(const CSimUniverse& universe, const SimSymbol& symbol, int page, std::string* title,
                    std::string* table);
