#include "data/MatchGridNotifyBuffer.h"

#include <algorithm>

#include "data/StockList.h"
#include "ext/symbols/StockKey.h"

void CMatchGridNotifyBuffer::SetLimit(int limit) {
  if (limit < 0) return;
  m_queue.clear();
  m_nextTrade.clear();
  m_limit = limit;
}

BOOL CMatchGridNotifyBuffer::AddMatch(int entry, int tradeIndex, int) {
  auto record = std::make_unique<CMatchRecord>();
  if (!FillRecord(entry, tradeIndex, *record)) return FALSE;
  while (static_cast<int>(m_queue.size()) > m_limit) m_queue.pop_front();
  m_queue.push_back(std::move(record));
  return TRUE;
}

int CMatchGridNotifyBuffer::AddNewMatches(int entry) {
  CStockKey* key = KeyOfEntry(entry);
  std::string id;
  if (key == nullptr || !GetStockList()->GetSymbolID(entry, id, FALSE)) return 0;
  key->UpdateTick(kTradeTickFrequency, 0, 0);
  const int count = key->GetTickCurrentIndex(kTradeTickFrequency);
  auto known = m_nextTrade.find(id);
  int from = count - 1;
  if (known != m_nextTrade.end()) from = known->second <= count ? known->second : 0;
  int queued = 0;
  for (int trade = std::max(0, from); trade < count; ++trade)
    if (AddMatch(entry, trade, 1)) ++queued;
  m_nextTrade[id] = count;
  return queued;
}

BOOL CMatchGridNotifyBuffer::PopOldest(std::unique_ptr<CMatchRecord>& out) {
  out.reset();
  if (m_queue.empty()) return FALSE;
  out = std::move(m_queue.front());
  m_queue.pop_front();
  return TRUE;
}
