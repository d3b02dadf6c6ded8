#pragma once
// Which lines of the Hong Kong module's intraday chart lie under the cursor: the symbol's price line and the
// benchmark lines scaled onto its reference price, each tested where it is drawn at the cursor's column. The
// mask it gives is the one the chart's tool tip carries (bit 0 the symbol, bit i benchmark i - 1).

#include <vector>

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

class CStockKey;
class CTickChartMap;

// The price panel's mapping as CTickChartCalcPrice::GetPriceMapping gives it.
struct HKPriceMapping {
  CRect upper;
  CRect lower;
  int reference = 0;
  int top = 0;
  int bottom = 0;
  bool single = true;
  bool operator==(const HKPriceMapping&) const = default;
};

class CTickChartHKLines {
 public:
  CTickChartHKLines(const CTickChartMap& map, const CRect& panel, const HKPriceMapping& mapping)
      : m_map(map), m_panel(panel), m_mapping(mapping) {}

  // Whether a key's line (its prices times scale) passes the rectangle around the cursor: at the tick drawn at or
  // right of the cursor's column, on the segment to it from the tick before (or from the reference at the left
  // edge), or in the span of the ticks drawn in that column.
  bool IsLineHit(const CStockKey& key, double scale, CPoint cursor) const;
  // The mask of the symbol's line and, when shown, the first ten benchmark lines under the cursor.
  unsigned LineMask(const CStockKey& symbol, const std::vector<const CStockKey*>& benchmarks, bool benchmarksShown,
                    CPoint cursor) const;
  // The factor that brings a benchmark's prices onto the symbol's reference price; 0 without both references.
  static double BenchmarkScale(const CStockKey& symbol, const CStockKey& benchmark);

 private:
  CPoint PointOf(const CStockKey& key, double scale, int index) const;

  const CTickChartMap& m_map;
  CRect m_panel;
  HKPriceMapping m_mapping;
};
