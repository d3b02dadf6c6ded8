#pragma once
// The quote pane's dependent symbols: the underlyings of the shown rows (for the warrant and option values the
// quote buffer computes), the symbols linked to them (for the linked fields), and the calculator's inputs kept
// per symbol: the historical volatility and, in the warrant layout, the years to expiry.

#include <map>
#include <string>
#include <vector>

#include "ext/symbols/StockkeyPoolMgr.h"

struct QuoteRelatedState {
  CStockkeyPoolMgr relatedPool;
  std::string relatedIDs;                     // comma-joined ids the related pool stands for
  std::map<std::string, double> volatilities;  // symbol id -> historical volatility, % a year
  std::map<std::string, double> expiryYears;   // symbol id -> years to expiry (show type 2)
  bool computedCols = false;
  std::vector<int> computedFields;
  CStockkeyPoolMgr linkedPool;
  std::string linkedIDs;
  std::map<std::string, std::string> linkedMap;  // row symbol id -> the read id of its linked symbol
  bool linkedCols = false;
  std::vector<int> linkedFields;
};

// The historical volatility of a symbol in % a year from its last daily closes at the data service;
// -2147483648.0 when the service has too few of them.
double QuoteHistoricalVolatility(const std::string& id);
// Whether a comma-joined id text holds the id as a whole item (case-insensitive).
bool QuoteIdListHas(const std::string& list, const std::string& id);
