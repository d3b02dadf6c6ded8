// The option chain pane's page preparation over a month of 60 strikes (120 contracts on one spot): the chain
// built from the contracts' attributes, the page completed, ordered and numbered, and both sides' quote buffers
// fed with ten derived-value columns (the option model's values and sensitivities against the spot) for every
// row (goal: 20 ms). Beside it, in alternation in the same run, the anchor: the same page fed with the plain
// quote columns only (bid, ask, last, change, volumes), the least a page costs; the counters give both and
// their ratio.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "data/QuoteDataBuf.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "quote/option/OptionChain.h"

namespace {

constexpr const char* kBenchSpot = "BSPOT.TW";
constexpr int kBenchStrikes = 60;
constexpr int kBenchFirstStrike = 700;
constexpr int kBenchStrikeStep = 10;
constexpr int kBenchSpotPrice = 100000;  // 1,000.00
constexpr int kBenchTypeOption = 9;
constexpr int kBenchExchange = 5;
constexpr double kBenchGoalMs = 20.0;
// Ten derived-value columns of the option model (values, sensitivities, leverage) and the plain columns.
const std::vector<int> kDerivedFields = {137, 138, 139, 140, 142, 143, 144, 265, 266, 267};
const std::vector<int> kPlainFields = {49, 50, 48, 78, 51, 52};

std::string Contract(int strike, bool call) { return StrFormat("BOPT%d%c.TF", strike, call ? 'C' : 'P'); }

struct ChainBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  CStockkeyPoolMgr contracts;
  CStockkeyPoolMgr spots;
  std::vector<COptionChain::LoadedSymbol> loaded;
  std::vector<std::unique_ptr<CQuoteDataBuf>> buffers;
  int valued = 0;

  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, 800, 600))) return false;
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kBenchSpot, "BSPOT", kBenchSpot), CStockAttr(kBenchSpot, 1, 2));
    CQuoteStore::SetField(kBenchSpot, kFieldLast, kBenchSpotPrice, "1000.00");
    if (spots.AddPoolStockKey(kBenchSpot, 0, 1, 1, 0) == nullptr) return false;
    for (int k = 0; k < kBenchStrikes; ++k) {
      const int strike = kBenchFirstStrike + k * kBenchStrikeStep;
      for (bool call : {true, false}) {
        const std::string id = Contract(strike, call);
        CStockAttr attr(id, kBenchExchange, kBenchTypeOption);
        attr.SetSpotID(kBenchSpot);
        CQuoteStore::AddSymbol(SymbolRecord::Make(kBenchExchange, id, id.substr(0, id.find('.')), id), attr);
        const double value = call ? std::max(1000.0 - strike, 0.0) + 20 : std::max(strike - 1000.0, 0.0) + 20;
        const int price = static_cast<int>(value * 10);
        CQuoteStore::SetField(id, kFieldLast, price, StrFormat("%.1f", value));
        CQuoteStore::SetField(id, 49, price - 10, StrFormat("%.1f", value - 1));
        CQuoteStore::SetField(id, 50, price + 10, StrFormat("%.1f", value + 1));
        CQuoteStore::SetField(id, kFieldStrike, strike * 100, StrFormat("%d", strike));
        CQuoteStore::SetField(id, kFieldCallPut, 0, call ? "C" : "P");
        CQuoteStore::SetField(id, kFieldUnderlying, 0, kBenchSpot);
        CQuoteStore::SetField(id, kFieldExpiry, 20270317, "20270317");
        CQuoteStore::SetField(id, kFieldExerciseRatio, 1, "1");
        if (contracts.AddPoolStockKey(id, 0, 1, 1, 0) == nullptr) return false;
        loaded.emplace_back(id, StrFormat("V1=2027;V2=03;V3=%d;V4=%c", strike, call ? 'C' : 'P'));
      }
    }
    return true;
  }

  // The page prepared and its two sides fed: the seconds it took, and the rows fed.
  double PrepareAndFeed(const std::vector<int>& fields, int* rows) {
    const auto start = std::chrono::steady_clock::now();
    COptionChain chain;
    chain.Build(loaded);
    if (chain.MonthPages().empty()) return -1;
    OptionMonthPage& page = *chain.MonthPages()[0];
    chain.PrepareMonthPage(page, true);
    *rows = 0;
    for (const std::vector<OptionContract*>* side : {&page.calls, &page.puts}) {
      std::vector<std::string> ids;
      std::vector<int> rowKeys;
      for (const OptionContract* record : *side) {
        ids.push_back(record->symbol);
        rowKeys.push_back(record->index);
      }
      auto buffer = std::make_unique<CQuoteDataBuf>();
      buffer->LoadOptionRows(contracts, &spots, ids, fields, rowKeys, {}, true);
      *rows += buffer->GetRowCount();
      buffers.push_back(std::move(buffer));
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Outside the timing: the derived cells that hold a value, evidence that the model ran for the rows.
    valued = 0;
    for (const auto& buffer : buffers)
      for (int r = 0; r < buffer->GetRowCount(); ++r)
        for (int field : kDerivedFields) {
          std::string text;
          const int value = buffer->GetFieldValue(buffer->GetRowKey(r), field, text);
          if (value != kQuoteMissing && !text.empty() && text != "--") ++valued;
        }
    buffers.clear();
    return seconds;
  }
};

ChainBenchWorld* World() {
  static ChainBenchWorld* world = [] {
    auto* made = new ChainBenchWorld();
    return made->Make() ? made : nullptr;
  }();
  return world;
}

void BM_ChainPageOf60StrikesPreparedAndFedWithTenDerivedColumns(benchmark::State& state) {
  ChainBenchWorld* w = World();
  if (w == nullptr) {
    state.SkipWithError("the chain could not be made");
    return;
  }
  std::vector<int> derived = kPlainFields;
  derived.insert(derived.end(), kDerivedFields.begin(), kDerivedFields.end());
  double subjectSeconds = 0;
  double anchorSeconds = 0;
  int rows = 0;
  int anchorRows = 0;
  for (auto _ : state) {
    anchorSeconds += w->PrepareAndFeed(kPlainFields, &anchorRows);
    const double subject = w->PrepareAndFeed(derived, &rows);
    subjectSeconds += subject;
    state.SetIterationTime(subject);
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["rows"] = rows;
  state.counters["derived_values"] = w->valued;
  state.counters["anchor_rows"] = anchorRows;
  state.counters["ms"] = subjectSeconds * 1000 / iterations;
  state.counters["anchor_ms"] = anchorSeconds * 1000 / iterations;
  state.counters["ratio_to_anchor"] = anchorSeconds > 0 ? subjectSeconds / anchorSeconds : 0;
  state.counters["goal_ms"] = kBenchGoalMs;
}

BENCHMARK(BM_ChainPageOf60StrikesPreparedAndFedWithTenDerivedColumns)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
