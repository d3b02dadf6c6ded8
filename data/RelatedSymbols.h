#pragma once
// CRelatedSymbols: the list of the symbols a set of symbols names as related ("V1" of their extended attribute),
// with live quotes, and the ratio of a symbol's stock value to those symbols' day volume that the quote pane shows
// as fields 159 and 160 and the sector pane's index view as a member's weight in its sectors.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;
class CStockList;
class CStockkeyPoolMgr;

// The ratio's scale (a millionth of the stock value against the volume) and the share unit of every symbol type
// but 3 and 4 (indices, reckoned in whole units) and 16 (reckoned in its trading unit).
constexpr double kRelatedRatioScale = 1000000.0;
constexpr double kRelatedShareUnit = 10000.0;
// The related symbols are subscribed for their quotes.
constexpr int kRelatedSubscribeKind = 1;

// How the ratio treats its parts: the quote pane counts only the related symbols that traded, the sector view
// gives none unless every one of them did; the unit of type 16 is the symbol's own trading unit or the last
// related symbol's.
struct RelatedRatioRules {
  bool everyRelatedTraded = false;
  bool unitOfLastRelated = false;
};

class CRelatedSymbols {
 public:
  CRelatedSymbols() = default;
  ~CRelatedSymbols();
  CRelatedSymbols(const CRelatedSymbols&) = delete;
  CRelatedSymbols& operator=(const CRelatedSymbols&) = delete;

  // The list of the distinct ids of the texts (each one id or several joined with ","), quoted and subscribed as
  // the kind; FALSE, and no list, when the texts name none or the list cannot be made.
  BOOL Build(const std::vector<std::string>& texts, int subscribeKind = kRelatedSubscribeKind);
  void Release();
  CStockList* GetList() const { return m_list; }
  // The related symbol id -> its entry in the list.
  const std::map<std::string, int>& GetTable() const { return m_table; }
  // A data notice for the list's symbols: their keys take their quotes; TRUE when one of them was concerned.
  BOOL TakeNotify(int type, LPARAM payload);

  // trunc(V / X x 1000000), kMissingInt when it cannot be made: V = the key's stock value (above 0); S = the sum
  // of field 52 of the symbols its V1 names (each must have a key in the list); X = S, times the type-16 unit
  // (field 128; 0 counts as 1, missing gives none), times 10000 for every type but 3, 4 and 16.
  static int Ratio(CStockList* list, const std::map<std::string, int>& table, const CStockKey* key,
                   const RelatedRatioRules& rules);
  int Ratio(const CStockKey* key, const RelatedRatioRules& rules) const { return Ratio(m_list, m_table, key, rules); }

 private:
  CStockList* m_list = nullptr;
  std::map<std::string, int> m_table;
  int m_kind = 0;
  // The market data service pushes quotes only for what a pool subscribes: the list's symbols through one quote
  // list of its own, so that symbols no other window shows have quotes too.
  std::unique_ptr<CStockkeyPoolMgr> m_pool;
  int m_quoteList = 0;
};
