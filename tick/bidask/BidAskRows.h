#pragma once
// CBidAskRows: the bid/ask pane's table of rows, one per minute, per five minutes or per update, made from the
// statistics series a stock key holds: each row's time, the summed order volumes and counts and traded volume and
// count over the selected series (the orders at the day's limits left out unless they count), and the three
// ratios of the pairs. The chart and the table read the rows through the pane; the class itself needs no window.

#include <vector>

#include "platform/core/WinTypes.h"
#include "tick/bidask/BidAskConstants.h"

class CStockKey;

class CBidAskRows {
 public:
  // The series types a DataType selects: 0 gives {0}; otherwise its decimal digits from the last (type 4) to the
  // first (type 0), every non-zero digit adding its type.
  static std::vector<int> SeriesFromDataType(int dataType);
  // The tick frequency of a series type (33 for 0 and for any unknown type).
  static int GetSeriesFreq(int type);
  // A ratio cell: the percentage with two decimals as an integer, truncate(a * 100 / b * 100 + 0.5); 0 when b is 0
  // or missing (or a is missing). A ratio beyond the int range is held at its bound: the upper one, or the lowest
  // value above the missing one, so that it never reads as missing.
  static int RatioCell(int a, int b);

  // The settings the rows follow: the sampling frequency (101, 105, 115), whether the orders at the limits count,
  // and the summed series (from DataType).
  void SetFreq(int freq) { m_freq = freq; }
  int GetFreq() const { return m_freq; }
  void SetUpDownLimit(int value) { m_upDownLimit = value; }
  void SetDataType(int dataType) { m_seriesTypes = SeriesFromDataType(dataType); }
  const std::vector<int>& GetSeriesTypes() const { return m_seriesTypes; }
  BOOL HasSeriesType(int type) const;
  // Set while a selected series had no ticks at the last rebuild: the whole market is then read per trade.
  bool UsesFallbackSeries() const { return m_useFallback; }
  // The frequency a series type is read at now.
  int ReadFreq(int type) const;

  // The rows again from every update the key holds (none without a key).
  void RebuildRows(const CStockKey* key);
  // After a tick notification: the newest update placed as a new row or over the last one. Updates that came
  // together since the rows last took one (the day so far of a market just bound, a feed that fell behind) are
  // placed one by one, oldest first, so the rows are those a rebuild makes.
  void AppendLatestRow(const CStockKey* key);
  // After a tick notification: when the per-trade stand-in is in use and a selected series now has ticks of its
  // own, the stand-in ends and the rows are rebuilt; TRUE then.
  BOOL TakeOwnSeries(const CStockKey* key);
  void Clear() {
    m_rows.clear();
    m_taken = 0;
  }

  int GetRowCount() const { return static_cast<int>(m_rows.size()); }
  // The cell; the missing value outside the rows or the 13 columns.
  int GetRowValue(int row, int column) const;
  // The smallest number of updates over the selected series (0 without series or key).
  int SmallestTickIndex(const CStockKey& key) const;

 private:
  using Row = std::vector<int>;
  void BuildRow(const CStockKey& key, int index);
  int SumSeriesField(const CStockKey& key, int index, int main, int companion) const;

  int m_freq = bidask::kFreqFiveMinutes;
  int m_upDownLimit = bidask::kDefaultUpDownLimit;
  std::vector<int> m_seriesTypes{bidask::kSeriesTypeWhole};
  bool m_useFallback = false;
  std::vector<Row> m_rows;
  // How many updates of the series the rows have taken.
  int m_taken = 0;
};
