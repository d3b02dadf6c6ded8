#pragma once
// CMatchGridNotifyBuffer: the trades waiting for the match grids, oldest first. A tick notification names a
// symbol alone and stands for every trade since the one before, so the buffer queues the symbol's trades since
// the last it queued: none is lost or queued twice. While more than the limit wait, the oldest go.

#include <deque>
#include <memory>

#include "data/MatchStockBuffer.h"

class CMatchGridNotifyBuffer : public CMatchStockBuffer {
 public:
  // A negative limit is ignored; otherwise every queued trade is freed, the symbols' last queued trades
  // forgotten (the buffer is being bound afresh) and the limit set.
  void SetLimit(int limit);
  int GetLimit() const { return m_limit; }
  // Queues trade tradeIndex of the entry's symbol as a record of the display kind; a trade that cannot be made
  // into a record is dropped (FALSE). When more than the limit already wait, the oldest goes first, so at most
  // one more than the limit waits.
  BOOL AddMatch(int listIndex, int tradeIndex, int kind);
  // Brings the entry's trade series up to date and queues its trades after the last one queued for the symbol
  // as records of the display kind: the newest alone when the symbol traded before the buffer knew it, every
  // trade of a series the feed started again. The number queued.
  int AddNewMatches(int listIndex, int kind);
  // FALSE (and null) when nothing waits; else the oldest, which passes to the caller.
  BOOL PopMatch(std::unique_ptr<MatchGridItem>& out);
  int GetPendingCount() const { return static_cast<int>(m_queue.size()); }
  // Frees every waiting record.
  void Clear() { m_queue.clear(); }

 private:
  std::deque<std::unique_ptr<MatchGridItem>> m_queue;
  int m_limit = 0;
};
