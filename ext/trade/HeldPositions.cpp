#include "ext/trade/HeldPositions.h"

#include <cstdlib>
#include <vector>

#include "ext/login/KvsTrade.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"

namespace {

// The holding slots of the shares held now: outright, bought on margin and sold short (each group's net).
constexpr int kCashHeldSlot = 0;
constexpr int kMarginHeldSlot = 8;
constexpr int kShortHeldSlot = 15;

template <std::size_t N>
std::string FieldText(const char (&field)[N]) {
  return TrimRightWhitespace(RecordFieldText(field, N));
}

}  // namespace

bool KeepHeldPositions(const std::string& tsid, const std::string& tradeId, ITSResult* result) {
  ITSResultQueryHolding* records = nullptr;
  if (!HVPResult_QueryHolding(result, &records) || records == nullptr) return false;
  std::vector<KVSHeldPosition> held;
  for (int i = 0; i < records->GetCount(); ++i) {
    HVP_HOLDING record{};
    if (!records->GetRecord(i, &record)) continue;
    KVSHeldPosition position;
    position.symbol = FieldText(record.symbol);
    if (position.symbol.empty()) continue;
    position.cashShares = record.slots[kCashHeldSlot];
    position.marginShares = record.slots[kMarginHeldSlot];
    position.shortShares = record.slots[kShortHeldSlot];
    position.cost = std::atof(FieldText(record.cost).c_str());
    held.push_back(std::move(position));
  }
  records->Release();
  return KVSSetAccountPositions(tsid.c_str(), tradeId.c_str(), HVP_MARKET_STOCK, held) != FALSE;
}
