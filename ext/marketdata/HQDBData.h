#pragma once
// The data service's database items of a symbol and its information tables, as rows of texts. Of kind 2
// (HQ_DB_PRICE_LEVELS) a symbol's named price levels for its current trading day, the CDP levels among them
// (rows of the level's name and its price as decimal text); of information kind 2 (HQ_INFO_PRICE_LEVELS) the
// description of each level name (rows of the name and its description); of kind 15 (HQ_DB_BASIC_ATTR) the symbol's
// basic attributes as one HTML body block (one row of one text); of kind 17 (HQ_DB_CREDIT_RATES) a Hong Kong
// stock's credit rates, dated (sim/market/SimCreditRates.h); of kind 44 (HQ_DB_EX_RIGHTS) a stock's ex-rights and
// dividend items, dated (sim/market/SimExRightsItems.h); of kind 46 (HQ_DB_K_SIGNALS) the K
// signals of the past trading days; of information kinds 8, 10, 11 and 24 the entries that key the text-keyed
// analysis series (rows of prefix, unit, code, name); of information kinds 12, 17 and 21 the contract multipliers,
// the option products and their reference underlyings, of kind 30 the futures market's groups and the sectors'
// list groups (HQConstants.h); of kinds 37 and 38 a sector's members and a stock's peers in its sector
// (sim/market/SimSectors.h); of kind 50 a stock's related items, its related futures among them
// (sim/market/SimRelatedFutures.h). The service keeps no other kinds.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

using HQTextRows = std::vector<std::vector<std::string>>;

// The symbol's rows of a kind for a filter (the price levels take none), and with dates the date of each row
// (YYYYMMDD; 0 for a kind whose rows carry none). FALSE for an unknown id or kind, or while the call is switched
// to fail.
BOOL HQGetDBItems(const std::string& id, int kind, const std::string& filter, HQTextRows* rows,
                  std::vector<long>* dates = nullptr);
// The rows of an information table. FALSE for an unknown kind or while the call is switched to fail.
BOOL HQGetInfoData(int kind, HQTextRows* rows);
// An information data kind the service delivers as one text (kind 64, the fixed cell pages' template, an XML
// document): a new[] buffer of length bytes (and a NUL) the caller frees with delete[]. TRUE with length 0 while
// nobody has asked for the kind (HQGetInfoData of rows asks); FALSE for a kind not delivered so.
BOOL HQGetInfoData(int kind, char** buffer, int* length);
