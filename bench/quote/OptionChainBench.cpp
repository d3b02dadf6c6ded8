// A quote of a shown contract in the option chain pane over the simulated market's index options (the chain view
// with its arbitrage columns and three derived-value columns): the pools' look-ups, the scan of the shown rows,
// the quote buffer's row, the row's arbitrage cells and its repaint marked (goal: 20,000 a second on one core).
// Beside it, in alternation in the same run, the anchor: the quote of a contract of another page, which only
// looks the symbol up; the counters give both rates and the ratio.
//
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
#include "data/MarketFeed.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Wait.h"
#include "quote/option/OptionConstants.h"
#include "quote/option/OptionModeData.h"
#include "quote/option/OptionPaneWnd.h"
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

constexpr int kPaneWidth = 1400;
constexpr int kPaneHeight = 900;
constexpr const char* kPaneProduct = "TXO.TF";
constexpr double kQuoteGoalPerSecond = 20000;
constexpr DWORD kPaneWaitMs = 10000;
constexpr int kPaneMarketRate = 400;
constexpr int kPaneMarketSteps = 30;
constexpr int kPaneMarketStepMs = 1000;
// The quotes' time of day (09:30:00 on), so that the buffers count them as today's.
constexpr int kPaneQuoteTime = 93000;
// The quote fields, then three derived values the buffer computes against the spot.
const std::vector<UINT> kPaneColumns = {49, 50, 48, 78, 51, 52, kCalcDelta, kCalcTheoretical, kCalcImpliedVol};

// The simulated market's symbols in the store and a page of one option chain pane over the index options.
struct PaneBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  TestPageWnd page;
  COptionPaneWnd* pane = nullptr;
  std::vector<std::string> shown;
  std::string offPage;
  int moves = 0;

  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kPaneWidth, kPaneHeight)) || !COptionPaneWnd::Register() ||
        !RegisterOptionModeDataClass())
      return false;
    HQTestReset(7);
    CQuoteStore::Clear();
    if (!LoadMarketSymbols(stockMgr)) return false;
    // The login's entitlements: the futures exchange and the spot's, so that the buffers show the quotes.
    for (const char* exchange : {"TF", "TW"}) stockMgr.GetSymbolTableMgr()->SetAuthorizedExch(exchange, TRUE);
    CStockKey::AddInfoData(kInfoOptionProducts);
    std::string products;
    if (!PumpMessagesUntil([&] { return COptionModeData::GetProductList(products) != FALSE; }, kPaneWaitMs)) return false;
    page.pageSet.InsertPage(-1, MakePage({{PM_OPTION}}));
    auto* data = dynamic_cast<COptionModeData*>(page.pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_OPTION));
    if (data == nullptr || !data->SetSymbolID(kPaneProduct, FALSE, 0)) return false;
    data->SetTitleIDs(kPaneColumns);
    data->SetShowArbitrage(1);
    data->SetCycleMode(0);
    if (!page.Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kPaneWidth, kPaneHeight), &main, 1) ||
        !page.MakeFrames())
      return false;
    page.Frame(0)->MoveWindow(0, 0, kPaneWidth, kPaneHeight, TRUE);
    // The market trades a while, so that the shown contracts carry quotes as a trading day's do.
    HQTestSetRate(kPaneMarketRate);
    for (int step = 0; step < kPaneMarketSteps; ++step) {
      HQTestAdvance(kPaneMarketStepMs);
      PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kPaneWaitMs);
    }
    pane = dynamic_cast<COptionPaneWnd*>(page.Frame(0)->GetCurPane());
    if (pane == nullptr || pane->GetShownPage() == nullptr || !pane->IsArbitrageLayout()) return false;
    // The calls of the shown rows, each quoted in turn; a call of another month's page for the anchor.
    const COptionPaneWnd::ShownPage* shownPage = pane->GetShownPage();
    const int top = shownPage->topRow;
    for (int r = top; r < top + pane->GetVisibleRows() && r < static_cast<int>(shownPage->calls.size()); ++r)
      if (shownPage->calls[static_cast<size_t>(r)]->index >= 0) shown.push_back(shownPage->calls[static_cast<size_t>(r)]->symbol);
    for (const auto& month : pane->GetChain().MonthPages())
      if (COptionChain::MonthPageLabel(*month) != shownPage->text && !month->calls.empty())
        offPage = month->calls.front()->symbol;
    return !shown.empty() && !offPage.empty() && pane->GetQuoteKeyPool().FindPoolStockKey(offPage) == nullptr;
  }
  // The store takes a new bid, ask and last (the feed's part) and the notice reaches the pane.
  void Quote(const std::string& id) {
    const int price = 1000 + (moves++ * 7) % 50;
    CQuoteStore::SetField(id, kFieldLast, price, StrFormat("%d.0", price / 10));
    CQuoteStore::SetField(id, 49, price - 10, StrFormat("%d.0", (price - 10) / 10));
    CQuoteStore::SetField(id, 50, price + 10, StrFormat("%d.0", (price + 10) / 10));
    CQuoteStore::SetField(id, kFieldQuoteTime, kPaneQuoteTime + moves, StrFormat("%d", kPaneQuoteTime + moves));
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(id.c_str()));
  }
};

PaneBenchWorld* PaneWorld() {
  static PaneBenchWorld* world = [] {
    auto* made = new PaneBenchWorld();
    return made->Make() ? made : nullptr;
  }();
  return world;
}

void BM_ShownContractsQuoteUpdatesItsRowInTheOptionChainPane(benchmark::State& state) {
  PaneBenchWorld* w = PaneWorld();
  if (w == nullptr) {
    state.SkipWithError("the option chain pane could not be made");
    return;
  }
  constexpr int kQuotesPerIteration = 100;
  double subjectSeconds = 0;
  double anchorSeconds = 0;
  size_t next = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    for (int q = 0; q < kQuotesPerIteration; ++q) w->Quote(w->offPage);
    anchorSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    start = std::chrono::steady_clock::now();
    for (int q = 0; q < kQuotesPerIteration; ++q) w->Quote(w->shown[next++ % w->shown.size()]);
    const double subject = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    subjectSeconds += subject;
    state.SetIterationTime(subject);
  }
  // Outside the timing: the quote reached the row's buffer entry, evidence that the work was done.
  CQuoteDataBuf* buffer = w->pane->GetGridQuoteBuf(option::kCallGridId);
  const OptionContract* first = nullptr;
  for (const OptionContract* record : w->pane->GetShownPage()->calls)
    if (record->symbol == w->shown.front()) first = record;
  std::string last;
  if (buffer != nullptr && first != nullptr) buffer->GetFieldValue(first->index, kFieldLast, last);
  CStockKey* key = w->pane->GetQuoteKeyPool().FindPoolStockKey(w->shown.front());
  std::string keyLast;
  if (key != nullptr) key->GetFieldString(kFieldLast, keyLast, 0);
  const double quotes = static_cast<double>(state.iterations()) * kQuotesPerIteration;
  state.counters["shown_rows"] = static_cast<double>(w->shown.size());
  state.counters["buffer_follows_quote"] = !last.empty() && last == keyLast ? 1 : 0;
  state.counters["quotes_per_s"] = subjectSeconds > 0 ? quotes / subjectSeconds : 0;
  state.counters["anchor_quotes_per_s"] = anchorSeconds > 0 ? quotes / anchorSeconds : 0;
  state.counters["ratio_to_anchor"] = anchorSeconds > 0 ? subjectSeconds / anchorSeconds : 0;
  state.counters["goal_per_s"] = kQuoteGoalPerSecond;
}

BENCHMARK(BM_ShownContractsQuoteUpdatesItsRowInTheOptionChainPane)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
