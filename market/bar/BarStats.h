#pragma once
// CBarStats: the numbers behind the bar-graph pane's double bars, without a window: which of the six indices and
// which of its statistics tick series a bar id reads, the now and earlier (or fifteen-minute increment) values of
// each bar kind, their shares of the bar in hundredths of a per cent, the segments' places and the tip's text.

#include <array>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CStockKey;

class CBarStats {
 public:
  static constexpr int kSourceCount = 6;
  static constexpr int kValueCount = 5;
  // The bar types: two values, five values.
  static constexpr int kTypeTwo = 102;
  static constexpr int kTypeFive = 104;
  // A share of the whole bar.
  static constexpr int kWhole = 10000;
  // The earlier tick lies this many minutes before the now tick.
  static constexpr int kEarlierMinutes = 15;
  // Tip texts are cut to this many bytes, at a whole character.
  static constexpr size_t kTipMaxBytes = 519;

  // The values of one bar as its kind computes them.
  struct Values {
    int kind = 0;
    std::string nowTime;
    std::string earlierTime;
    UINT leftLabel = 0;
    UINT rightLabel = 0;
    std::array<int, kValueCount> now{};
    std::array<int, kValueCount> second{};
    bool increments = false;
    int type = kTypeTwo;
  };

  // The index a bar id belongs to: 1-100 0 (TSE.TW), 101-200 1 (OTC.TW), 201-300 2 (TSE23.TW), 301-400 3
  // (TSE28.TW), 401-600 4 (TW50.TW), 601 and above 5 (WNEI.TE); anything else 0.
  static int GetSourceIndex(int barId);
  static const char* GetSourceSymbol(int source);
  // The string id of a bar's title.
  static UINT GetBarLabelID(int barId);
  // The bar's kind (1 to 13) and the tick series of its index it reads; 0 and -1 for an id of no kind.
  static int GetBarKind(int barId);
  static int GetBarTickSeries(int barId);

  // ---- ticks of a series ----
  // Walking back from index towards 1: the first tick with a time whose minute lies at least `minutes` before
  // the minute of the tick at index; 0 when none, or for an index of 0 or below.
  static int FindTickMinutesBefore(const CStockKey& key, int index, int series, int minutes);
  // The first index from 0 to count whose tick has a time and a text in one of the fields; count + 1 when none.
  static int FindFirstTickWithData(const CStockKey& key, int count, int series, const std::vector<int>& fields);
  // The field at the newest tick at or before index that has a time (index 0 when none); negative values 0.
  static int GetTickValueAt(const CStockKey& key, int series, int field, int index);
  // The field at now less, when now is above 0, the field at earlier; negative results 0.
  static int GetTickIncrement(const CStockKey& key, int series, int field, int now, int earlier);

  // The bar's values from its index's key (all 0 and no times without a key or ticks).
  static Values Compute(const CStockKey* key, int barId);
  // The shares of a bar's values (type 102: two, type 104: the five parts e0, e0 + e1, e2, e3 + e4, e4), in
  // hundredths of a per cent; all 0 for a total of 0. Computed in 64 bits: a part above 21,474 times 100000
  // does not fit 32 bits.
  static std::array<int, kValueCount> Shares(const std::array<int, kValueCount>& values, int type);
  // The segments of a row inside rect, left to right, one per share (type 102 two, 104 five); an empty
  // rectangle for a share of 0.
  static std::vector<CRect> Segments(const CRect& rect, const std::array<int, kValueCount>& shares, int type);
  // The tip: the bar's title, then its kind's resource format filled in; cut at kTipMaxBytes bytes.
  static std::string TipText(const std::string& title, const Values& values);
  // "%.2f" of each share.
  static std::string ShareText(int share);
};
