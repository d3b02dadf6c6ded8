// How long the symbol box takes to rebuild its drop-down list for one answer of the search: 50 recent symbols
// and a few thousand result ids matched against the typed text with names looked up in the symbol table.

#include <benchmark/benchmark.h>

#include "controls/SymbolBoxSearch.h"
#include "ext/symbols/SymbolTableMgr.h"

namespace {
struct Universe {
  CSymbolTableMgr table;
  std::vector<std::string> ids;
  std::vector<std::string> recent;
  explicit Universe(int count) {
    for (int i = 0; i < count; ++i) {
      const std::string id = std::to_string(1000 + i) + (i % 3 == 0 ? ".TW" : i % 3 == 1 ? ".HK" : ".US");
      table.AddSymbol(id, "Name" + std::to_string(i));
      ids.push_back(id);
      if (i < 50) recent.push_back(id);
    }
  }
};

void BM_ShowSearchResults(benchmark::State& state) {
  Universe u(static_cast<int>(state.range(0)));
  CSymbolBoxSearch::Sources sources;
  sources.table = &u.table;
  sources.recentSymbols = [&u] { return u.recent; };
  sources.lookupName = [&u](const std::string& symbol, const std::string& exchange) {
    std::string name;
    u.table.LookUpSymbolGetString(kSymLookUpName, symbol, exchange, name);
    return name;
  };
  sources.submit = [](std::function<void()>) { return TRUE; };
  CSymbolBoxSearch box(CSymbolBoxSearch::Family::Edit, sources);
  box.SetExchangeFilter("TW,HK");
  for (auto _ : state) {
    box.ShowSearchResults("1", u.ids);
    benchmark::DoNotOptimize(box.GetItems().size());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ShowSearchResults)->Arg(100)->Arg(2000)->Arg(20000);

void BM_FillRecentMatches(benchmark::State& state) {
  Universe u(50);
  CSymbolBoxSearch::Sources sources;
  sources.table = &u.table;
  sources.recentSymbols = [&u] { return u.recent; };
  sources.submit = [](std::function<void()>) { return TRUE; };
  CSymbolBoxSearch box(CSymbolBoxSearch::Family::Frame, sources);
  for (auto _ : state) {
    box.FillRecentMatches("10");
    benchmark::DoNotOptimize(box.GetItems().size());
  }
}
BENCHMARK(BM_FillRecentMatches);
}  // namespace
