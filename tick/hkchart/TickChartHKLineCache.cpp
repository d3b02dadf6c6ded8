/*
 * Decides for each line whether its builder can go on from the last paint. PriceLine and
 * BenchmarkLine call Reusable, replace the builder when the answer is no, then call Extend and
 * read the strokes. The price line and each benchmark have their own source and builder, so
 * rebuilding one leaves the others alone.
 */
#include "tick/hkchart/TickChartHKLineCache.h"

#include "ext/symbols/StockKey.h"
#include "tick/chartcalc/ChartCalcConstants.h"

CTickChartHKLineCache::Geometry CTickChartHKLineCache::MakeGeometry(const CTickChartMap& map, const CRect& panel,
                                                                    const HKPriceMapping& mapping, int reference,
                                                                    double scale) {
  Geometry g;
  g.panel = panel;
  g.mapping = mapping;
  // The session bounds belong to the geometry, so a change of trading hours makes the kept points
  // unusable even when the panel stays the same.
  g.sessions[0] = map.GetStart(0);
  g.sessions[1] = map.GetStart(1);
  g.sessions[2] = map.GetEnd(0);
  g.sessions[3] = map.GetEnd(1);
  g.reference = reference;
  g.scale = scale;
  return g;
}

bool CTickChartHKLineCache::Reusable(Source& source, const CStockKey& key, const Geometry& geometry) {
  const std::uint64_t revision = key.GetTickRevision(chartcalc::kFreqTicks);
  const int count = key.GetTickCurrentIndex(chartcalc::kFreqTicks);
  // A series that is not the store's has no revision to tell a grown series from a new one: built again.
  const bool reusable = source.key == &key && source.symbol == key.GetSymbolID() && revision != 0 &&
                        source.revision == revision && count >= source.count && source.geometry == geometry;
  // The new state is recorded whatever the answer, so a caller told false must replace its builder
  // at once; the next call would compare with this state and could say true. With 120 ticks
  // recorded, 125 can be extended, while 90 means a rebuild.
  source = Source{&key, key.GetSymbolID(), revision, count, geometry};
  return reusable;
}

std::vector<CTickChartHKPaint::Segment> CTickChartHKLineCache::PriceLine(const CStockKey& key,
                                                                         const CTickChartMap& map,
                                                                         const Geometry& geometry) {
  if (!Reusable(m_price.source, key, geometry) || m_price.builder == nullptr)
    m_price.builder = std::make_unique<CTickChartHKPaint::PriceLineBuilder>(map, geometry.panel, geometry.mapping,
                                                                            geometry.reference);
  m_price.builder->Extend(key);
  return m_price.builder->Segments();
}

std::vector<std::vector<CPoint>> CTickChartHKLineCache::BenchmarkLine(size_t i, const CStockKey& key,
                                                                      const CTickChartMap& map,
                                                                      const Geometry& geometry) {
  if (geometry.scale <= 0) return {};
  // Resizing can move the entries, so the reference is taken only afterwards.
  if (m_benchmarks.size() <= i) m_benchmarks.resize(i + 1);
  BenchmarkEntry& entry = m_benchmarks[i];
  if (!Reusable(entry.source, key, geometry) || entry.builder == nullptr)
    entry.builder = std::make_unique<CTickChartHKPaint::BenchmarkLineBuilder>(
        geometry.scale, map, geometry.panel, geometry.mapping, geometry.reference);
  entry.builder->Extend(key);
  return entry.builder->Pieces();
}

void CTickChartHKLineCache::Clear() {
  m_price = PriceEntry{};
  m_benchmarks.clear();
}
