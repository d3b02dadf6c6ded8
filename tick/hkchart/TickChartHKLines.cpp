/*
 * Decides which lines of the chart a cursor position touches, working from one tick per line: the
 * one the map finds for the cursor's column. LineMask runs the test for the symbol at scale 1 and
 * for the admitted benchmarks at the factor from BenchmarkScale, then packs the answers into bits.
 * IsLineHit tries the tick's own point first, then the segment into it, then the vertical span of
 * its column. Nothing is stored between calls, so an answer holds for the panel and mapping given
 * to the constructor.
 */
#include "tick/hkchart/TickChartHKLines.h"

#include <algorithm>
#include <cmath>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartCalcPrice.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/hkchart/TickChartHKTips.h"

namespace {

// One of the tip's line slots belongs to the symbol, so the benchmarks get one less.
constexpr int kHKMaxBenchmarkLines = hktips::kMaxLines - 1;

int TickTime(const CStockKey& key, int i) { return key.GetTickField(chartcalc::kFreqTicks, i, kTickFieldTime); }
int TickPrice(const CStockKey& key, int i) { return key.GetTickField(chartcalc::kFreqTicks, i, kFieldLast); }
bool IsValidTick(const CStockKey& key, int i) {
  return !IsMissingOrZero(TickTime(key, i)) && !IsMissingOrZero(TickPrice(key, i));
}

}  // namespace

// References of 20000 and 10000 give 2.0, so a benchmark price of 10100 is placed where the
// symbol's 20200 would be. A result of 0 makes IsLineHit answer false.
double CTickChartHKLines::BenchmarkScale(const CStockKey& symbol, const CStockKey& benchmark) {
  const int r = CTickChartCalcPrice::GetRefPrice(&symbol);
  const int b = CTickChartCalcPrice::GetRefPrice(&benchmark);
  if (IsMissingOrZero(r) || IsMissingOrZero(b) || r < 0 || b < 0) return 0;
  return static_cast<double>(r) / b;
}

CPoint CTickChartHKLines::PointOf(const CStockKey& key, double scale, int index) const {
  const int x = m_map.TimeToX(m_panel, TickTime(key, index));
  const double y = CTickChartMap::ValueToYF(TickPrice(key, index) * scale, m_mapping.upper, m_mapping.lower,
                                             m_mapping.reference, m_mapping.top, m_mapping.bottom, m_mapping.single);
  return CPoint(x, static_cast<int>(std::lround(y)));
}

bool CTickChartHKLines::IsLineHit(const CStockKey& key, double scale, CPoint cursor) const {
  int index = -1;
  if (scale <= 0 || !m_map.FindFirstTickFromX(&key, m_panel, cursor.x, index) || index < 0) return false;
  const CRect hit = hktips::HitRect(cursor);
  const CPoint p = PointOf(key, scale, index);
  if (p.x >= hit.left && p.x <= hit.right && p.y >= hit.top && p.y <= hit.bottom) return true;

  // The segment drawn into this tick.
  CPoint from(m_panel.left, CTickChartMap::ValueToY(m_mapping.reference, m_mapping.upper, m_mapping.lower,
                                                     m_mapping.reference, m_mapping.top, m_mapping.bottom,
                                                     m_mapping.single));
  // Ticks without a time or price are passed over, so the segment starts at the nearest usable
  // tick; if there is none, the reference point at the panel's left edge stays.
  for (int i = index - 1; i >= 0; --i) {
    if (IsValidTick(key, i)) {
      from = PointOf(key, scale, i);
      break;
    }
  }
  if (hktips::SegmentTouches(hit, from, p)) return true;

  // The ticks drawn in the same column make a vertical span.
  int top = p.y, bottom = p.y;
  const int n = key.GetTickCurrentIndex(chartcalc::kFreqTicks);
  for (int step : {-1, 1}) {
    for (int i = index + step; i >= 0 && i < n; i += step) {
      if (!IsValidTick(key, i)) continue;
      const CPoint q = PointOf(key, scale, i);
      // Each direction ends at the first usable tick in another column, which keeps the walk
      // short.
      if (q.x != p.x) break;
      top = std::min(top, q.y);
      bottom = std::max(bottom, q.y);
    }
  }
  return top != bottom && hktips::SegmentTouches(hit, CPoint(p.x, top), CPoint(p.x, bottom));
}

unsigned CTickChartHKLines::LineMask(const CStockKey& symbol, const std::vector<const CStockKey*>& benchmarks,
                                     bool benchmarksShown, CPoint cursor) const {
  unsigned mask = IsLineHit(symbol, 1.0, cursor) ? 1U : 0U;
  if (!benchmarksShown) return mask;
  for (int i = 0; i < static_cast<int>(benchmarks.size()) && i < kHKMaxBenchmarkLines; ++i) {
    const CStockKey* bench = benchmarks[static_cast<size_t>(i)];
    if (bench != nullptr && IsLineHit(*bench, BenchmarkScale(symbol, *bench), cursor)) mask |= 1U << (i + 1);
  }
  return mask;
}
