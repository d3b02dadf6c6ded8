#pragma once
// The login's exchange authorisations matched against the market data's exchange list: an exchange counts as
// authorised when the leading number of some authorisation record, taken as a 16-bit value, is its exchange
// number. The stock manager keeps the matched records; the option chain's product selector lists the product
// groups of the matched markets only.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

// Calls found with the exchange code and the matched 292-byte record of each authorised exchange. FALSE (found
// never called) when the login service or the market data cannot give its list.
BOOL MatchExchangeAuth(const std::function<void(const std::string& code, const BYTE* record)>& found);
