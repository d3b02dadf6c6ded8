/*
 * Holds finished trade records and hands them out oldest first, with TakeNewTrades choosing which
 * trades are new and BuildItem turning each into a record.
 */
#include "data/MatchGridNotifyBuffer.h"

void CMatchGridNotifyBuffer::SetLimit(int limit) {
  if (limit < 0) return;
  m_queue.clear();
  ForgetTakenTrades();
  m_limit = limit;
}

BOOL CMatchGridNotifyBuffer::AddMatch(int listIndex, int tradeIndex, int kind) {
  auto record = std::make_unique<MatchGridItem>();
  // The record is made before the queue is trimmed, so a trade that fails here pushes no older one
  // out.
  if (!BuildItem(listIndex, tradeIndex, kind, *record)) return FALSE;
  while (static_cast<int>(m_queue.size()) > m_limit) m_queue.pop_front();
  m_queue.push_back(std::move(record));
  return TRUE;
}

int CMatchGridNotifyBuffer::AddNewMatches(int listIndex, int kind) {
  int first = 0;
  int end = 0;
  if (!TakeNewTrades(listIndex, first, end)) return 0;
  int queued = 0;
  for (int trade = first; trade < end; ++trade)
    if (AddMatch(listIndex, trade, kind)) ++queued;
  // Trades that failed are not tried again, as TakeNewTrades has already counted them as taken.
  return queued;
}

BOOL CMatchGridNotifyBuffer::PopMatch(std::unique_ptr<MatchGridItem>& out) {
  out.reset();
  if (m_queue.empty()) return FALSE;
  out = std::move(m_queue.front());
  m_queue.pop_front();
  return TRUE;
}
