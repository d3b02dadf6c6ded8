#pragma once
// COXChartData: the calculation of the point-and-figure chart. It reads a symbol's history and today's live data
// from its key, turns the records into columns of X (rising) and O (falling) boxes with the box size and reversal
// of the frequency's settings, and keeps the window of columns the chart shows. It draws nothing.

#include <string>
#include <vector>

#include "ext/symbols/KBarRecord.h"
#include "platform/core/WinTypes.h"

class CKChartModeData;
class CStockKey;

// One column. Prices are in units of 0.0001 of the price unit.
struct COXColumn {
  int direction = 0;  // 1 X, 0 O
  int startDate = 0;  // YYYYMMDD of the record that began the column
  int startTime = 0;  // HHMMSS
  int bottom = 0;
  int top = 0;
  int ordinal = 0;  // earlier columns begun on the same date; with the date the key drawing tools store
  int firstPrice = 0;
  int highest = 0;
  int lowest = 0;
  int lastPrice = 0;
  int firstRecord = -1;  // index of the first history record; -1 for a column begun by a live record
  int recordCount = 0;
};

// What the column builder carries from one record to the next.
struct COXBuildState {
  bool started = false;
  int date = 0;
  int time = 0;
  int highest = 0;
  int lowest = 0;
  int pending = 0;
  int ordinal = 0;
  int floorHigh = 0;
  int ceilLow = 0;
  int firstHigh = 0;
  int firstLow = 0;
  int highestFloor = 0;
  int lowestCeil = 0;
  int firstIndex = -1;
  int reference = 0;  // ticks: the first tick's box
};

class COXChartData {
 public:
  // Full load and build; false without mode data or key, for an excluded symbol or when loading failed.
  bool Load(CKChartModeData* mode, CStockKey* key, int capacity);
  // Reloads today's live records and rebuilds what they touch.
  bool LoadLive(CKChartModeData* mode, CStockKey* key, int capacity);
  // The same, only when the key reports new ticks.
  bool UpdateLive(CKChartModeData* mode, CStockKey* key, int capacity);
  // Move the window of visible columns by count, loading history when the held columns do not reach.
  bool ScrollOlder(CKChartModeData* mode, CStockKey* key, int count, int capacity);
  bool ScrollNewer(CKChartModeData* mode, CStockKey* key, int count, int capacity);
  void Reset();

  const COXColumn& GetVisibleColumn(int i) const { return m_columns[static_cast<size_t>(m_firstVisible + i)]; }
  const std::vector<COXColumn>& GetColumns() const { return m_columns; }
  // The newest-reached flag; n the columns after the window when it is set, else -1.
  BOOL GetNewerCount(int& n) const;
  // The summary of the oldest held record (history, else the first live one); false when there is none.
  bool GetFirstRecordColumn(COXColumn& column) const;
  static bool IsExcludedSymbol(const CStockKey* key);

  // A price of the library (with the symbol's decimals) in 0.0001 units.
  static int NormalizePrice(int price, int decimals);
  // Today's date is the trading date's for these records: the same day, Sunday-to-Saturday week or month of
  // the year, by frequency.
  static bool IsSameBarPeriod(int freq, int recordDate, int tradingDate);

  // ---- the column builder: a build with box size and reversal, fed record by record (prices normalised) ----
  void BeginBuild(int box, int reversal);
  // index: the record's place in the held history, -1 for a live record.
  bool AddBar(const KBar& bar, int index);
  bool AddTick(const KVHistTick& tick, int index);

  int GetBoxSize() const { return m_box; }
  int GetReversal() const { return m_reversal; }
  BOOL IsValid() const { return m_valid; }
  int GetFreq() const { return m_freq; }
  int GetHighestPrice() const { return m_highest; }
  int GetLowestPrice() const { return m_lowest; }
  int GetFirstVisible() const { return m_firstVisible; }
  int GetVisibleCount() const { return m_visibleCount; }
  BOOL IsOldestReached() const { return m_oldestReached; }
  BOOL IsNewestReached() const { return m_newestReached; }
  int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
  double GetLargestVolume() const { return m_largestVolume; }
  BOOL IsLiveLoaded() const { return m_liveLoaded; }
  int GetFirstLiveColumn() const { return m_firstLive; }
  int GetHistoryCount() const { return m_tick ? static_cast<int>(m_histTicks.size()) : static_cast<int>(m_hist.size()); }

 private:
  struct RecordKey {
    int date = 0;
    int time = 0;
    int sequence = 0;
    bool operator==(const RecordKey&) const = default;
  };
  bool CopyFrom(CKChartModeData* mode, CStockKey* key);
  void ReadParams(CKChartModeData* mode);
  int Floor(int p) const { return m_box * (p / m_box); }
  int Ceil(int p) const { return m_box * ((p + m_box - 1) / m_box); }
  bool IsKnownFreq() const { return m_freq >= 1 && m_freq <= 22; }
  bool IsMinuteFreq() const;
  bool IsDayFreq() const { return m_freq >= 8 && m_freq <= 16; }
  int TradingDate() const;
  bool IsTodayInHistory() const;

  // History.
  RecordKey OldestKey() const;
  RecordKey NewestKey() const;
  RecordKey KeyOfRecord(int index) const;
  int Request(const RecordKey& from, int direction, bool first);
  // Requests batches from the record in one direction until the columns cover margin + capacity + 1 or the end
  // is reached; then the window is set from the end the batches came to.
  bool LoadBatches(RecordKey from, int direction, int margin, int capacity);
  bool LoadOlder(RecordKey from, int after, int capacity);
  bool LoadNewer(RecordKey from, int before, int capacity);
  bool Rebuild();
  bool FeedHistory(int from);
  bool FeedHistoryRecord(int index);
  bool FeedLive();
  // Deletes the columns from index on and continues the build from the remaining last column; the history
  // records from the deleted column's first record on are fed again.
  bool RebuildTail(int index);
  void TrimNewer();
  void TrimOlder();
  void DropLive();
  bool LoadLiveRecords(bool forced);
  // -1 failed, 0 nothing new, 1 a new live block.
  int LoadLiveMinutes(bool forced);
  bool LoadLiveDaily();
  int LoadLiveTicks(bool forced);
  void AdjustWindowAfterLive(bool endedAtLast, int capacity);
  bool NewColumn(const COXColumn& column);
  // The first column, of the direction, box range and first and last prices given, begun by the records the build
  // state holds: their range, start, ordinal and count, and the chart's range.
  bool OpenFirstColumn(COXColumn column);
  void FailColumns();
  void FailHistory();

  int m_method = 0;
  int m_value = 0;
  int m_reversal = 1;
  int m_box = 1;
  BOOL m_valid = FALSE;
  BOOL m_liveLoaded = FALSE;
  CStockKey* m_key = nullptr;
  std::string m_symbol;
  int m_freq = 0;
  bool m_tick = false;
  int m_decimals = 0;
  std::vector<COXColumn> m_columns;
  std::vector<KBar> m_hist;
  std::vector<KVHistTick> m_histTicks;
  std::vector<MinTickRecord> m_liveMinutes;
  std::vector<KVHistTick> m_liveTicks;
  KBar m_liveBar;
  bool m_hasLiveBar = false;
  int m_liveDate = 0;
  int m_highest = 0;
  int m_lowest = 0;
  int m_firstVisible = 0;
  int m_visibleCount = 0;
  BOOL m_oldestReached = FALSE;
  BOOL m_newestReached = FALSE;
  int m_firstLive = -1;
  double m_largestVolume = -1.0;
  COXBuildState m_state;
  int m_direction = -1;
};
