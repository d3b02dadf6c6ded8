#pragma once
// The strokes of the Hong Kong chart's lines kept from one paint to the next: a line is built again only when its
// key, its place or its scale changed or its series started again, and is extended by the new ticks when the
// series only grew, so a repaint of a day of trades strokes the kept points instead of reading every tick.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Rect.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/hkchart/TickChartHKLines.h"
#include "tick/hkchart/TickChartHKPaint.h"

class CStockKey;

class CTickChartHKLineCache {
 public:
  // Where and how a line is drawn.
  struct Geometry {
    CRect panel;
    HKPriceMapping mapping;
    int sessions[4] = {};
    int reference = 0;
    double scale = 0;
    bool operator==(const Geometry&) const = default;
  };
  static Geometry MakeGeometry(const CTickChartMap& map, const CRect& panel, const HKPriceMapping& mapping,
                               int reference, double scale);

  std::vector<CTickChartHKPaint::Segment> PriceLine(const CStockKey& key, const CTickChartMap& map,
                                                    const Geometry& geometry);
  // Benchmark line i of the chart.
  std::vector<std::vector<CPoint>> BenchmarkLine(size_t i, const CStockKey& key, const CTickChartMap& map,
                                                 const Geometry& geometry);
  void Clear();

 private:
  // What a kept line was built from.
  struct Source {
    const CStockKey* key = nullptr;
    std::string symbol;
    std::uint64_t revision = 0;
    int count = 0;
    Geometry geometry;
  };
  // Whether a line built from the source can be extended for the key in that geometry; records the key's state.
  static bool Reusable(Source& source, const CStockKey& key, const Geometry& geometry);

  struct PriceEntry {
    Source source;
    std::unique_ptr<CTickChartHKPaint::PriceLineBuilder> builder;
  };
  struct BenchmarkEntry {
    Source source;
    std::unique_ptr<CTickChartHKPaint::BenchmarkLineBuilder> builder;
  };
  PriceEntry m_price;
  std::vector<BenchmarkEntry> m_benchmarks;
};
