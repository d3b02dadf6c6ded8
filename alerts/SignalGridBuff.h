#pragma once
// The signals the signal marquee has yet to show: each new signal tick of a source becomes an item (the stock,
// its price and change, the source's caption with the user's values) once it passes every enabled market's
// filters; at most 50 are kept, newest first. CSignalNotify also keeps the last 50 shown, which the marquee
// goes round again once the new ones are used up, and the idle item before any signal.

#include <deque>
#include <string>
#include <vector>

#include "alerts/SignalItem.h"
#include "platform/core/WinTypes.h"

class CSignalModeData;
class CStockKey;
class CStockkeyPoolMgr;

// A stock's average daily volume in lots (its extended attribute's "V1"); 0 when it has none that can be read.
long long AverageVolumeOf(const std::string& id);

class CSignalGridBuff {
 public:
  static constexpr size_t kMaxCount = 50;

  virtual ~CSignalGridBuff() = default;
  void SetKeyPool(CStockkeyPoolMgr* pool) { m_pool = pool; }
  void SetSourceList(const std::vector<std::string>* sources) { m_sources = sources; }
  void SetModeData(CSignalModeData* data) { m_modeData = data; }
  const std::deque<CSignalItem>& GetItems() const { return m_items; }

  CStockKey* GetSourceKey(int source) const;
  // One signal of tick t of a series of a source; FALSE when the source, the stock or a filter lets none through.
  BOOL BuildItem(CSignalItem& item, int source, int tick, int frequency);
  // Every market whose filter is on is tested, whatever the signal's own market.
  BOOL PassesFilters(const CStockKey& source, const CStockKey& trigger, int tick, int frequency) const;
  BOOL IsExchangeSelected(const std::string& trigger) const;
  BOOL FailsPriceFilter(const CStockKey& source, int tick, int market, int frequency) const;
  // TRUE when the stock's average volume cannot be read, is not positive or is below the market's threshold.
  BOOL FailsAvgVolFilter(const CStockKey& trigger, int market) const;
  // Fills a caption's placeholders from the enabled condition of the market bound to the source.
  void ApplyParameters(int source, std::string& caption, int market, int kind) const;

 protected:
  CStockkeyPoolMgr* m_pool = nullptr;
  const std::vector<std::string>* m_sources = nullptr;
  CSignalModeData* m_modeData = nullptr;
  std::deque<CSignalItem> m_items;  // newest first
};

class CSignalNotify : public CSignalGridBuff {
 public:
  // A new tick of a series 24 or 25 of a source: TRUE when it made an item.
  BOOL OnSignalTick(int source, int tick, int frequency);
  void RemoveAll();
  int GetReplayCount() const { return static_cast<int>(m_replay.size()); }
  // The next item to show: the newest new signal, else (the new ones used up) the last 50 again, newest first;
  // FALSE when there has been none.
  BOOL PopHeadOrReplay(CSignalItem& item);
  // The item shown before any signal: the date and time with string 47246 once logged in, 47248 before. The
  // login state.
  BOOL MakeIdleItem(CSignalItem& item) const;
  // The next item of each of a marquee's items, from the last to the first; 0.
  int FillMarqueeItems(const std::vector<CSignalItem*>& items);

 private:
  std::deque<CSignalItem> m_replay;
};
