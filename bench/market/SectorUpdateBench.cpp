// One sector's quote through the sector pane with 100 sectors: the quote reaches the quote store, the pane's data
// notification checks the sector's grid row, updates it, recomputes the chart and asks for its column (or the
// whole chart when the range grew), and what was asked is painted. Target 1 ms. The anchor, measured in the same
// run, is one whole repaint of the chart and the grid, which is what the pane would cost without its row and
// column repaints.
// One sector's quote through the upper index view on its weights' tab with the market's first 100 Taiwan symbols as
// the sector's members (those of them the data service resolves into member records): the related
// sectors' list takes the quote, every member's weight is worked out again and marked where it changed, and the
// view's grid is painted. Target 1 ms; the anchor is one whole repaint of that grid.
// A full paint of the pane with its scatter view of 300 sectors as bubbles (the pane, the grid, the chart and the
// scatter view, which computes its points as it paints). Target 16 ms; the anchor is the grid and the chart alone.

#include <chrono>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/sector/SectorChart.h"
#include "market/sector/SectorConfig.h"
#include "market/sector/SectorDynamic.h"
#include "market/sector/SectorGrid.h"
#include "market/sector/SectorIdxInfo.h"
#include "market/sector/SectorIdxInfoGrid.h"
#include "market/sector/SectorMembers.h"
#include "market/sector/SectorPaneWnd.h"
#include "pages/model/SectorModeData.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/testing/PaintNow.h"

namespace {

constexpr int kBenchSectors = 100;
constexpr double kSectorTargetMs = 1.0;
constexpr int kSectorFontSize = 14;
constexpr int kBenchWidth = 1000;
constexpr int kBenchHeight = 700;
constexpr int kScatterSectors = 300;
constexpr double kScatterTargetMs = 16.0;
constexpr int kBenchMembers = 100;
constexpr double kWeightTargetMs = 1.0;
constexpr int kWeightsTab = 1;
constexpr int kBenchExchange = 1;  // Taiwan
constexpr int kBenchSectorIndexType = 3;
// TSE.TW's volume: each sector's is a small part of it.
constexpr int kBenchMarketVolume = 100000000;

void SetSectorQuote(const std::string& id, int n) {
  const int change = (n * 37) % 400 - 200;
  CQuoteStore::SetField(id, kFieldLast, 10000 + change, StrFormat("%.2f", (10000 + change) / 100.0));
  CQuoteStore::SetField(id, kFieldChange, change, StrFormat("%.2f", change / 100.0));
  CQuoteStore::SetField(id, kFieldChangeRatio, change, StrFormat("%.2f%%", change / 100.0));
  CQuoteStore::SetField(id, kFieldTotalVolume, 100000 + n * 13);
  CQuoteStore::SetField(id, kTickFieldTime, 34200 + n, StrFormat("09:%02d:%02d", n / 60 % 60, n % 60));
}

// A page of one sector pane over `count` sectors of type `type` (3: sector indices the scatter view reckons against
// TSE.TW's volume), with the settings a benchmark adjusts.
struct SectorBenchPage {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  std::vector<std::string> ids;
  CSectorPaneWnd* pane = nullptr;

  std::string Open(int count, int type, const std::function<void(CSectorModeData&)>& adjust) {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight)) || !CSectorPaneWnd::Register())
      return "the bench application could not be made";
    CFontMgr2::SetUserDefaultSize(kSectorFontSize);
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "TSE.TW", "TSE", "TSE.TW"), CStockAttr("TSE.TW", 1, 2));
    CQuoteStore::SetField("TSE.TW", kFieldName, 0, "TSE.TW");
    CQuoteStore::SetField("TSE.TW", kFieldLast, 2300000, "23000.00");
    CQuoteStore::SetField("TSE.TW", kFieldTotalVolume, kBenchMarketVolume);
    CInfoArray rows;
    for (int i = 0; i < count; ++i) {
      const std::string id = StrFormat("IX%04d.TW", i);
      CStockAttr attr(id, 1, type, 0);
      attr.SetSubExchange("T");
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 6), StrFormat("類股%d", i)), attr);
      CQuoteStore::SetField(id, kFieldName, 0, StrFormat("類股%d", i));
      SetSectorQuote(id, i);
      rows.push_back({"台灣", "1", "1", "上市", "1", id, StrFormat("類股%d", i)});
      ids.push_back(id);
    }
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, rows);
    stockMgr.GetSymbolListMgr()->AddGroup(kGroupNormal, "G00010", "G10010050", ids);
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_SECTOR}}));
    auto* settings = dynamic_cast<CSectorModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_SECTOR));
    if (settings == nullptr) return "the page holds no sector settings";
    settings->Validate();
    if (adjust) adjust(*settings);
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kBenchWidth, kBenchHeight), &main, 1) ||
        !page->MakeFrames())
      return "the page could not be made";
    pane = dynamic_cast<CSectorPaneWnd*>(page->Frame(0)->GetCurPane());
    if (pane == nullptr || pane->GetSectorCount() != count) return "the pane shows no sectors";
    return std::string();
  }
  ~SectorBenchPage() {
    if (page) page->DestroyWindow();
    main.DestroyWindow();
    g_pStockMgr = nullptr;
    stockMgr.DestroyWindow();
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, {});
    CQuoteStore::Clear();
  }
};

// The anchors: the windows repainted whole, in ms a round (the chart and the grid for the pane's figures).
double RepaintMs(std::initializer_list<CWnd*> windows) {
  constexpr int kAnchorRounds = 50;
  for (CWnd* wnd : windows) PaintNow(wnd, nullptr);
  double anchorMs = 0;
  for (int i = 0; i < kAnchorRounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    for (CWnd* wnd : windows) PaintNow(wnd, nullptr);
    anchorMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  return anchorMs / kAnchorRounds;
}
double WholeRepaintMs(CSectorChart* chart, CSectorGrid* grid) { return RepaintMs({chart, grid}); }

void BM_SectorQuoteToColumn(benchmark::State& state) {
  SectorBenchPage bench;
  const std::string failure = bench.Open(kBenchSectors, kSymbolTypeIndexFirst, nullptr);
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  CSectorPaneWnd* pane = bench.pane;
  const std::vector<std::string>& ids = bench.ids;
  CSectorChart* chart = pane->GetChart();
  CSectorGrid* grid = pane->GetGrid();
  std::vector<std::pair<HWND, CRect>> repaints;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { repaints.emplace_back(hwnd, rect); });
  const double anchorMs = WholeRepaintMs(chart, grid);
  double totalMs = 0;
  int n = kBenchSectors, columns = 0, whole = 0;
  CRect chartClient;
  chart->GetClientRect(&chartClient);
  for (auto _ : state) {
    ++n;
    const std::string& id = ids[static_cast<size_t>(n % kBenchSectors)];
    const auto start = std::chrono::steady_clock::now();
    SetSectorQuote(id, n);
    repaints.clear();
    pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(id.c_str()));
    for (const auto& [hwnd, rect] : repaints) {
      if (hwnd == chart->GetSafeHwnd()) PaintNow(chart, &rect);
      if (hwnd == grid->GetSafeHwnd()) PaintNow(grid, &rect);
    }
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    for (const auto& [hwnd, rect] : repaints)
      if (hwnd == chart->GetSafeHwnd()) (rect == chartClient ? whole : columns) += 1;
  }
  CWnd::SetInvalidateObserver(nullptr);
  const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["mean_ms"] = totalMs / iterations;
  state.counters["anchor_whole_repaint_ms"] = anchorMs;
  state.counters["target_ms"] = kSectorTargetMs;
  state.counters["column_repaints"] = columns;
  state.counters["whole_repaints"] = whole;
}

BENCHMARK(BM_SectorQuoteToColumn)->Unit(benchmark::kMillisecond)->Iterations(2000);

void BM_SectorQuoteRenewsTheMembersWeights(benchmark::State& state) {
  SectorBenchPage bench;
  const std::string failure = bench.Open(kBenchSectors, kBenchSectorIndexType, [](CSectorModeData& d) {
    d.SetShowScatter(TRUE);
    d.SetShowIdxInfo(TRUE);
    d.SetFITabType(kWeightsTab);
    // The first sector's members, each naming it and the second as its sectors, with their units issued: symbols of
    // the market's, which the data service resolves a member text into.
    SymbolInfo* listed = nullptr;
    int count = 0;
    HQGetExchSymbols(kBenchExchange, &listed, &count);
    std::string members;
    for (int m = 0; m < kBenchMembers && m < count; ++m) {
      const std::string id(listed[m].id, strnlen(listed[m].id, sizeof(listed[m].id)));
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 4), id), CStockAttr(id, 1, kSymbolTypeStock, 0));
      CQuoteStore::SetField(id, kFieldName, 0, id);
      SetSectorQuote(id, m);
      CQuoteStore::SetExtAttr(id, "V1=IX0000.TW,IX0001.TW", 1000000.0 * (m + 1));
      members += (members.empty() ? "" : ",") + id;
    }
    delete[] listed;
    CQuoteStore::SetDBItems("IX0000.TW", sector::kDBSectorMembers, "", {{members}});
  });
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  CSectorIdxInfoFI* upper = bench.pane->GetUpperInfo();
  upper->SetType(kWeightsTab);
  CSectorIdxInfoGrid* grid = upper->GetGrid();
  if (upper->GetMembers().empty() || upper->GetRelatedList() == nullptr) {
    const std::string why = StrFormat("the upper view lists %d members, %s related list, loaded %d, active %s",
                                      static_cast<int>(upper->GetMembers().size()),
                                      upper->GetRelatedList() != nullptr ? "a" : "no", upper->IsLoaded(),
                                      bench.pane->GetSectorModeData()->GetActiveSymbolID(0).c_str());
    state.SkipWithError(why.c_str());
    return;
  }
  const double anchorMs = RepaintMs({grid});
  const std::string sectorId = "IX0000.TW";
  double totalMs = 0;
  int n = 0;
  for (auto _ : state) {
    ++n;
    const auto start = std::chrono::steady_clock::now();
    SetSectorQuote(sectorId, n);
    bench.pane->SendMessage(WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(sectorId.c_str()));
    PaintNow(grid, nullptr);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["mean_ms"] = totalMs / iterations;
  state.counters["anchor_grid_repaint_ms"] = anchorMs;
  state.counters["target_ms"] = kWeightTargetMs;
  state.counters["members"] = static_cast<double>(upper->GetMembers().size());
}

BENCHMARK(BM_SectorQuoteRenewsTheMembersWeights)->Unit(benchmark::kMillisecond)->Iterations(500);

void BM_SectorPanePaintWithBubbles(benchmark::State& state) {
  SectorBenchPage bench;
  const std::string failure = bench.Open(kScatterSectors, kBenchSectorIndexType, [](CSectorModeData& d) {
    d.SetShowScatter(TRUE);
    d.SetDynamic(CSectorDynamic::kModeSectors);
  });
  if (!failure.empty()) {
    state.SkipWithError(failure.c_str());
    return;
  }
  CSectorPaneWnd* pane = bench.pane;
  CSectorDynamic* scatter = pane->GetDynamic();
  const double anchorMs = WholeRepaintMs(pane->GetChart(), pane->GetGrid());
  PaintNow(scatter, nullptr);
  double totalMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    PaintNow(pane, nullptr);
    PaintNow(pane->GetGrid(), nullptr);
    PaintNow(pane->GetChart(), nullptr);
    PaintNow(scatter, nullptr);
    totalMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  const double iterations = static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["mean_ms"] = totalMs / iterations;
  state.counters["anchor_grid_chart_ms"] = anchorMs;
  state.counters["target_ms"] = kScatterTargetMs;
  state.counters["bubbles"] = scatter->GetBubbleCount();
}

BENCHMARK(BM_SectorPanePaintWithBubbles)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
