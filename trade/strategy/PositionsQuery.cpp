/*
 * Builds the open-interest query and turns its answer into positions. The query carries a date and
 * three fixed values; the answer is parsed row by row through a COrder, which supplies the
 * symbols, sides and quantity.
 */
#include "trade/strategy/PositionsQuery.h"

#include <cstdint>
#include <ctime>

#include "ext/login/KvsTrade.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/Order.h"
#include "ext/trade/TradeProxy.h"

namespace {
// The open-positions query's constant values.
constexpr int kPositionQueryFirst = 1;
constexpr int kPositionQuerySecond = 8;
constexpr int kPositionQueryThird = 1;
}  // namespace

HVP_TFX_QUERYOI_INFO OpenInterestQueryRecord(const std::string& tsid) {
  std::int64_t when = 0;
  // A failed lookup and a date of 0 both fall back to the current time.
  if (!KVSGetTDate(tsid.c_str(), -1, &when) || when == 0) when = static_cast<std::int64_t>(std::time(nullptr));
  const std::time_t at = static_cast<std::time_t>(when);
  std::tm local{};
  localtime_r(&at, &local);
  HVP_TFX_QUERYOI_INFO record{};
  // Years count from 1900 and months from 0: 124, 2 and 5 give 20240305.
  record.date = (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
  record.values[0] = kPositionQueryFirst;
  record.values[1] = kPositionQuerySecond;
  record.values[2] = kPositionQueryThird;
  return record;
}

BOOL ReadOpenInterest(ITSResult* result, std::vector<StrategyPosition>* positions) {
  ITSResultTFXQueryOI* parsed = nullptr;
  if (result == nullptr || !HVPResult_TFXQueryOI(result, &parsed, nullptr) || parsed == nullptr) return FALSE;
  for (int i = 0; i < parsed->GetCount(); ++i) {
    HVP_TFX_QUERYOI_RECORD row{};
    COrder order;
    // A row that cannot be read or imported is skipped, so TRUE does not promise one position per
    // row.
    if (!parsed->GetRecord(i, &row) || !order.ImportFutOptQueryOIData(row)) continue;
    StrategyPosition position;
    // A second symbol is what marks a combination.
    position.kind = order.symbolId2.empty() ? kPositionSingle : kPositionCombination;
    position.symbol = order.symbolId;
    position.symbol2 = order.symbolId2;
    position.side = order.side == kOrderSideBuy ? kPositionBuy : kPositionSell;
    position.side2 = order.side2 == kOrderSideBuy ? kPositionBuy : kPositionSell;
    position.quantity = order.quantity;
    // Positions are appended; what the caller's vector already held stays.
    positions->push_back(position);
  }
  parsed->Release();
  return TRUE;
}
