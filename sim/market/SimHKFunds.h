#pragma once
// The Hong Kong exchange-traded funds: Hong Kong securities (type 16 on exchange 7) whose quote boards show their
// best levels only, without a broker queue, so that the terminal's tables for such securities have symbols. Each
// trades on a stream of its own after every older symbol, so no other symbol's data changes.
//
// | what                      | choice                                                                          |
// |---------------------------|---------------------------------------------------------------------------------|
// | sub-type 206              | no reader gives it a broker queue (2, 201, 203-205), time-and-sales notes       |
// |                           | (201-204, 301-304), hidden basic information (102, 201, 203) or the units of     |
// |                           | sub-types 1, 101-103 and 107                                                    |
// | extended attribute 8      | 2800.HK "V1=5" and 2828.HK "V1=3" (the levels its board shows); 3033.HK none,   |
// |                           | so a reader takes its default                                                   |
// | extended attributes 7, 15 | "V1=0" (the bar row and the quote column shown), none for 3033.HK               |

#include <string>
#include <vector>

#include "sim/market/SimTypes.h"

constexpr int kSimSubHKFund = 206;

// The funds (added after every older symbol, each on a stream of its own).
std::vector<SimSymbol> SimHKFundSymbols();
bool IsSimHKFund(const SimSymbol& symbol);
// The text of a numbered extended attribute of a fund (7, 8 or 15; empty for another number).
std::string SimHKFundExtendAttr(const SimSymbol& symbol, int number);
