// One sector's quote through the sector pane with 100 sectors: the quote reaches the quote store, the pane's data
// notification checks the sector's grid row, updates it, recomputes the chart and asks for its column (or the
// whole chart when the range grew), and what was asked is painted. Target 1 ms. The anchor, measured in the same
// run, is one whole repaint of the chart and the grid, which is what the pane would cost without its row and
// column repaints.

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/sector/SectorChart.h"
#include "market/sector/SectorConfig.h"
#include "market/sector/SectorGrid.h"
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

void SetSectorQuote(const std::string& id, int n) {
  const int change = (n * 37) % 400 - 200;
  CQuoteStore::SetField(id, kFieldLast, 10000 + change, StrFormat("%.2f", (10000 + change) / 100.0));
  CQuoteStore::SetField(id, kFieldChange, change, StrFormat("%.2f", change / 100.0));
  CQuoteStore::SetField(id, kFieldChangeRatio, change, StrFormat("%.2f%%", change / 100.0));
  CQuoteStore::SetField(id, kFieldTotalVolume, 100000 + n * 13);
  CQuoteStore::SetField(id, kTickFieldTime, 34200 + n, StrFormat("09:%02d:%02d", n / 60 % 60, n % 60));
}

void BM_SectorQuoteToColumn(benchmark::State& state) {
  CStockMgr stockMgr;
  TestMainFrame main;
  if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight)) || !CSectorPaneWnd::Register()) {
    state.SkipWithError("the bench application could not be made");
    return;
  }
  CFontMgr2::SetUserDefaultSize(kSectorFontSize);
  CQuoteStore::Clear();
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "TSE.TW", "TSE", "TSE.TW"), CStockAttr("TSE.TW", 1, 2));
  CQuoteStore::SetField("TSE.TW", kFieldLast, 2300000, "23000.00");
  CInfoArray rows;
  std::vector<std::string> ids;
  for (int i = 0; i < kBenchSectors; ++i) {
    const std::string id = StrFormat("IX%04d.TW", i);
    CStockAttr attr(id, 1, 2, 0);
    attr.SetSubExchange("T");
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 6), StrFormat("類股%d", i)), attr);
    CQuoteStore::SetField(id, kFieldName, 0, StrFormat("類股%d", i));
    SetSectorQuote(id, i);
    rows.push_back({"台灣", "1", "1", "上市", "1", id, StrFormat("類股%d", i)});
    ids.push_back(id);
  }
  CStockKey::SetInfoArray(CSectorConfig::kInfoTable, rows);
  auto page = std::make_unique<TestPageWnd>();
  page->pageSet.InsertPage(-1, MakePage({{PM_SECTOR}}));
  CModeData* settings = page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_SECTOR);
  if (settings == nullptr) {
    state.SkipWithError("the page holds no sector settings");
    return;
  }
  settings->Validate();
  if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kBenchWidth, kBenchHeight), &main, 1) ||
      !page->MakeFrames()) {
    state.SkipWithError("the page could not be made");
    return;
  }
  auto* pane = dynamic_cast<CSectorPaneWnd*>(page->Frame(0)->GetCurPane());
  if (pane == nullptr || pane->GetSectorCount() != kBenchSectors) {
    state.SkipWithError("the pane shows no sectors");
    return;
  }
  CSectorChart* chart = pane->GetChart();
  CSectorGrid* grid = pane->GetGrid();
  std::vector<std::pair<HWND, CRect>> repaints;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) { repaints.emplace_back(hwnd, rect); });
  PaintNow(chart, nullptr);
  PaintNow(grid, nullptr);
  // The anchor: the chart and the grid repainted whole.
  double anchorMs = 0;
  constexpr int kAnchorRounds = 50;
  for (int i = 0; i < kAnchorRounds; ++i) {
    const auto start = std::chrono::steady_clock::now();
    PaintNow(chart, nullptr);
    PaintNow(grid, nullptr);
    anchorMs += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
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
  state.counters["anchor_whole_repaint_ms"] = anchorMs / kAnchorRounds;
  state.counters["target_ms"] = kSectorTargetMs;
  state.counters["column_repaints"] = columns;
  state.counters["whole_repaints"] = whole;
  page->DestroyWindow();
  main.DestroyWindow();
  g_pStockMgr = nullptr;
  stockMgr.DestroyWindow();
  CStockKey::SetInfoArray(CSectorConfig::kInfoTable, {});
  CQuoteStore::Clear();
}

BENCHMARK(BM_SectorQuoteToColumn)->Unit(benchmark::kMillisecond)->Iterations(2000);

}  // namespace
