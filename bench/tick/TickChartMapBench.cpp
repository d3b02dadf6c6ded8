// The intraday chart map's tick search over a Hong Kong day of 50,000 ticks in two sessions (09:30-12:00 and
// 13:00-16:00): the tick drawn at a column, asked at columns spread across the chart as a cursor moving over it
// asks. Goal: 50 microseconds a search.

#include <memory>

#include <benchmark/benchmark.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Rect.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartMap.h"

namespace {

constexpr int kMapBenchTicks = 50000;
constexpr int kMapBenchOpen = 9 * 3600 + 30 * 60;
constexpr int kMapBenchMorningEnd = 12 * 3600;
constexpr int kMapBenchAfternoon = 13 * 3600;
constexpr int kMapBenchClose = 16 * 3600 + 10 * 60;
constexpr int kMapBenchWidth = 1200;

struct MapBenchDay {
  std::unique_ptr<CStockKey> key;
  CTickChartMap map;
  CRect rect{60, 20, 60 + kMapBenchWidth, 620};
  MapBenchDay() : key(std::make_unique<CStockKey>(CStockAttr("0700.HK", 7, 16))) {
    map.SetSessions3(kMapBenchOpen, kMapBenchAfternoon, 0, kMapBenchMorningEnd, kMapBenchClose, 0);
    // The day's 19,800 trading seconds, each with two or three ticks.
    const int morning = kMapBenchMorningEnd - kMapBenchOpen;
    const int day = morning + (kMapBenchClose - kMapBenchAfternoon);
    for (int i = 0; i < kMapBenchTicks; ++i) {
      const int second = static_cast<int>(static_cast<long long>(i) * day / kMapBenchTicks);
      QuoteFields tick;
      tick[kTickFieldTime].number = second < morning ? kMapBenchOpen + second : kMapBenchAfternoon + second - morning;
      tick[kFieldLast].number = 380000 + (i * 37) % 2000;
      tick[kTickFieldVolume].number = 100 + i % 900;
      key->AddTick(chartcalc::kFreqTicks, tick);
    }
  }
};

void BM_FindTickAtXOverAHongKongDay(benchmark::State& state) {
  static const MapBenchDay day;
  int x = day.rect.left;
  int found = 0;
  for (auto _ : state) {
    int index = -1;
    found += day.map.FindTickAtX(day.key.get(), day.rect, x, index) ? 1 : 0;
    benchmark::DoNotOptimize(index);
    x = x + 37 < day.rect.right - 1 ? x + 37 : day.rect.left + (x + 37) % 37;
  }
  state.counters["found"] = found;
}
BENCHMARK(BM_FindTickAtXOverAHongKongDay)->Unit(benchmark::kMicrosecond);

}  // namespace
