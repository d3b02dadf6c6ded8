// The answers a web page reads through its bridge, on one core: a quote read of 2,000 ids by 10 fields and a
// tick read of 5,000 ticks by 3 fields; each must stay under 5 ms.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "platform/core/StrFormat.h"
#include "web/HtmlPageQuotes.h"

namespace {

constexpr int kBenchIds = 2000;
constexpr int kBenchFields = 10;
constexpr int kBenchTicks = 5000;
constexpr int kTrades = 1;

std::string BenchSymbol(int i) { return StrFormat("%04d.TW", 1000 + i); }

void SetUpStore(std::vector<std::string>& ids, std::vector<int>& fields) {
  CQuoteStore::Clear();
  for (int i = 0; i < kBenchIds; ++i) {
    const std::string id = BenchSymbol(i);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id, id, 1), CStockAttr(id, 1, 1));
    CQuoteStore::SetField(id, kFieldName, 0, StrFormat("名稱\"%d\\", i));
    for (int f = 0; f < kBenchFields; ++f) CQuoteStore::SetField(id, kFieldLast + f, 1000 + i + f);
    ids.push_back(id);
  }
  for (int f = 0; f < kBenchFields; ++f) fields.push_back(f == 0 ? kFieldName : kFieldLast + f);
  for (int t = 0; t < kBenchTicks; ++t) {
    QuoteFields tick;
    tick[kTickFieldTime] = QuoteValue{32400 + t, std::string(), false};
    tick[kFieldLast] = QuoteValue{58000 + t % 100, StrFormat("%d.%02d", 580 + t % 10, t % 100), true};
    tick[kTickFieldVolume] = QuoteValue{t % 50 + 1, std::string(), false};
    CQuoteStore::AddTick(ids.front(), kTrades, tick);
  }
}

void BM_FormatQuoteJson(benchmark::State& state) {
  std::vector<std::string> ids;
  std::vector<int> fields;
  SetUpStore(ids, fields);
  CHtmlPageQuotes quotes;
  std::string joined;
  for (const std::string& id : ids) joined += id + ",";
  quotes.SubscribeQuoteList(joined);
  for (auto _ : state) benchmark::DoNotOptimize(quotes.FormatQuoteJson(ids, fields));
}
BENCHMARK(BM_FormatQuoteJson)->Unit(benchmark::kMillisecond);

void BM_FormatTickJson(benchmark::State& state) {
  std::vector<std::string> ids;
  std::vector<int> fields;
  SetUpStore(ids, fields);
  CHtmlPageQuotes quotes;
  quotes.SubscribeTicks(ids.front(), {kTrades});
  const std::vector<int> tickFields = {kTickFieldTime, kFieldLast, kTickFieldVolume};
  for (auto _ : state) benchmark::DoNotOptimize(quotes.FormatTickJson(ids.front(), kTrades, 0, kBenchTicks, tickFields));
}
BENCHMARK(BM_FormatTickJson)->Unit(benchmark::kMillisecond);

}  // namespace
