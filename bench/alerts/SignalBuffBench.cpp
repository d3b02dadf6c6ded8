// One new signal through the signal grid's buffer with three sources shown and 300 signals in the display array:
// the source's key brought up to date, its new tick read, filtered and merged, then the texts the repaint of the
// rows in view makes (price,
// change, ratio, volumes of 30 rows). Beside it the anchor of the same run: a copy of the 300 items. The bound is
// 50 us a signal.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "alerts/SignalItemTexts.h"
#include "alerts/SignalModeData.h"
#include "alerts/SignalSimpleBuff.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolRecord.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kSeries = 24;
constexpr int kRowsInView = 30;
const std::vector<std::string> kSources = {"AL000001.TW", "AL000134.TW", "AL000135.TW"};

void AddSymbol(const std::string& id, int type) {
  CStockAttr attr(id, 1, type, 0);
  attr.SetDecimalPt(2);
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, id.find('.')), id, type), attr);
}

void AddSignal(const std::string& source, int n) {
  QuoteFields fields;
  fields[kAlertTickFieldSymbol] = QuoteValue{0, std::to_string(1101 + n % 200) + ".TW", true};
  const int t = 90000 + (n / 3600) * 10000 + (n / 60 % 60) * 100 + n % 60;
  fields[kAlertTickFieldValue] = QuoteValue{1, StrFormat("%02d:%02d:%02d", t / 10000, t / 100 % 100, t % 100), true};
  fields[kFieldLast] = QuoteValue{5000 + n % 900, StrFormat("%.2f", (5000 + n % 900) / 100.0), true};
  fields[kFieldReference] = QuoteValue{5400, "54.00", true};
  fields[kTickFieldVolume] = QuoteValue{5 + n % 20, std::string(), false};
  fields[kFieldTotalVolume] = QuoteValue{1000 + n, std::string(), false};
  fields[13] = QuoteValue{3, std::string(), false};
  fields[kTickFieldSide] = QuoteValue{50, std::string(), false};
  CQuoteStore::AddTick(source, kSeries, fields);
}

void BM_OneSignalWithThreeSourcesShown(benchmark::State& state) {
  CQuoteStore::Clear();
  for (const std::string& id : kSources) AddSymbol(id, 0);
  for (int n = 0; n < 200; ++n) AddSymbol(std::to_string(1101 + n) + ".TW", 1);
  int next = 0;
  for (int i = 0; i < 400; ++i)
    for (const std::string& id : kSources) AddSignal(id, next++);
  CSignalModeData data;
  data.SetConditions({SignalCondition{1, 0, 1, {1}}, SignalCondition{1, 1, 1, {1}}});
  CStockkeyPoolMgr pool;
  CSignalSimpleBuff buffer;
  buffer.SetStockPool(&pool);
  buffer.SetModeData(&data);
  buffer.SetSourceList(&kSources);
  buffer.Rebuild(0);
  double signalNs = 0, refreshNs = 0, anchorNs = 0;
  std::int64_t signals = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const int source = static_cast<int>(signals % 3);
    AddSignal(kSources[static_cast<size_t>(source)], next++);
    int count = 0;
    CQuoteStore::GetTickCount(kSources[static_cast<size_t>(source)], kSeries, count);
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    // What the pane does with a tick notification of the source: the key brought up to date, the ticks handed on.
    CStockKey* key = pool.FindPoolStockKey(kSources[static_cast<size_t>(source)]);
    key->UpdateQuote();
    key->UpdateTick(kSeries, 0, 0);
    const auto refreshed = std::chrono::steady_clock::now();
    buffer.OnSourceTicks(source, count - 1, kSeries);
    for (int row = 0; row < kRowsInView; ++row) {
      if (!NeedsSignalTexts(buffer.GetItems()[static_cast<size_t>(row)])) continue;
      CSignalItem item = buffer.GetItem(row);
      if (CompleteSignalTexts(item)) buffer.SetItem(row, item);
    }
    const auto merged = std::chrono::steady_clock::now();
    std::vector<CSignalItem> copy(buffer.GetItems());
    benchmark::DoNotOptimize(copy.data());
    const auto copied = std::chrono::steady_clock::now();
    signalNs += std::chrono::duration<double, std::nano>(merged - start).count();
    refreshNs += std::chrono::duration<double, std::nano>(refreshed - start).count();
    anchorNs += std::chrono::duration<double, std::nano>(copied - merged).count();
    ++signals;
  }
  if (signals == 0) return;
  state.counters["signal_us"] = signalNs / static_cast<double>(signals) / 1000;
  // Of which the quote library's share: the key's quote and newest ticks taken from the store.
  state.counters["key_refresh_us"] = refreshNs / static_cast<double>(signals) / 1000;
  state.counters["anchor_copy_us"] = anchorNs / static_cast<double>(signals) / 1000;
  state.counters["ratio_to_anchor"] = anchorNs > 0 ? signalNs / anchorNs : 0;
  state.counters["shown"] = buffer.GetItemCount();
  CQuoteStore::Clear();
}
BENCHMARK(BM_OneSignalWithThreeSourcesShown)->Unit(benchmark::kMicrosecond)->Iterations(2000);

}  // namespace
