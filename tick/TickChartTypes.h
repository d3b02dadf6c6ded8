#pragma once
// The small records the intraday chart passes between its layout, mappings, drawing and tools: the ten layout
// rectangles, an area's information for the drawing tools, the price-scale parameters every price mapping takes,
// the partial-repaint cache, and the chart's per-line records (CDP levels, series points, minute records, tool
// points, inspector rows, trade-mark groups).

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

// The missing value of every integer field, price and chart value, and the empty minimum of a range.
constexpr int kChartMissing = static_cast<int>(0x80000000u);
constexpr int kChartEmptyMin = 0x7FFFFFFF;

// The chart's areas: their indexes and the keys the drawing tools are stored under.
constexpr int kChartAreaPrice = 0;
constexpr int kChartAreaVolume = 1;
constexpr int kChartAreaIndicator = 2;
constexpr int kChartAreaLast = kChartAreaIndicator;

// The ten rectangles of one layout; a rectangle the arrangement does not use stays empty.
struct TickChartLayout {
  CRect chart;           // the band holding all areas
  CRect price;           // area 0
  CRect priceScale;      // the price labels, left of the price area
  CRect volume;          // area 1 (the lower part of the price area in volume mode 2)
  CRect volumeScale;     // left of a separate volume area
  CRect volumeMark;      // volume mode 2: zero width at the right edge, its top where the volume label goes
  CRect indicator;       // area 2
  CRect indicatorScale;  // left of the indicator area
  CRect timeAxis;        // the strip at the bottom
  CRect cdp;             // the CDP column at the right edge
};

// What the drawing tools learn of one area: its rectangle and the span of the data shown in it.
struct TickChartAreaInfo {
  CRect area;
  CRect span;
  BOOL valid = FALSE;
};

// The parameters every price mapping takes. With onePart the upper rectangle maps [minimum, maximum]; without it
// prices at or above the split map [split, maximum] into the upper rectangle and prices below it [minimum, split]
// into the lower one.
struct PriceScaleParams {
  CRect upper;
  CRect lower;
  int split = 0;
  int maximum = 0;
  int minimum = 0;
  BOOL onePart = TRUE;
};

// One series' partial-repaint state: the index a partial repaint may begin at (-1 none), its x, and the last index
// drawn.
struct DrawCacheEntry {
  int index = -1;
  int x = 0;
  int last = -1;
};

// The entries of the partial-repaint cache, one per series.
constexpr int kDrawCachePrice = 0;
constexpr int kDrawCacheSecs = 1;
constexpr int kDrawCacheVolume = 2;
constexpr int kDrawCacheBenchmark = 3;  // the benchmark lines keep one entry each, in benchmarks
constexpr int kDrawCacheIndicator = 4;
constexpr int kDrawCacheEntries = 5;

struct TickChartDrawCache {
  std::array<DrawCacheEntry, kDrawCacheEntries> entries{};
  std::vector<DrawCacheEntry> benchmarks;
  // Every entry back to "nothing drawn yet", so the next paint draws every series whole.
  void Reset() {
    entries.fill(DrawCacheEntry{});
    benchmarks.clear();
  }
  // The entry of a benchmark, grown on first use.
  DrawCacheEntry& Benchmark(size_t n) {
    if (benchmarks.size() <= n) benchmarks.resize(n + 1);
    return benchmarks[n];
  }
};

// One CDP level: its price, its price text, what it means, and where its label was drawn.
struct CdpLabel {
  int value = kChartMissing;
  std::string priceText;
  std::string description;
  CRect rect;
};

// A point of the price-difference series.
struct ChartTimeValue {
  int time = 0;
  int value = 0;
};

// A point of the average series.
struct ChartAvgEntry {
  int average = 0;
  int time = 0;
};

// A per-minute record of the frequency-2 ticks read by indicators 67 and 68: the minute, the two values summed
// over it (tick fields 40 and 42) and the tick range [firstTick, endTick) it covers.
struct TickMinuteRecord {
  int time = 0;
  int valueA = 0;
  int valueB = 0;
  int firstTick = 0;
  int endTick = 0;
};

// A drawing-tool point as the chart fills it: the bar as the tool keeps it, the value (a price in area 0, a y in
// pixels in areas 1 and 2), the trade date, the absolute bar, and the four prices set to the value.
struct TickToolPoint {
  int area = 0;
  int index = 0;
  double value = 0.0;
  int date = 0;
  int absIndex = 0;
  int open = 0;
  int high = 0;
  int low = 0;
  int close = 0;
  bool operator==(const TickToolPoint&) const = default;
};

// One row of the inspector: a label, a value and the colour-set index it is drawn in.
struct InspectorRow {
  std::string label;
  std::string value;
  int color = 27;
};

// The group of the trade marks a record belongs to. The kind keeps orders and fills apart, and minute and price
// are kept as numbers, so two groups never merge the way a key made by joining their digits would.
struct TradeMarkKey {
  int kind = 0;
  int minute = 0;
  int64_t price = 0;
  auto operator<=>(const TradeMarkKey&) const = default;
};
