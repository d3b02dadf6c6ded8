// The Hong Kong module chart's full repaint of a day of 50,000 trades with ten benchmark lines of as many trades
// each, as a paint of the whole window by the window system, measured against the 16 ms of one frame at 60 Hz
// (printed, never asserted). The search of the tick at a column on such a day is TickChartMapBench's.

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/tick/TickBenchApp.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "tick/BenchList.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"

namespace {

constexpr const char* kHKSymbol = "0005.HK";
constexpr int kHKExchange = 7;
constexpr int kHKStockType = 16;
constexpr int kHKIndexType = 15;
constexpr int kHKTrades = 50000;
constexpr int kHKBenchmarks = 10;
constexpr int kHKMorning = 9 * 3600 + 30 * 60;
constexpr int kHKMorningSeconds = 150 * 60;  // 09:30 to 12:00
constexpr int kHKAfternoon = 13 * 3600;
constexpr int kHKAfternoonSeconds = 180 * 60;  // 13:00 to 16:00
constexpr int kHKWidth = 1280;
constexpr int kHKHeight = 900;
constexpr int kHKReference = 5000;
// Full width of the price swing around the reference, split evenly: the stock runs from 4850 to
// 5149.
constexpr int kHKSpread = 300;
constexpr DWORD kHKPaintWaitMs = 2000;
constexpr double kHKFrameMs = 16.0;  // one frame at 60 Hz

// The module chart with a count of finished paints, so the benchmark can tell when an invalidated
// window has really been drawn. It is created through its runtime class, hence the
// dynamic-creation macro.
class CHKRepaintBenchChart : public CTickChartHKModuleWnd {
  DECLARE_DYNCREATE(CHKRepaintBenchChart, CTickChartHKModuleWnd)

 public:
  int paints = 0;

 protected:
  void OnPaintEnd(CDC* dc) override {
    CTickChartHKModuleWnd::OnPaintEnd(dc);
    // Counted after the base class has ended its paint, so a waiter that sees the count rise knows
    // that work is done.
    ++paints;
  }
};

// The day's trade i: its time over both sessions and a price wandering about the reference.
int TradeTime(int i) {
  // Trades are spread evenly over 19,800 trading seconds and the lunch break is then stepped over.
  // Trade 25000 falls at second 9900, which is past the 9000 of the morning, so it lands 900
  // seconds into the afternoon, at 13:15.
  const long long at = static_cast<long long>(i) * (kHKMorningSeconds + kHKAfternoonSeconds) / kHKTrades;
  return at < kHKMorningSeconds ? kHKMorning + static_cast<int>(at) : kHKAfternoon + static_cast<int>(at) - kHKMorningSeconds;
}

void AddDay(const std::string& id, int reference, int salt) {
  // Each session is its open and close as HHMM packed into one number; they must agree with the
  // hours TradeTime uses.
  CQuoteStore::SetTradeTimes(id, {9301200, 13001600});
  CQuoteStore::SetField(id, kFieldReference, reference);
  CQuoteStore::SetField(id, kFieldQuoteTime, static_cast<int>(std::time(nullptr)));
  for (int i = 0; i < kHKTrades; ++i) {
    QuoteFields tick;
    tick[kTickFieldTime].number = TradeTime(i);
    // The swing is scaled by the reference, so every line moves about 3 percent either way. With
    // reference 10000 and salt 1, trade 10 gives 380 % 300 - 150 = -70, doubled to a price of
    // 9860. The division is whole, so a reference below 5000 would give a flat line. The salt
    // changes the step, so lines differ in shape.
    tick[kFieldLast].number = reference + reference / kHKReference * ((i * (37 + salt)) % kHKSpread - kHKSpread / 2);
    tick[kTickFieldVolume].number = 1 + i % 7;
    CQuoteStore::AddTick(id, 1, tick);
  }
}

struct HKRepaintWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  std::unique_ptr<TestPageWnd> page;
  CHKRepaintBenchChart* chart = nullptr;

  bool Make() {
    if (!MakeTickBenchApp(stockMgr, main, CRect(0, 0, kHKWidth, kHKHeight))) return false;
    REGISTER_RUNTIME_CLASS(CHKRepaintBenchChart);
    // Must come before the page makes its frames, or the pane would not build this class and the
    // cast of its chart child below would fail.
    if (!CTickPaneWnd::RegisterChildClass(kTickKindChart, RUNTIME_CLASS(CHKRepaintBenchChart))) return false;
    CQuoteStore::AddSymbol(SymbolRecord::Make(kHKExchange, kHKSymbol, "0005", kHKSymbol),
                           CStockAttr(kHKSymbol, kHKExchange, kHKStockType));
    AddDay(kHKSymbol, kHKReference, 0);
    std::vector<CBenchList::Entry> entries;
    for (int b = 0; b < kHKBenchmarks; ++b) {
      const std::string id = "IDX" + std::to_string(b) + ".HK";
      CQuoteStore::AddSymbol(SymbolRecord::Make(kHKExchange, id, id, id), CStockAttr(id, kHKExchange, kHKIndexType));
      // References run from 10000 to 55000 and salts from 1 to 10, so no benchmark repeats the
      // stock's prices.
      AddDay(id, kHKReference * (b + 2), b + 1);
      entries.push_back({id, true});
    }
    page = std::make_unique<TestPageWnd>();
    page->pageSet.InsertPage(-1, MakePage({{PM_TICK}}));
    auto* data = dynamic_cast<CTickModeData*>(
        page->pageSet.GetActivePage()->GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
    if (data == nullptr) return false;
    data->SetSymbolID(kHKSymbol, TRUE, 0);
    data->SetLayout(2);
    data->SetShowBenchmark(true);
    data->SetBenchmarkIndex(0);
    data->Validate();
    if (!page->Create(std::string(), "page", WS_CHILD | WS_VISIBLE, CRect(0, 0, kHKWidth, kHKHeight), &main, 1) ||
        !page->MakeFrames())
      return false;
    auto* pane = dynamic_cast<CTickPaneWnd*>(page->Frame(0)->GetCurPane());
    if (pane == nullptr || !pane->SelectKind(kTickKindChart)) return false;
    chart = dynamic_cast<CHKRepaintBenchChart*>(pane->GetChild(kTickKindChart));
    if (chart == nullptr || pane->GetStockKey() == nullptr) return false;
    // The pane's own list is replaced whole, before ReloadChart, so the chart loads with these ten
    // entries.
    pane->GetTickModeData()->GetBenchmarkList(0)->GetItems() = entries;
    pane->GetTickModeData()->SetBenchmarkIndex(0);
    pane->GetStockKey()->UpdateQuote();
    pane->GetStockKey()->UpdateTick(1, 0, 0);
    chart->ReloadChart();
    chart->RedrawNow();
    // A chart with fewer lines would paint less and look faster, so a wrong count fails the setup.
    return chart->GetBenchmarkKeys().size() == kHKBenchmarks;
  }
};

HKRepaintWorld& World() {
  static HKRepaintWorld* world = [] {
    auto* made = new HKRepaintWorld();
    // Make can fail after the chart is set, at its last check, so the pointer is cleared here;
    // null is the one sign of failure the benchmark tests.
    if (!made->Make()) made->chart = nullptr;
    return made;
  }();
  return *world;
}

void BM_HKChartFullRepaint(benchmark::State& state) {
  HKRepaintWorld& w = World();
  if (w.chart == nullptr) {
    state.SkipWithError("the tick pane with the Hong Kong chart could not be made");
    return;
  }
  int missed = 0;
  double totalMs = 0, worstMs = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // Read before invalidating, so that a paint from this round cannot be taken for an earlier
    // one.
    const int before = w.chart->paints;
    w.chart->Invalidate(FALSE);
    // A timed-out wait still enters the mean and the worst time with its full 2000 ms, so read
    // both only beside missed_paints.
    if (!PumpMessagesUntil([&] { return w.chart->paints > before; }, kHKPaintWaitMs)) ++missed;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    totalMs += ms;
    worstMs = std::max(worstMs, ms);
  }
  const double mean = state.iterations() > 0 ? totalMs / static_cast<double>(state.iterations()) : 0;
  state.counters["mean_ms"] = mean;
  state.counters["worst_ms"] = worstMs;
  state.counters["frame_ms"] = kHKFrameMs;
  state.counters["share_of_frame"] = mean / kHKFrameMs;
  state.counters["missed_paints"] = missed;
  state.counters["ticks"] = w.chart->GetStockKey()->GetTickCurrentIndex(1);
  state.counters["benchmarks"] = static_cast<double>(w.chart->GetBenchmarkKeys().size());
}

BENCHMARK(BM_HKChartFullRepaint)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
