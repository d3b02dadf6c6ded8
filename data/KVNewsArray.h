#pragma once
// CKVNewsArray: the single-symbol news windows' one list of headlines, merged from the live news (source kind 0)
// and the symbol's news history (source kind 1), each headline a fixed-size item. The live items come first: the
// callers keep that order, and an index of the history part is a list index less the first history item's.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "ext/marketdata/HQNewsRecords.h"
#include "platform/core/WinTypes.h"

class CNewsArray;
class CStockNewsArray;

#pragma pack(push, 1)
struct KVNewsItem {
  char symbol[20];   // the history's symbol; empty for a live item
  char source[7];    // the provider code
  char date[9];      // YYYYMMDD
  char time[7];      // HHMMSS
  char headline[173];
  char mark;             // a live headline's one-character code; 0 for a history item
  char secondText[34];   // a live headline's second text; empty for a history item
  std::int16_t newsId;   // the provider's serial of the headline
  // A live headline's four numbers, taken over unchanged (the list does not read them); 0 for a history item.
  std::int16_t firstNumber;
  std::int32_t secondNumber;
  std::int16_t thirdNumber;
  std::int32_t fourthNumber;
  std::int16_t sourceKind;  // kKVNewsLive or kKVNewsHistory
};
#pragma pack(pop)
static_assert(offsetof(KVNewsItem, source) == 20 && offsetof(KVNewsItem, date) == 27 &&
              offsetof(KVNewsItem, time) == 36 && offsetof(KVNewsItem, headline) == 43);

constexpr std::int16_t kKVNewsLive = 0;
constexpr std::int16_t kKVNewsHistory = 1;

class CKVNewsArray {
 public:
  CKVNewsArray() = default;
  virtual ~CKVNewsArray() = default;
  CKVNewsArray(const CKVNewsArray&) = delete;
  CKVNewsArray& operator=(const CKVNewsArray&) = delete;

  int GetCount() const { return static_cast<int>(m_items.size()); }
  // FALSE without a buffer, outside the items (the buffer untouched then).
  BOOL GetItem(int i, KVNewsItem* out) const;
  // The first item with the key's source, date, time and headline; -1 for a null key or none.
  int FindItem(const KVNewsItem* key) const;
  // With 0 the first history item (where the history part starts), with any other value the first live item;
  // -1 when there is none.
  int FindFirstBySource(int which) const;
  // The list's headlines appended in its order, as live or as history items; FALSE for a null list.
  BOOL AppendNewsItems(const CNewsArray* news);
  BOOL AppendStockNewsItems(const CStockNewsArray* news);
  // The list's first n headlines put in front of every item, in their order (n new headlines arrived at the
  // list's head); FALSE, adding nothing, for a null list or one of fewer than n headlines.
  BOOL InsertNewsItemsAtFront(const CNewsArray* news, int n);
  void RemoveAll() { m_items.clear(); }
  // Asks the data service for its news again and drops the items.
  void RefreshNews();

  // One headline of each source as an item; every field is copied bounded by both records' sizes, cut at a
  // character's end.
  static KVNewsItem FromLive(const HQNewsHeadline& record);
  static KVNewsItem FromHistory(const HQStockNewsHeadline& record);

 private:
  std::vector<KVNewsItem> m_items;
};
