#pragma once
// The futures exchange's calendar spread products: one symbol per pair of listed months of a futures, named as the
// terminal names a spread of two legs ("<near code>/<far code>.TF", the order utility's combined id), priced as
// the far month less the near month:
//
// | what          | value here                                                                            |
// |---------------|---------------------------------------------------------------------------------------|
// | symbols       | TXF00/TXF01.TF (the index futures' near and next month)                               |
// | numbers       | exchange 3, type 6, sub-type 1 (a spread: the terminal takes prices of 0 and below, no |
// |               | pre-market simulation), no trade id of its own (an order goes out as its two legs)    |
// | reference     | the far leg's reference less the near leg's                                           |
// | price         | a quiet walk of its own about the reference (a calendar spread moves a few points a  |
// |               | day while its legs move hundreds), on the legs' sessions and a stream of its own      |
// | price step    | one index point (SimTickRule::TwSpread)                                               |
// | daily limits  | the reference plus and less a tenth of the near leg's reference                        |
//
// Each spread is appended after every older symbol and trades on its own stream, so no older symbol's data changes.

#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

class CSimUniverse;

// The spreads the universe appends, leaving out ids it already lists.
std::vector<SimSymbol> SimFuturesSpreadSymbols(const CSimUniverse& listed);
// The legs of a listed spread's id ("TXF00/TXF01.TF" gives TXF00.TF and TXF01.TF); FALSE for any other id.
bool SimSpreadLegsOf(const std::string& id, std::string* nearLeg, std::string* farLeg);
