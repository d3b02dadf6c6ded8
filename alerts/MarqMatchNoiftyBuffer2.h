#pragma once
// CMarqMatchNoiftyBuffer2: the trades the match marquee shows, one entry per symbol with its latest trade: a
// pending list the marquee takes from and a replay list it starts again from when the pending list runs dry.
// A tick notification names a symbol alone; the symbol's newest trade since the last one taken is queued.

#include <list>
#include <string>
#include <vector>

#include "alerts/MarqueeConstants.h"
#include "data/MatchStockBuffer.h"

class CMarqueeMatchItem;

// One trade as a match item shows it.
struct MarqMatchItem {
  int index = -1;
  std::string timeText;
  std::string name;
  std::string priceText;
  std::string changeText;
  int price = 0;
  int change = 0;
  int limitUp = 0;
  int limitDown = 0;
  int symbolType = 0;
  std::string symbolId;
};

class CMarqMatchNoiftyBuffer2 : public CMatchStockBuffer {
 public:
  CMarqMatchNoiftyBuffer2() = default;
  virtual ~CMarqMatchNoiftyBuffer2() = default;

  // The entry's newest trade since the last one taken goes to the head of both lists, its earlier entry out;
  // FALSE when the symbol did not trade since.
  BOOL AddNewMatch(int entry);
  // Trade tradeIndex of the entry's series at the head of both lists (the tails fall off at the capacity).
  BOOL AddMatch(int entry, int tradeIndex);
  void RemoveSymbol(int entry);
  // Each item takes the next pending entry; a pending list shorter than the items is first topped up from the
  // replay list. TRUE when an entry was taken.
  BOOL FillItems(const std::vector<CMarqueeMatchItem*>& items);
  // The idle item: the date and time with string 47247 when logged in, string 47248 otherwise.
  static void FillIdle(const std::vector<CMarqueeMatchItem*>& items);
  // The symbol ids of the pending, then the replay list, each once (whole ids compared), joined by commas; how
  // many.
  int GetSymbolList(std::string& out) const;
  void SetCapacity(int capacity) { m_capacity = capacity; }
  int GetCapacity() const { return m_capacity; }
  void ClearPending() { m_pending.clear(); }
  void ClearReplay() { m_replay.clear(); }
  const std::list<MarqMatchItem>& GetPending() const { return m_pending; }
  const std::list<MarqMatchItem>& GetReplay() const { return m_replay; }

 private:
  BOOL MakeItem(int entry, int tradeIndex, MarqMatchItem& item) const;

  std::list<MarqMatchItem> m_pending;  // newest at the head
  std::list<MarqMatchItem> m_replay;
  int m_capacity = kMarqMatchInitialCapacity;
};
