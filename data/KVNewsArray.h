#pragma once
// CKVNewsArray: the single-symbol news windows' one list of headlines, merged from the live news (source kind 0)
// and the symbol's news history (source kind 1), each headline a fixed 220-byte item. The live items come first.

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
  std::int16_t sourceKind;  // kKVNewsLive or kKVNewsHistory
  std::int16_t newsId;      // the provider's serial of the headline
};
#pragma pack(pop)
static_assert(sizeof(KVNewsItem) == 220);
static_assert(offsetof(KVNewsItem, source) == 20 && offsetof(KVNewsItem, date) == 27 &&
              offsetof(KVNewsItem, time) == 36 && offsetof(KVNewsItem, headline) == 43 &&
              offsetof(KVNewsItem, sourceKind) == 216);

constexpr std::int16_t kKVNewsLive = 0;
constexpr std::int16_t kKVNewsHistory = 1;

class CKVNewsArray {
 public:
  CKVNewsArray() = default;
  virtual ~CKVNewsArray() = default;
  CKVNewsArray(const CKVNewsArray&) = delete;
  CKVNewsArray& operator=(const CKVNewsArray&) = delete;

  int GetCount() const { return static_cast<int>(m_items.size()); }
  // FALSE outside the items or without room.
  BOOL GetItem(int i, KVNewsItem* out) const;
  // The item with the same source, date, time and headline; -1 when none.
  int Find(const KVNewsItem& item) const;
  // The first item of a source kind; -1 when none.
  int FindFirstOfSource(int kind) const;
  // The list's headlines appended as live items, in its order.
  void AppendNews(const CNewsArray& news);
  // The query's headlines appended as history items, in its order.
  void AppendStockNews(const CStockNewsArray& news);
  // The list's first n headlines put in front of every item, in their order.
  void InsertNewestNews(const CNewsArray& news, int n);
  // Asks the data service for its news again and drops the items.
  void Refresh();

  // One headline of each source as an item; every field is copied bounded by both records' sizes, cut at a
  // character's end.
  static KVNewsItem FromLive(const HQNewsHeadline& record);
  static KVNewsItem FromHistory(const HQStockNewsHeadline& record);

 private:
  std::vector<KVNewsItem> m_items;
};
