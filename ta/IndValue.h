#pragma once
// One intraday indicator series of the tick chart: for an indicator id 1 to 66 it reads a symbol's tick series,
// keeps one element per tick and one per minute, and reports the value range the chart scales by. Every
// Calculate only processes the ticks that arrived since the previous one.

#include <cstdint>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;

// The missing value of every element field.
constexpr double kIndValueMissing = -2147483648.0;
// The indicator ids this class computes; the tick chart fills 67 and 68 itself.
constexpr int kIndValueFirstId = 1;
constexpr int kIndValueLastId = 66;
// Minute elements allocated at construction: a full day.
constexpr int kIndValueDayMinutes = 1440;

// One element per tick of the series.
struct IndValueItem {
  std::int32_t time = 0;    // seconds since midnight; 0 when the tick had no valid time
  std::int32_t countA = 0;  // running count of ticks added to total A
  std::int32_t countB = 0;  // running count of ticks added to total B
  double value1 = 0;
  double value2 = 0;
  double result = 0;  // the indicator's value
  double totalA = 0;
  double totalB = 0;
};

// One element per minute: the values of the minute's last tick and the span of its tick elements.
struct MinIndValueItem {
  std::int32_t minuteStart = 0;  // seconds since midnight
  std::int32_t countA = 0;
  std::int32_t countB = 0;
  double value1 = 0;
  double value2 = 0;
  double result = 0;
  double totalA = 0;
  double totalB = 0;
  std::int32_t firstIndex = 0;
  std::int32_t lastIndex = 0;
};

class CIndValue {
 public:
  // displayKind: how many values per element the chart draws (1 to 4; other values count as 0); percent: a
  // one-value range is fixed to 0..100; perTick: one point per tick (else one per minute).
  CIndValue(int indicatorId, int displayKind, int percent, bool perTick);
  virtual ~CIndValue() = default;

  // Processes the key's ticks that arrived since the last call, then groups them by minute. FALSE without a key
  // or when the series cannot be loaded (the elements are then emptied); TRUE otherwise, also for ids outside
  // 1..66, which compute nothing.
  BOOL Calculate(const CStockKey* key, int indicatorId);
  // The range of the elements from..to (tick elements with the per-tick flag, else minute elements) into top and
  // bottom; changed is 1 when they moved. FALSE for a range outside the elements.
  BOOL CalcRange(int from, int to, int& changed);
  // Zeroes the minute elements in use and starts the grouping again.
  void ResetMinutes();
  // Groups the tick elements from..to into the minute elements, continuing the current minute. The chart calls
  // it after filling the tick elements itself (indicators 67 and 68).
  void AggregateMinutes(int from, int to);

  int GetIndicatorID() const { return m_indicatorId; }
  int GetDisplayKind() const { return m_displayKind; }
  int IsPercent() const { return m_percent; }
  void GetRange(double& top, double& bottom) const {
    top = m_top;
    bottom = m_bottom;
  }
  // The first element; items is left unchanged when there is none.
  void GetItems(IndValueItem*& items);
  int GetItemCount() const { return static_cast<int>(m_items.size()); }
  std::vector<IndValueItem>& GetItemArray() { return m_items; }
  // The first minute element; items is left unchanged when none is in use.
  void GetMinuteItems(MinIndValueItem*& items);
  std::vector<MinIndValueItem>& GetMinuteArray() { return m_minutes; }
  int GetMinuteCount() const { return m_lastMinute + 1; }

  // The tick fields (A, B, C) an indicator's field-set loader reads; 0 means none.
  static void GetFieldSet(int indicatorId, int& a, int& b, int& c);

 private:
  // Sizes the elements to the n ticks of a series and says which to process: [start, n). reprocessLast: the
  // last tick is processed again when none arrived. FALSE (everything emptied) when there is nothing to load.
  bool BeginLoad(int n, bool reprocessLast, int& start);
  void Reset();
  // Loads the ticks of a series that have a valid time: each element takes the time, then fill(index, element).
  template <typename Fill>
  bool LoadTimed(const CStockKey& key, int series, bool reprocessLast, int& start, Fill&& fill);
  bool LoadPair(const CStockKey& key, int series, int f1, int f2, int& start);
  bool LoadFieldSet(const CStockKey& key, int id, int series, bool gated, int& start);
  bool LoadNetFieldSet(const CStockKey& key, int id, bool averaging, int& start);
  bool LoadSideTotals(const CStockKey& key, int& start);
  bool LoadUpDownTotals(const CStockKey& key, int& start);
  bool LoadSingleField(const CStockKey& key, int series, int field, int& start);
  bool LoadScaledField(const CStockKey& key, int series, int field, int& start);
  bool LoadTickValue(const CStockKey& key, bool negate, int& start);
  bool LoadFundFlow(const CStockKey& key, int& start);
  bool LoadFuturesShare(const CStockKey& key, int f1, int orderField, int& start);
  bool LoadInnerValue(const CStockKey& key, int& start);
  bool Load(const CStockKey& key, int id, int& start);
  void Transform(int id, int start);
  bool FindRange(int from, int to, double& top, double& bottom) const;

  int m_indicatorId = 0;
  int m_displayKind = 0;
  double m_top;
  double m_bottom;
  int m_percent = 0;
  bool m_perTick = false;
  int m_nextTick = 0;
  int m_lastMinute = -1;
  std::vector<IndValueItem> m_items;
  std::vector<MinIndValueItem> m_minutes;
};
