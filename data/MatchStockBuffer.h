#pragma once
// CMatchStockBuffer: what the match views' buffers share: the list whose entries trade, the pool holding the
// entries' keys, the display kind that picks the price of field 150, and the making of a record ready to draw
// from one trade of an entry's trade series.

#include <string>
#include <unordered_map>
#include <vector>

#include "controls/MatchGridItem.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/WinTypes.h"

class CStockAttr;
class CStockKey;
class CStockList;
class CStockkeyPoolMgr;

class CMatchStockBuffer {
 public:
  virtual ~CMatchStockBuffer() = default;

  // Binding afresh forgets the symbols' last taken trades and the exchange table read for the old binding.
  void SetStockList(CStockList* list);
  void SetKeyPool(CStockkeyPoolMgr* pool) { m_pool = pool; }
  void SetDisplayKind(int kind) { m_kind = kind; }
  CStockList* GetStockList() const { return m_list; }
  CStockkeyPoolMgr* GetKeyPool() const { return m_pool; }
  int GetDisplayKind() const { return m_kind; }

  // The tick frequency of a symbol's trades of the day (its fields numbered as the quote's).
  static constexpr int kTradeTickFrequency = 1;
  // Display kinds: the price field 150 of a record shows (the trade's, the bid's or the ask's).
  static constexpr int kKindTrade = 1;
  static constexpr int kKindBid = kFieldBid;
  static constexpr int kKindAsk = kFieldAsk;
  // The fields a record carries, in the order they are made (field 1, the symbol id, is the record's own).
  static constexpr int kItemFields[] = {
      kFieldName,        kQuoteFieldNameAlt4, kFieldSpecialTitle, kQuoteFieldNameAlt2,           kQuoteFieldNameAlt3,
      kTickFieldTime,    kFieldLast,          kFieldPreviousPrice, kFieldChange,                 kFieldChangeRatio,
      kTickFieldVolume,  kFieldTotalVolume,   kFieldBid,           kFieldAsk,                    MatchGridItem::kFieldKindPrice,
      MatchGridItem::kFieldExchange, kFieldReference, kTickFieldSide, MatchGridItem::kFieldUnit, MatchGridItem::kFieldSubType,
      kFieldLimitUp,     kFieldLimitDown};
  // The key of a list entry: the pool's, else the list's own; null without a list, for an index outside the list
  // or when neither holds one.
  CStockKey* GetStockKey(int listIndex) const;
  // Whether the user's real-time exchange list ("REALTIMEEXCHAUTH") holds Hong Kong's exchange.
  static BOOL HasRealTimeExchangeAuth();
  // The index of the symbol's exchange in the quote library's exchange table, its name copied; the missing value
  // when the table is empty or lacks the exchange.
  int FindExchange(const CStockAttr& attr, std::string& name) const;
  // A record of trade tradeIndex of the entry's trade series, its price field 150 chosen by kind; FALSE without
  // a bound list, a key or that trade.
  BOOL BuildItem(int listIndex, int tradeIndex, int kind, MatchGridItem& item) const;
  // Brings the entry's trade series up to date and gives the trades after the last one taken for its symbol as
  // [first, end): the newest alone when the symbol traded before the buffer knew it, the whole series when the
  // feed started it again; they count as taken from now on. FALSE without a key or a symbol id.
  BOOL TakeNewTrades(int entry, int& first, int& end);
  // The symbols' last taken trades are forgotten (the buffer is being bound afresh).
  void ForgetTakenTrades() { m_nextTrade.clear(); }

 private:
  CStockList* m_list = nullptr;
  CStockkeyPoolMgr* m_pool = nullptr;
  int m_kind = 0;
  // Per symbol: the index in its trade series after the last trade taken.
  std::unordered_map<std::string, int> m_nextTrade;
  // The quote library's exchange table, read once it has one: a record is made for every trade and the table
  // does not change within a session.
  mutable std::vector<CExchInfo> m_exchanges;
};
