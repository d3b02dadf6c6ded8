// One market tick through a strategy deal view of 20 ticked legs at market price: the tick's symbol's legs take
// the new price (the key refreshed, the rows rewritten), the analysis computes its six series again and the view
// with its payoff graph is painted, beside an anchor that only paints the view.
// The figure to reach: the tick's whole road under 16 ms, a frame of the screen.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/StrategyPack.h"
#include "ext/trade/StrategyPackVector.h"
#include "ext/trade/StrikeMonth.h"
#include "ext/trade/FutOptSymbolArray.h"
#include "ext/trade/SymbolInfoFutOpt.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/WinApp.h"
#include "ext/trade/DealConstants.h"
#include "trade/strategy/StrategyAnalysis.h"
#include "trade/strategy/StrategyConstants.h"
#include "trade/strategy/StrategyLegRec.h"
#include "trade/strategy/ViewStrategyDeal.h"

namespace {

constexpr int kLegs = 20;
constexpr int kFirstStrike = 22500;
constexpr int kStrikeStep = 100;

std::string LegId(int i) { return "TXO" + std::to_string(kFirstStrike + kStrikeStep * (i / 2)) + (i % 2 == 0 ? "C" : "P") + ".TF"; }

// The deal view of 20 legs of the simulated index option chain, each leg's contract quoted.
struct DealSetUp {
  DealSetUp() {
    EnsureApplicationInstance();
    kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW");
    CQuoteStore::Clear();
    StartStockMgr2();
    auto packs = std::make_unique<CStrategyPackVector>();
    auto* pack = new CStrategyPack();
    auto classMonth = std::make_unique<CStrikeMonth>();
    classMonth->m_strClassCode = "TXO";
    classMonth->m_strTargetID = kStrategyTarget;
    classMonth->m_nMultiplier = 50;
    CStrikeMonth* month = CStockMgr2::arrOption.Add(std::move(classMonth));
    for (int i = 0; i < kLegs; ++i) {
      const std::string id = LegId(i);
      CQuoteStore::AddSymbol(SymbolRecord::Make(3, id, id, id, kFutOptTypeOption), CStockAttr(id, 3, kFutOptTypeOption));
      CQuoteStore::SetField(id, kFieldLast, 10000 + i, std::to_string(100 + i));
      CQuoteStore::SetField(id, kFieldContractCode, 0, "TXO");
      CQuoteStore::SetField(id, kFieldDaysToExpiry, 20, "20");
      auto contract = std::make_unique<CSymbolInfoFutOpt>();
      contract->m_strSymbolID = id;
      contract->m_nYear = 2027;
      contract->m_nMonth = 1;
      contract->m_nCall = i % 2 == 0 ? 1 : 0;
      contract->m_strStrike = std::to_string(kFirstStrike + kStrikeStep * (i / 2));
      // The option class lists its contracts, so the analysis reads their strikes, kinds and multiplier.
      pack->AddLeg(month->AddContract(std::move(contract)), i % 3 == 0 ? kPackSideSell : kPackSideBuy);
    }
    packs->Add(pack);
    // The underlying the analysis values the legs against.
    CQuoteStore::AddSymbol(SymbolRecord::Make(3, kStrategyTarget, kStrategyTarget, kStrategyTarget, 6),
                           CStockAttr(kStrategyTarget, 3, 6));
    CQuoteStore::SetField(kStrategyTarget, kFieldLast, 2300000, "23000");
    CQuoteStore::SetField(kStrategyTarget, kFieldHistVolatility, 0, "0.2");
    view.CreateView(nullptr, CRect(0, 0, 1000, 600), 100);
    view.AddStrategyPacks(packs.get(), FALSE, TRUE);
    // At market every tick moves the legs' values, so the analysis computes on each one.
    view.SetLegsPriceType(kOrderPriceMarket);
  }
  ~DealSetUp() {
    view.DestroyWindow();
    StopStockMgr2();
    CStockMgr2::arrOption.Clear();
    CQuoteStore::Clear();
    kvRCFileFini();
  }
  CViewStrategyDeal view;
};

void BM_TickThroughTwentyLegsToPaintedView(benchmark::State& state) {
  DealSetUp s;
  int round = 0;
  for (auto _ : state) {
    const std::string id = LegId(round % kLegs);
    CQuoteStore::SetField(id, kFieldLast, 10000 + round % 97, std::to_string(100 + round % 97));
    s.view.SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(id.c_str()));
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(&s.view, &picture));
    ++round;
  }
  state.counters["legs"] = s.view.GetLegCount();
  state.counters["points"] =
      s.view.GetAnalysis() != nullptr ? static_cast<double>(s.view.GetAnalysis()->Model().StrategyCurve().Points().size()) : 0;
  state.counters["ticked"] = [&] {
    int n = 0;
    for (int row = 0; row < s.view.GetLegCount(); ++row) n += s.view.IsLegTicked(row) ? 1 : 0;
    return n;
  }();
}
BENCHMARK(BM_TickThroughTwentyLegsToPaintedView)->Unit(benchmark::kMillisecond);

void BM_AnchorPaintTheDealViewOnly(benchmark::State& state) {
  DealSetUp s;
  for (auto _ : state) {
    CBitmap picture;
    benchmark::DoNotOptimize(RenderWindowToBitmap(&s.view, &picture));
  }
  state.counters["legs"] = s.view.GetLegCount();
}
BENCHMARK(BM_AnchorPaintTheDealViewOnly)->Unit(benchmark::kMillisecond);

}  // namespace
