#pragma once
// CPVHAnalysisRows: the rows of the tick pane's price analysis, without the window: one row a price traded today
// or quoted in the best five, highest first, with the quote's level and volume there, the volume traded there
// split by the side each trade hit, the number of trades and the texts the columns show. Grown tick by tick; a
// price that was only quoted leaves with the quote.

#include <map>
#include <set>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;

struct tagPVHData {
  int nPrice = 0;
  int nVolume = 0;
  int nSide1 = 0;
  int nSide2 = 0;
  int nSide0 = 0;
  int nCount = 0;
  int nQuoted = 0;
  UINT nLabel = 0;
  double dQuoteVolume = 0;
  double dVolume = 0;
  double dSide1 = 0;
  double dSide2 = 0;
  double dSide0 = 0;

  bool operator==(const tagPVHData&) const = default;
};

class CPVHAnalysisRows {
 public:
  // The columns by id (also the string ids of their headers), in display order, and the hidden quote column.
  static constexpr UINT kColPrice = 62951;
  static constexpr UINT kColQuote = 62952;
  static constexpr UINT kColVolume = 62953;
  static constexpr UINT kColCount = 62954;
  static constexpr UINT kColAverage = 62955;
  static constexpr UINT kColBar = 62956;
  static constexpr UINT kColPercent = 62957;
  static constexpr UINT kColHidden = 0;
  // Level labels: bid levels 1-5, then ask levels 1-5.
  static constexpr UINT kStrBidLabel = 62941;
  static constexpr UINT kStrAskLabel = 62946;
  static constexpr int kLevels = 5;
  // The special quote price of symbol types 6 and 9, and its text.
  static constexpr int kSpecialPrice = 999999999;
  static constexpr UINT kStrSpecialPrice = 40700;

  // Full: every tick again; else the ticks after the last one taken. The quote's levels are taken anew either way.
  void BuildData(const CStockKey* key, BOOL full);
  // Forgets rows, prices and the ticks taken (the window's redraw).
  void Clear();
  int GetCount() const { return static_cast<int>(m_rows.size()); }
  const tagPVHData& GetRow(int row) const { return m_rows[static_cast<std::size_t>(row)]; }
  // The row of a price; -1 for none.
  int FindRow(int price) const;
  int GetTotalVolume() const { return m_nTotalVolume; }
  double GetTotalVolumeD() const { return m_dTotalVolume; }
  // A column's text of a row; empty outside the rows.
  std::string GetCellText(const CStockKey* key, UINT column, int row) const;

  // Which columns a room admits: for the measured widths of the columns in priority order (price, quote or the
  // hidden entry, volume, percent, bar, average, count), each text column needs its width + 2 and the bar 42
  // pixels (it takes up to 100); a column that does not fit and every later one get width 0. The gap spreads what
  // the admitted widths leave of the content width over them (at least 2; 0 when none is admitted).
  struct Admission {
    std::vector<int> widths;
    int gap = 0;
  };
  static Admission AdmitColumns(const std::vector<UINT>& ids, const std::vector<int>& measured, int room,
                                int contentWidth);

 private:
  struct QuoteLevel {
    UINT label = 0;
    double volume = 0;
  };

  std::vector<tagPVHData> m_rows;  // highest price first
  std::set<int> m_setPrices;
  std::set<int> m_setTraded;
  std::set<int> m_setQuoted;
  int m_nNextTick = 0;
  int m_nTotalVolume = 0;
  double m_dTotalVolume = 0;
};
