#pragma once
// The totals of an account's securities holdings that its summary shows, reckoned from the holdings the login
// service keeps (with what the broker says they cost) at the symbols' last prices.

#include <string>

#include "trade/ReportValues.h"

class CStockkeyPoolMgr;

// Where the twelve amounts stand: the first column (c = 0) totals the shares held outright, the second (c = 1)
// those bought on margin; each is at its base + c.
constexpr int kTotalCost = 0;          // what the shares cost, fees in
constexpr int kTotalSymbols = 2;       // how many symbols are held
constexpr int kTotalReturn = 4;        // the unrealised gain over the cost, in percent (0 without a cost)
constexpr int kTotalMarketValue = 6;   // the shares at their symbols' last prices
constexpr int kTotalShares = 8;        // the shares held
constexpr int kTotalUnrealised = 10;   // the market value less the cost

// Fills the summary of the account (its trade service and trade id) from its kept securities holdings; false
// (the summary untouched) when the login service keeps none for it. Each symbol's key is asked of the pool, so
// that its prices keep arriving; a symbol without a last price counts at its cost (neither gain nor loss). The
// broker names one cost per holding, which is shared between the outright and the margin shares by their
// number; short sales come without a cost and count in neither column.
bool ComputeHoldingTotals(const std::string& tsid, const std::string& tradeId, CStockkeyPoolMgr& pool,
                          AccountSummaryAmounts& summary);
