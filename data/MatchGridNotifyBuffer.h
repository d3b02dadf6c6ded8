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
  // Queues trade tradeIndex of the entry's symbol; a trade that cannot be filled is dropped (FALSE). The flag is
  // the caller's and is not read.
  BOOL AddMatch(int entry, int tradeIndex, int flag);
  // Brings the entry's trade series up to date and queues its trades after the last one queued for the symbol:
  // the newest alone when the symbol traded before the buffer knew it, every trade of a series the feed started
  // again. The number queued.
  int AddNewMatches(int entry);
  // FALSE (and null) when nothing waits; else the oldest, which passes to the caller.
  BOOL PopOldest(std::unique_ptr<CMatchRecord>& out);
  int GetCount() const { return static_cast<int>(m_queue.size()); }

 private:
  std::deque<std::unique_ptr<CMatchRecord>> m_queue;
  int m_limit = 0;
};
