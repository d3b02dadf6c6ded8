// The strategy calculator and the strategy templates, the two hot paths of the strategy pages. The calculator:
// a four-leg condor over its full price range with the greek curves, beside an anchor of the bare Black-Scholes
// valuations the same curves need (the figure to reach: at most three times the anchor). The templates: every
// template's build and enumeration at gap 100 over the simulated market's whole index option chain, beside an
// anchor that walks the same lists once per template comparing pointers (the figure to reach: one pass of all
// templates under 5 ms).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/trade/OptionCalcEng.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPackVector.h"
#include "platform/core/BlackScholes.h"
#include "trade/strategy/RuleTemplates.h"

namespace {

using OptionCalcEng::COptionCalcEng;

std::vector<COptionCalcEng::Item> Condor() {
  std::vector<COptionCalcEng::Item> legs;
  const struct {
    int bought, call, strike;
    double price;
  } rows[] = {{0, 1, 23000, 320}, {1, 1, 22900, 380}, {0, 0, 23100, 330}, {1, 0, 23200, 390}};
  for (const auto& r : rows) {
    COptionCalcEng::Item leg{};
    leg.kind = COptionCalcEng::kKindOption;
    leg.bought = r.bought;
    leg.price = r.price;
    leg.quantity = 1;
    leg.call = r.call;
    leg.strike = r.strike;
    leg.days = 30;
    leg.multiplier = 50;
    legs.push_back(leg);
  }
  return legs;
}

void BM_StrategyStatWithGreeks(benchmark::State& state) {
  const auto legs = Condor();
  int points = 0;
  for (auto _ : state) {
    double low = 0, high = 0;
    OptionCalcEng::CurveSeries* profits = nullptr;
    OptionCalcEng::GreekSeries* greeks = nullptr;
    std::unique_ptr<OptionCalcEng::StatData> stat(COptionCalcEng::CalcStrategyStat(
        4, legs.data(), 23030, 0.2, 0.2, 2, 1, &low, &high, TRUE, 30, &profits, &greeks));
    points = profits->count;
    benchmark::DoNotOptimize(stat->values[0]);
    delete profits;
    delete greeks;
  }
  state.counters["points"] = points;
}
BENCHMARK(BM_StrategyStatWithGreeks)->Unit(benchmark::kMillisecond);

// The valuations the calculator cannot do without: per point and leg one at expiry, one on the day reckoned.
void BM_AnchorBareValuations(benchmark::State& state) {
  const auto legs = Condor();
  // As many points as the calculator's range of the same condor holds.
  double low = 0, high = 0;
  std::unique_ptr<OptionCalcEng::StatData> stat(COptionCalcEng::CalcStrategyStat(
      4, legs.data(), 23030, 0.2, 0.2, 2, 1, &low, &high, TRUE, 30, nullptr, nullptr));
  const int points = static_cast<int>(high - low) + 1;
  for (auto _ : state) {
    double sum = 0;
    for (int p = 0; p < points; ++p)
      for (const auto& leg : legs)
        for (int day : {0, 30}) {
          BSInputs in;
          in.spot = low + p;
          in.strike = leg.strike;
          in.years = day / 365.0;
          in.volatility = 0.2;
          in.call = leg.call != 0;
          BSResult r;
          CBlackScholes::Value(in, r);
          sum += r.price;
        }
    benchmark::DoNotOptimize(sum);
  }
  state.counters["points"] = points;
}
BENCHMARK(BM_AnchorBareValuations)->Unit(benchmark::kMillisecond);

const char* const kTemplates[] = {"CRule00", "CRule01", "CRule02", "CRule03", "CRule04", "CRule05", "CRule06",
                                  "CRule07", "CRule08", "CRule09", "CRule010", "CRule10", "CRule11", "CRule12",
                                  "CRule13", "CRule14", "CRule15", "CRule16", "CRule17", "CRule18", "CRule19",
                                  "CRule110", "CRule20", "CRule21", "CRule22", "CRule23", "CRule24", "CRule25",
                                  "CRule26", "CRule27", "CRule30", "CRule31", "CRule32"};

struct ChainSetUp {
  ChainSetUp() {
    HQTestReset(3);
    CStockMgr2::LoadContractTables();
    CQuoteStore::AddSymbol(SymbolRecord::Make(3, "TXO00.TF", "TXO00", "TXO00.TF", 6), CStockAttr("TXO00.TF", 3, 6));
    CQuoteStore::SetField("TXO00.TF", kFieldLast, 2303000, "23030");
    StartStockMgr2();
    RegisterStrategyRuleClasses();
  }
};

void BM_EveryTemplateOverTheChain(benchmark::State& state) {
  static ChainSetUp chain;
  std::vector<std::unique_ptr<CRuleBase>> rules;
  for (const char* name : kTemplates) {
    rules.emplace_back(dynamic_cast<CRuleBase*>(CRuntimeClass::CreateObject(name)));
    rules.back()->SetSymbols("TXO00.TF", "FITXN*1.TF", "FITXN*2.TF");
  }
  long packs = 0;
  for (auto _ : state) {
    for (auto& rule : rules) {
      CStrategyPackVector out;
      rule->EnumPacks(rule->UsesStrikeGap() ? 100 : 0, &out, 0);
      packs += out.GetCount();
    }
  }
  state.counters["packs_per_pass"] = static_cast<double>(packs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_EveryTemplateOverTheChain)->Unit(benchmark::kMillisecond);

void BM_AnchorWalkTheListsOncePerTemplate(benchmark::State& state) {
  static ChainSetUp chain;
  const CStrikeMonth* txo = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF");
  long seen = 0;
  for (auto _ : state) {
    for (size_t t = 0; t < std::size(kTemplates); ++t)
      for (int m = 0; m < 2; ++m)
        for (const CSymbolInfoFutOpt* a : txo->GetMonthList(m)->Items())
          for (const CSymbolInfoFutOpt* b : txo->GetMonthList(0)->Items()) seen += a == b ? 1 : 0;
    benchmark::DoNotOptimize(seen);
  }
}
BENCHMARK(BM_AnchorWalkTheListsOncePerTemplate)->Unit(benchmark::kMillisecond);

}  // namespace
