// A symbol's day of ticks brought into the quote store whole, as a pane that opens on it reads it: the market's
// trade, minute and order-total series through the data service to the store's records, after an hour and after
// three of trading. Beside it, the anchor: the same number of ticks written once as records of eight fields, the
// least a read of the day costs.

#include <benchmark/benchmark.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/QuoteStore.h"

namespace {

const char* const kSymbol = "2330.TW";

// A stock manager over a market traded for `hours`; the day's trades of the symbol.
int TradeFor(CStockMgr& mgr, int hours) {
  HQTestReset(5);
  CQuoteStore::Clear();
  mgr.Create(nullptr, kStockMgrCtrlId);
  mgr.Init();
  LoadMarketSymbols(mgr);
  HQTestAdvance(hours * 3600 * 1000);
  ApplyMarketTicks(kSymbol);
  int trades = 0;
  CQuoteStore::GetTickCount(kSymbol, 1, trades);
  return trades;
}

void ForgetDay() {
  for (int series : kFeedTickSeries) CQuoteStore::ClearTicks(kSymbol, series);
  CQuoteStore::ClearTicks(kSymbol, kFeedOrderTotalSeries);
  CQuoteStore::ClearTicks(kSymbol, kFeedMinuteSeries);
}

void BM_FeedReadsTheDayWhole(benchmark::State& state) {
  CStockMgr mgr;
  const int trades = TradeFor(mgr, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    ForgetDay();
    state.ResumeTiming();
    if (!ApplyMarketTicks(kSymbol)) state.SkipWithError("the feed refused the symbol");
  }
  int read = 0;
  CQuoteStore::GetTickCount(kSymbol, 1, read);
  if (read != trades) state.SkipWithError("the store lacks some of the day's trades");
  state.counters["trades"] = trades;
  mgr.Fini();
  CQuoteStore::Clear();
  HQTestReset(5);
}
BENCHMARK(BM_FeedReadsTheDayWhole)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

void BM_FeedDayRecordsAnchor(benchmark::State& state) {
  CStockMgr mgr;
  const int trades = TradeFor(mgr, static_cast<int>(state.range(0)));
  for (auto _ : state) {
    std::vector<std::array<std::int32_t, 8>> records(static_cast<size_t>(trades));
    for (int i = 0; i < trades; ++i) records[static_cast<size_t>(i)].fill(i);
    benchmark::DoNotOptimize(records.data());
  }
  state.counters["trades"] = trades;
  mgr.Fini();
  CQuoteStore::Clear();
  HQTestReset(5);
}
BENCHMARK(BM_FeedDayRecordsAnchor)->Arg(1)->Arg(3)->Unit(benchmark::kMillisecond);

}  // namespace
