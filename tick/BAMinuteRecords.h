#pragma once
// CBAMinuteRecords: the minute records the tick pane's bid/ask chart plots, without the window: the symbol's
// trading sessions, one record per minute with ticks (running bid and ask totals, a third series for the index
// types, their difference), built from the key's tick set whole or from where the last build ended, the value
// range rounded to readable steps and the mapping of values and minutes to pixels. The chart owns one.

#include <array>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CStockKey;

struct BAMinuteRecord {
  int minute = 0;     // seconds since midnight of the minute's start (at least 1)
  int firstTick = 0;  // the first tick that fell into the minute
  int endTick = 0;    // the tick after the last one that fell into it
  double value1 = 0;
  double value2 = 0;
  double value3 = 0;  // index types 2 and 11 only
  double difference = 0;
  bool operator==(const BAMinuteRecord&) const = default;
};

class CBAMinuteRecords {
 public:
  static constexpr int kTickSetUnsupported = -1;
  static constexpr int kTickSetTrades = 1;
  static constexpr int kTickSetOrderTotals = 2;
  // The whole market's minute statistics and the two parts the second sub-market leaves out.
  static constexpr int kTickSetMarket = 33;
  static constexpr int kTickSetMarketPartSecond = 36;
  static constexpr int kTickSetMarketPartThird = 37;
  static constexpr int kSubMarketWhole = 1;
  static constexpr int kSubMarketNet = 2;
  static constexpr int kMaxSessions = 3;

  // Symbol types 2, 4, 6 and 9 read tick set 2, type 1 tick set 1; every other type is unsupported.
  static int GetTickSet(int symbolType);
  // The index-like types whose totals may come from the market's sub-market statistics: 2, 3, 4 and 11.
  static bool UsesSubMarket(int symbolType);
  // Types 2 and 11 chart a third series (the traded volume).
  static bool HasThirdSeries(int symbolType);
  // Minutes the chart runs past a session's close: 10 for types 2, 3 and 11, 5 for the others.
  static int GetCloseAllowance(int symbolType);
  // Rounds the range up to readable steps; the low end only loses its fraction.
  static void RoundValueRange(double& low, double& high);

  // ---- sessions ----
  // The key's trade times (HHMMhhmm) as seconds: starts and ends with the close allowance.
  void LoadSessions(const CStockKey* key);
  // 3, 2 or 1 by the trade times the key has; 1 without a key.
  static int GetSessionCount(const CStockKey* key);
  int GetSessionStart(int i) const { return m_starts[static_cast<size_t>(i)]; }
  int GetSessionEnd(int i) const { return m_ends[static_cast<size_t>(i)]; }
  int GetLoadedSessions() const { return m_sessions; }

  // ---- building ----
  // Adds the ticks after the last record's end tick (all of them after clearing). FALSE for an unsupported tick
  // set, without a key, or when there is nothing new.
  BOOL BuildRecords(CStockKey* key, int subMarket, BOOL clearFirst);
  void ClearRecords();
  // The range 0..0 (the records stay).
  void ClearRange();
  const std::vector<BAMinuteRecord>& GetRecords() const { return m_records; }
  double GetLow() const { return m_low; }
  double GetHigh() const { return m_high; }
  int GetLargestDifference() const { return m_largestDifference; }
  // Set from a clearing build until some tick brings a positive difference.
  bool IsNoPositiveDifference() const { return m_noPositive; }
  // Area 0: (low, high); area 1: (low less a fifth of the span, low); whole numbers.
  const std::array<int, 4>& GetAreaRanges() const { return m_areaRanges; }

  // ---- mapping ----
  // The divisor of the line mapping: max(high, |low|) - max(low, 0).
  double GetMappingSpan() const;
  // y of a value in area 0 (bottom - 1 at low' = max(low, 0)), kept inside the area; a zero span (no ticks yet)
  // maps every value to the area's bottom row instead of dividing by it.
  int ValueToY(double value, const CRect& area) const;
  // The inverse, kept within the area's range; low' for an area without height or a zero span.
  double YToValue(int y, const CRect& area) const;
  // x of a minute in the plot, the sessions laid end to end.
  int MinuteToX(int minute, const CRect& plot) const;
  // x of a record: record 0 always at the plot's left + 1.
  int RecordToX(int record, const CRect& plot) const;
  // The record whose x is nearest (the first on ties); -1 without records.
  int NearestRecord(int x, const CRect& plot) const;
  // The pixels of the plot the difference histogram takes below the lines (the histogram band is twice that).
  int HistogramShare(int plotHeight) const;

 private:
  struct SideValues {
    double value1 = 0;
    double value2 = 0;
    double value3 = 0;
  };
  bool IsAfterClose(const CStockKey* key, int time) const;
  // The values of set 33 less sets 36 and 37 at the latest whole-minute entry at or before the time.
  void ReadNetMinuteValues(CStockKey* key, int time, bool third, int& scan, SideValues& values) const;
  void SetAreaRanges();

  std::vector<BAMinuteRecord> m_records;
  std::array<int, kMaxSessions> m_starts{};
  std::array<int, kMaxSessions> m_ends{};
  int m_sessions = 0;
  double m_low = 0;
  double m_high = 0;
  // The extremes of the records' values before the margins and the rounding, kept across building steps so that
  // a build from where the last one ended gives the range a whole build gives.
  double m_max = 0;
  double m_min = 0;
  int m_largestDifference = 0;
  bool m_noPositive = true;
  std::array<int, 4> m_areaRanges{};
};
