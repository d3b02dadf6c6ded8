#pragma once
// The data behind the signal grid: per signal source and tick series the source's filtered signal ticks (newest
// first), merged into one ordered display array, newest first. With every source shown together the array and
// each source's first read hold at most 300 signals; one source shown reads its full history. A notification
// reads only the ticks after the last one merged.

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "alerts/SignalItem.h"
#include "platform/core/WinTypes.h"

class CSignalModeData;
class CStockKey;
class CStockkeyPoolMgr;

class CSignalSimpleBuff {
 public:
  // One source's ticks of one series, newest first.
  struct KindArray {
    std::string Caption;
    std::string SourceID;
    int Kind = 24;
    // Where reading older ticks stopped: -1 nothing older, k > 0 ticks from k - 1 down not read yet, 0 done.
    int Pending = -1;
    std::vector<CSignalTickItem> Ticks;
  };

  CSignalSimpleBuff() = default;
  virtual ~CSignalSimpleBuff() = default;

  void SetStockPool(CStockkeyPoolMgr* pool) { m_pool = pool; }
  // The sources, in tab order (null: none); forgets every merged position and reads every source afresh.
  virtual void SetSourceList(const std::vector<std::string>* sources);
  // Reads a source's series again (frequency -1: every series of it).
  virtual void RefreshSource(int source, int frequency);
  void SetModeData(CSignalModeData* data);
  void LoadFilterSymbols();
  // 0: every source; n: source n (1-based) only.
  void SetSourceFilter(int filter) { m_sourceFilter = filter; }
  int GetSourceFilter() const { return m_sourceFilter; }

  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  // A copy of item n; an empty item outside the array.
  CSignalItem GetItem(int n) const;
  void SetItem(int n, const CSignalItem& item);
  void ClearItems() { m_items.clear(); }
  const std::vector<CSignalItem>& GetItems() const { return m_items; }
  const std::string& GetWidestText() const { return m_widestText; }
  // The longest source name with the Taiwan market's caption; empty without sources.
  std::string GetWidestSourceName() const;
  int GetSourceCount() const { return m_sourceCount; }
  const std::vector<KindArray>* GetKindArrays(int source) const;

  // New ticks of a source's series up to its last index, read from the source's key as the caller brought it up
  // to date: TRUE when done (nothing new counts), FALSE only when the source's key cannot be resolved.
  BOOL OnSourceTicks(int source, int lastIndex, int frequency);
  // The display array anew from the kind arrays (0: every source; n: source n).
  void Rebuild(int filter);
  // A source's arrays merged again; a quote notification (type 3) first drops the source's items.
  void ReloadSource(int source, int type);

  static BOOL LookupSignalSource(const std::string& id, int* kind);
  // 0 Taiwan, 1 Hong Kong, 2 mainland China by the id's exchange part; 255 for any other.
  static int GetSourceMarket(const std::string& id);
  // The caption of a source market (strings 47337 to 47339); FALSE and empty for another.
  static BOOL GetSourceMarketCaption(int market, std::string& caption);
  // The tick series a source market publishes signals on.
  static std::vector<int> FrequenciesOf(int market);
  // Whether a goes before b in the display array (newest first).
  static bool GoesBefore(const CSignalItem& a, const CSignalItem& b);
  CStockKey* GetSourceKey(int source) const;

 private:
  struct Source {
    std::vector<KindArray> arrays;
  };
  void BuildSources();
  void ProcessKindArray(int source, KindArray& array);
  void ReadPending(int source, KindArray& array);
  bool ReadTick(int source, int index, int frequency, CSignalTickItem& tick);
  void FillTick(const CStockKey& key, int frequency, int index, CSignalTickItem& tick) const;
  bool PassesFilters(const CSignalTickItem& tick, int market) const;
  bool VolumeTest(int kind, double threshold, const CSignalTickItem& tick);
  // A stock's shares a lot (symbol-table value 186), kept once read; 1 without a table.
  int UnitOf(const std::string& symbol);
  double Threshold(const std::string& sourceId, int market, int kind) const;
  CSignalItem MakeItem(const CSignalTickItem& tick, const KindArray& array) const;
  void Merge(const KindArray& array);
  // Inserts by the order (an equal item replaces); FALSE when it replaced.
  bool InsertItem(const CSignalItem& item, size_t from, size_t* at);
  static std::string PositionKey(const std::string& sourceId, int frequency);

  CStockkeyPoolMgr* m_pool = nullptr;
  std::vector<std::string> m_sourceIds;
  bool m_hasSources = false;
  std::vector<CSignalItem> m_items;
  std::vector<Source> m_sources;
  CSignalModeData* m_modeData = nullptr;
  std::vector<std::string> m_filterSymbols;
  std::string m_widestText;
  int m_sourceFilter = 0;
  int m_sourceCount = 0;
  std::map<std::string, int> m_positions;
  std::unordered_map<std::string, int> m_unitCache{17};
};
