#include "trade/HoldingTotals.h"

#include <vector>

#include "ext/login/KvsTrade.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/trade/TradeRecords.h"
#include "trade/OrderReportRecord.h"

namespace {

constexpr int kColumns = 2;
constexpr double kPercent = 100.0;

}  // namespace

bool ComputeHoldingTotals(const std::string& tsid, const std::string& tradeId, CStockkeyPoolMgr& pool,
                          AccountSummaryAmounts& summary) {
  std::vector<KVSHeldPosition> held;
  if (!KVSGetAccountPositions(tsid.c_str(), tradeId.c_str(), HVP_MARKET_STOCK, &held)) return false;
  AccountSummaryAmounts totals{};
  for (const KVSHeldPosition& position : held) {
    const double shares[kColumns] = {static_cast<double>(position.cashShares),
                                     static_cast<double>(position.marginShares)};
    const double allShares = shares[0] + shares[1];
    if (allShares <= 0) continue;
    const CStockKey* key = pool.AddPoolStockKey(GetDisplaySymbolId(position.symbol), 0, 0, 0, 0);
    const int last = key != nullptr ? key->GetField(kFieldLast) : kMissingInt;
    for (int c = 0; c < kColumns; ++c) {
      if (shares[c] <= 0) continue;
      const double cost = position.cost * shares[c] / allShares;
      const double value =
          IsMissingOrZero(last) ? cost : FromScaledPrice(&key->GetAttr(), last) * shares[c];
      totals[kTotalCost + c] += cost;
      totals[kTotalSymbols + c] += 1;
      totals[kTotalMarketValue + c] += value;
      totals[kTotalShares + c] += shares[c];
      totals[kTotalUnrealised + c] += value - cost;
    }
  }
  for (int c = 0; c < kColumns; ++c)
    if (totals[kTotalCost + c] != 0) totals[kTotalReturn + c] = totals[kTotalUnrealised + c] / totals[kTotalCost + c] * kPercent;
  summary = totals;
  return true;
}
