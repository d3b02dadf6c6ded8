#pragma once
// CMatchStockBuffer: what the match views' buffers share: the list whose entries trade, the pool holding the
// entries' keys, and the fill of one trade of an entry's trade series into a record.

#include <string>
#include <unordered_map>

#include "controls/MatchRecord.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"

class CStockKey;
class CStockList;
class CStockkeyPoolMgr;

class CMatchStockBuffer {
 public:
  virtual ~CMatchStockBuffer() = default;

  void SetStockList(CStockList* list) { m_list = list; }
  void SetPoolMgr(CStockkeyPoolMgr* pool) { m_pool = pool; }
  void SetFlag(int flag) { m_flag = flag; }
  CStockList* GetStockList() const { return m_list; }
  CStockkeyPoolMgr* GetPoolMgr() const { return m_pool; }
  int GetFlag() const { return m_flag; }

  // The trade fields a record copies, in the order of the match views' column codes 2 to 11.
  // (150 and 112 have no name of the field owner.)
  // The tick frequency of a symbol's trades of the day (its fields numbered as the quote's).
  static constexpr int kTradeTickFrequency = 1;
  static constexpr int kRecordFields[] = {kTickFieldTime, kFieldLast,        kFieldChange, kFieldChangeRatio,
                                          kTickFieldVolume, kFieldTotalVolume, kFieldBid,    kFieldAsk,
                                          150,            112};

  // The key of a list entry: the pool's, else the list's own; null when neither holds one.
  CStockKey* KeyOfEntry(int entry) const;
  // A record of trade tradeIndex of the entry's trade series; FALSE without a bound list, a key or that trade.
  BOOL FillRecord(int entry, int tradeIndex, CMatchRecord& record) const;
  // Brings the entry's trade series up to date and gives the trades after the last one taken for its symbol as
  // [first, end): the newest alone when the symbol traded before the buffer knew it, the whole series when the
  // feed started it again; they count as taken from now on. FALSE without a key or a symbol id.
  BOOL TakeNewTrades(int entry, int& first, int& end);
  // The symbols' last taken trades are forgotten (the buffer is being bound afresh).
  void ForgetTakenTrades() { m_nextTrade.clear(); }

 private:
  CStockList* m_list = nullptr;
  CStockkeyPoolMgr* m_pool = nullptr;
  int m_flag = 0;
  // Per symbol: the index in its trade series after the last trade taken.
  std::unordered_map<std::string, int> m_nextTrade;
};
