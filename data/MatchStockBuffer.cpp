#include "data/MatchStockBuffer.h"

#include <algorithm>
#include <string>

#include "data/StockList.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;

// The display text of a trade's field: the time as hh:mm:ss, prices in the symbol's decimals, counts as they are.
std::string TradeFieldText(const CStockKey& key, int field, int value) {
  if (field == kTickFieldTime)
    return value < 0 ? std::string()
                     : StrFormat("%02d:%02d:%02d", value / kSecondsPerHour, value / kSecondsPerMinute % kSecondsPerMinute,
                                 value % kSecondsPerMinute);
  if (field == kFieldLast || field == kFieldBid || field == kFieldAsk || field == kFieldChange)
    return key.GetAttr().GetPriceString(value);
  return std::to_string(value);
}

}  // namespace

CStockKey* CMatchStockBuffer::KeyOfEntry(int entry) const {
  if (m_list == nullptr) return nullptr;
  std::string id;
  if (!m_list->GetSymbolID(entry, id, FALSE) || id.empty()) return nullptr;
  if (m_pool != nullptr)
    if (CStockKey* key = m_pool->FindPoolStockKey(id)) return key;
  return m_list->GetStockKey(entry);
}

BOOL CMatchStockBuffer::FillRecord(int entry, int tradeIndex, CMatchRecord& record) const {
  const CStockKey* key = KeyOfEntry(entry);
  if (key == nullptr || tradeIndex < 0 || tradeIndex >= key->GetTickCurrentIndex(kTradeTickFrequency)) return FALSE;
  record = CMatchRecord();
  record.entry = entry;
  record.tradeIndex = tradeIndex;
  m_list->GetSymbolID(entry, record.symbolId, FALSE);
  record.symbolType = key->GetAttr().GetSymbolType();
  record.subType = key->GetAttr().GetSubType();
  record.limitUp = key->GetField(kFieldLimitUp);
  record.limitDown = key->GetField(kFieldLimitDown);
  const int price = key->GetTickField(kTradeTickFrequency, tradeIndex, kFieldLast);
  const int reference = key->GetField(kFieldReference);
  std::string name;
  key->GetFieldString(kFieldName, name, 0);
  record.fields.push_back({kFieldName, kMissingInt, name});
  for (int field : kRecordFields) {
    int value = key->GetTickField(kTradeTickFrequency, tradeIndex, field);
    // A trade carries its price; its change is reckoned from the day's reference price when it has none.
    if (field == kFieldChange && value == kMissingInt && price != kMissingInt && reference != kMissingInt)
      value = price - reference;
    CMatchRecord::Field out{field, value, std::string()};
    if (value != kMissingInt) out.text = TradeFieldText(*key, field, value);
    record.fields.push_back(std::move(out));
  }
  return TRUE;
}

BOOL CMatchStockBuffer::TakeNewTrades(int entry, int& first, int& end) {
  first = end = 0;
  CStockKey* key = KeyOfEntry(entry);
  std::string id;
  if (key == nullptr || !m_list->GetSymbolID(entry, id, FALSE)) return FALSE;
  key->UpdateTick(kTradeTickFrequency, 0, 0);
  const int count = key->GetTickCurrentIndex(kTradeTickFrequency);
  auto known = m_nextTrade.find(id);
  int from = count - 1;
  if (known != m_nextTrade.end()) from = known->second <= count ? known->second : 0;
  first = std::max(0, from);
  end = count;
  m_nextTrade[id] = count;
  return TRUE;
}
