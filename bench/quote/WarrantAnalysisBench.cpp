// The warrant analysis layout over 200 warrants of one base: one quote of the base, relayed by the stock manager
// as the feed's notice, computes every shown warrant's curve again (21 theoretical prices each) and the chart is
// painted (goal: 4 ms). Beside it, in alternation in the same run, the anchor: the chart's paint alone, the
// least such a quote can cost; the counters give both, their ratio, the curve maths' share (the shown curves
// computed again alone), and the curves there were.

#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "config/SysParam.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitle.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/ConditionSetDlg.h"
#include "market/EffectChartWnd.h"
#include "platform/ui/Wait.h"
#include "pages/model/QuoteModeData.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/WinApp.h"
#include "quote/QuoteConstants.h"
#include "quote/QuotePaneWnd.h"
#include "quote/WarrantAnalysisInputs.h"
#include "quote/WarrantAnalysisViews.h"

namespace {

constexpr const char* kBenchBase = "2330.TW";
constexpr int kBenchWarrants = 200;
constexpr int kBenchWidth = 1280;
constexpr int kBenchHeight = 1000;
// The base's price moves around 1,000 by up to 5 in each quote.
constexpr int kBenchBasePrice = 100000;
constexpr int kBenchBaseMoves = 1000;
constexpr double kBenchGoalMs = 4.0;

constexpr DWORD kBenchPaintWaitMs = 2000;

std::string BenchWarrant(int i) { return StrFormat("7%04dW.TW", i); }

// The market panes' chart with a count of its paints, made by the pane under the chart's own class name.
class CBenchEffectChart : public CEffectChartWnd {
  DECLARE_DYNCREATE(CBenchEffectChart, CEffectChartWnd)

 public:
  int paints = 0;

 protected:
  void OnPaint(CDC& dc) override {
    CEffectChartWnd::OnPaint(dc);
    ++paints;
  }
};

constexpr CRuntimeClass kBenchChartClass{kEffectChartClass, &CBenchEffectChart::CreateNewObject,
                                         &CEffectChartWnd::GetThisClass};

// The simulated market with 200 call and put warrants of staggered strikes and expiries added on its 2330.TW,
// the base's warrant group holding them, and a page of one quote pane in the warrant layout over the base with
// its chart and condition panel as the program registers them.
struct WarrantBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  TestPageWnd page;
  CQuotePaneWnd* pane = nullptr;
  IWarrantChartView* chart = nullptr;
  CBenchEffectChart* chartWnd = nullptr;
  int quotes = 0;

  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kBenchWidth, kBenchHeight)) || !CQuotePaneWnd::Register()) return false;
    if (!CRuntimeClass::Register(&kBenchChartClass) || !REGISTER_RUNTIME_CLASS(CConditionSetDlg)) return false;
    HQTestReset(7);
    CQuoteStore::Clear();
    if (!LoadMarketSymbols(stockMgr)) return false;
    AddWarrants();
    CKVTitle set("WB", "Warrants", 0);
    for (int field : {1, 2, 48, 78, 210, kCalcTheoretical, kCalcImpliedVol, kCalcDaysLeft}) set.AddColumn(field);
    stockMgr.GetTitleMgr()->Add(set);

    page.pageSet.InsertPage(-1, MakePage({{PM_QUOTE}}));
    auto* data = dynamic_cast<CQuoteModeData*>(page.pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_QUOTE));
    if (data == nullptr) return false;
    data->SetTitleListID("WB");
    data->SetShowType(CQuoteModeData::kShowTypeWarrant);
    data->SetBaseSymbol(kBenchBase);
    data->Validate();
    if (!page.Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kBenchWidth, kBenchHeight), &main, 1) ||
        !page.MakeFrames())
      return false;
    // The page as large as a trader's screen: many warrants shown at once.
    page.MoveWindow(0, 0, kBenchWidth, kBenchHeight, TRUE);
    page.split.MoveWindow(0, 0, kBenchWidth, kBenchHeight, TRUE);
    page.Frame(0)->MoveWindow(0, 0, kBenchWidth, kBenchHeight, TRUE);
    pane = dynamic_cast<CQuotePaneWnd*>(page.Frame(0)->GetCurPane());
    if (pane == nullptr || pane->GetRows().size() < static_cast<size_t>(kBenchWarrants)) return false;
    chart = pane->GetAnalysisChart();
    chartWnd = chart != nullptr ? dynamic_cast<CBenchEffectChart*>(chart->GetViewWnd()) : nullptr;
    IWarrantConditionView* panel = pane->GetConditionPanel();
    if (chartWnd == nullptr || panel == nullptr) return false;
    // The user's conditions as typed into the bar (the list's first fill is kept until the user types): the
    // market's base price, 30 %, held 5 days.
    auto* bar = dynamic_cast<CConditionSetDlg*>(panel->GetViewWnd());
    if (bar == nullptr) return false;
    const char* typed[] = {"--", "30", "5"};
    for (int i = 0; i < 3; ++i) {
      if (bar->GetInput(i) == nullptr) return false;
      bar->GetInput(i)->SetWindowText(typed[i]);
    }
    if (pane->SendMessage(WM_WARRANT_ANALYZE, reinterpret_cast<WPARAM>("WarrantAnalyze:2330.TW,--,30,5"), 0) == 0)
      return false;
    Quote();
    return PaintChart() > 0;
  }
  void AddWarrants() {
    CKVSymbolListMgr* lists = stockMgr.GetSymbolListMgr();
    std::vector<std::string> ids;
    for (int i = 0; i < kBenchWarrants; ++i) {
      const std::string id = BenchWarrant(i);
      const bool put = i % 2 == 1;
      CStockAttr attr(id, 1, kSymbolTypeStock, put ? kSubTypePutWarrant : kSubTypeCallWarrant);
      attr.SetSpotID(kBenchBase);
      CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, id.substr(0, 6), id), attr);
      const int strike = 800 + (i * 3) % 400;
      CQuoteStore::SetField(id, kFieldStrike, strike * 100, StrFormat("%d", strike));
      CQuoteStore::SetField(id, kFieldCallPut, 0, put ? "P" : "C");
      CQuoteStore::SetField(id, kFieldUnderlying, 0, kBenchBase);
      CQuoteStore::SetField(id, kFieldExpiry, 20270101 + (i % 11) * 100, StrFormat("%d", 20270101 + (i % 11) * 100));
      CQuoteStore::SetField(id, kFieldExerciseRatio, 10, "0.1");
      CQuoteStore::SetField(id, kFieldLast, 150 + i, StrFormat("%d.%02d", (150 + i) / 100, (150 + i) % 100));
      ids.push_back(id);
    }
    lists->AddGroup(kGroupNormal, "WRT", "2330", ids);
  }
  // One quote of the base: the store takes a new price (the feed's part) and the stock manager relays the notice.
  void Quote() {
    const int price = kBenchBasePrice + (quotes++ * 37) % kBenchBaseMoves - kBenchBaseMoves / 2;
    CQuoteStore::SetField(kBenchBase, kFieldLast, price, StrFormat("%d.%02d", price / 100, price % 100));
    stockMgr.SendMessage(WM_HQ_DATA_NOTIFY, 3, reinterpret_cast<LPARAM>(kBenchBase));
  }
  // The chart painted again, as the event loop paints it; the seconds until it was, negative when it was not.
  double PaintChart() {
    const auto start = std::chrono::steady_clock::now();
    const int before = chartWnd->paints;
    chart->Repaint();
    if (!PumpMessagesUntil([&] { return chartWnd->paints > before; }, kBenchPaintWaitMs)) return -1;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
};

WarrantBenchWorld* World() {
  static WarrantBenchWorld* world = [] {
    auto* made = new WarrantBenchWorld();
    return made->Make() ? made : nullptr;
  }();
  return world;
}

void BM_BaseQuoteRecomputesTheShownCurvesAndPaintsTheChart(benchmark::State& state) {
  WarrantBenchWorld* w = World();
  if (w == nullptr) {
    state.SkipWithError("the warrant layout could not be made");
    return;
  }
  double subjectSeconds = 0;
  double anchorSeconds = 0;
  int missedPaints = 0;
  double curvesSeconds = 0;
  for (auto _ : state) {
    // Apart from the subject: the shown curves computed again alone, the curve maths' share of it.
    const auto curvesStart = std::chrono::steady_clock::now();
    w->pane->CurvesForVisibleRows();
    curvesSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - curvesStart).count();
    const double anchor = w->PaintChart();
    const auto start = std::chrono::steady_clock::now();
    w->Quote();
    const double paint = w->PaintChart();
    const double subject = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (anchor < 0 || paint < 0) ++missedPaints;
    anchorSeconds += anchor;
    subjectSeconds += subject;
    state.SetIterationTime(subject);
  }
  state.counters["missed_paints"] = missedPaints;
  // Evidence that the curves were there to compute and paint: every shown warrant's 21 points.
  int shownWithCurves = 0;
  for (const QuoteRow& row : w->pane->GetRows()) {
    const WarrantCurve* curve = w->chart->FindCurve(row.name);
    if (curve != nullptr && curve->points.size() == 21u && curve->points[10].second != kQuoteMissingDouble)
      ++shownWithCurves;
  }
  const double iterations = static_cast<double>(state.iterations());
  state.counters["warrants"] = static_cast<double>(w->pane->GetRows().size());
  state.counters["curves"] = w->chart->GetCurveCount();
  state.counters["curves_with_values"] = shownWithCurves;
  state.counters["ms"] = subjectSeconds * 1000 / iterations;
  state.counters["anchor_ms"] = anchorSeconds * 1000 / iterations;
  state.counters["curves_ms"] = curvesSeconds * 1000 / iterations;
  state.counters["ratio_to_anchor"] = anchorSeconds > 0 ? subjectSeconds / anchorSeconds : 0;
  state.counters["goal_ms"] = kBenchGoalMs;
}

BENCHMARK(BM_BaseQuoteRecomputesTheShownCurvesAndPaintsTheChart)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
