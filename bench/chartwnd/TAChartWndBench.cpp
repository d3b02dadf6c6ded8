// The K chart window over ten years of day bars on the simulated market: PrepareChart with the window's first
// paint (the figure to reach: under 100 ms), and one trade through DoUpdateTick with the repaint it asks for
// (under 16 ms). Then one trade on a daily chart of 100,000 bars beside the same trade on a chart of 10,000 bars,
// the two charts side by side over one market and their trades timed in alternation: a trade is merged into the
// newest bar and only that bar is calculated again, so its time should not follow the length of the history
// (ratio_to_anchor about 1). MA 5/10/20 over the candles, volume, MACD and KD below. Last, the same chart holding 200
// stored trend lines in its pane's figures: a paint (under 5 ms) and the modify tool's hit test of a click over
// them (under 0.5 ms).
#include <algorithm>
#include <chrono>
#include <memory>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/chartwnd/KChartBenchPane.h"
#include "bench/kchart/KChartBenchMarket.h"
#include "config/FontMgr2.h"
#include "data/MarketFeed.h"
#include "data/ToolData.h"
#include "pages/model/PaneData.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/TAObj.h"
#include "ta/tools/ModifyTool.h"
#include "ta/tools/ToolFactories.h"
#include "ta/tools/TrendTool.h"

namespace {

constexpr int kWndBenchYears = 10;
constexpr int kWndBenchWidth = 1200;
constexpr int kWndBenchHeight = 800;
constexpr int kWndBenchTradeMs = 1000;
// Ten years hold well over this many day bars.
constexpr int kWndBenchLeastBars = 2000;
constexpr DWORD kWndBenchPaintWaitMs = 2000;
// 400 years of 250 trading days: the long chart's 100,000 bars; the anchor's symbol keeps its newest 10,000.
constexpr int kLiveBenchYears = 400;
constexpr int kLiveBenchBars = 100000;
constexpr int kLiveBenchAnchorBars = 10000;
constexpr const char* kLiveBenchAnchorStock = "2317.TW";
constexpr int kLiveBenchTicks = 400;
constexpr int kFigureBenchLines = 200;
constexpr const char* kFigureBenchMainKey = "2";
constexpr int kFigureBenchFontSize = 16;
constexpr int kFigureBenchTries = 2000;
// The figure types of the mixed case, taken in turn: the families, Fibonacci and Gann figures, rate lines,
// regressions, arrows, rectangles, circles and notes (each note with a line of text).
constexpr int kFigureBenchTypes[] = {kToolTypeParallel,   kToolTypeFibRetracement, kToolTypeGann,
                                     kToolTypeFibArc,     kToolTypeFibFan,         kToolTypeFibSection,
                                     kToolTypeRateBlock,  kToolTypeRegression,     kToolTypeArrow1,
                                     kToolTypeArrow2,     kToolTypeRectangle,      kToolTypeCircle,
                                     kToolTypeComment};
constexpr const char* kFigureBenchNoteText = "突破前高 量增";
// The benchmarks' argument: 0 the trend lines, 1 the figures of every type.
constexpr int kFigureBenchMixed = 1;

// The chart window counting its paints, so that a figure counts only paints that happened.
class WndBenchChart : public CTAChartWnd {
 public:
  int paints = 0;
  // The pane data whose figures the chart draws; the pane's own (none here) without it.
  CPaneData* figures = nullptr;
  CPaneData* GetPaneData() const override { return figures != nullptr ? figures : CTAChartWnd::GetPaneData(); }

 protected:
  void OnPaint(CDC& dc) override {
    CTAChartWnd::OnPaint(dc);
    ++paints;
  }
};

// Repaints what the chart marked and waits for the paint; false when none came.
bool PaintNow(WndBenchChart& chart) {
  const int before = chart.paints;
  chart.UpdateWindow();
  return PumpMessagesUntil([&] { return chart.paints > before; }, kWndBenchPaintWaitMs) != FALSE;
}

// The pane the chart window reads its settings, key and colours from.
class WndBenchPane : public KChartBenchPane {
 public:
  using KChartBenchPane::KChartBenchPane;
  // Makes the pane and a chart window filling it; null when either was not made.
  WndBenchChart* CreateChart() {
    WndBenchChart* chart = CreateChartOf<WndBenchChart>(kWndBenchWidth, kWndBenchHeight);
    if (chart != nullptr) chart->SetNeedRecalc();
    return chart;
  }
};

// Runs body over a chart window on a pane of the market; false when it could not be made.
template <typename Body>
void RunWndBench(benchmark::State& state, Body body) {
  KChartBenchMarket market;
  if (!market.Start(kWndBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  market.modeData.Validate();
  SetKChartBenchSettings(market.modeData, {5, 10, 20});
  {
    WndBenchPane pane(market.colors, market.modeData, market.key);
    WndBenchChart* chart = pane.CreateChart();
    if (chart == nullptr) {
      state.SkipWithError("the chart window was not made");
    } else {
      body(state, market, *chart);
      chart->DestroyWindow();
    }
    pane.DestroyWindow();
  }
  market.Stop();
}

void BM_ChartWndPrepareChartFirstPaint(benchmark::State& state) {
  RunWndBench(state, [](benchmark::State& s, KChartBenchMarket& market, WndBenchChart& chart) {
    RunKLineFirstPaints(s, chart, market.key, kKChartBenchDaily, kWndBenchLeastBars,
                        [](WndBenchChart& c) { return PaintNow(c); });
    s.SetLabel("ten years of days, MA 5/10/20, volume, MACD, KD: load, window, full run, first paint: under 100 ms");
  });
}
BENCHMARK(BM_ChartWndPrepareChartFirstPaint)->Unit(benchmark::kMillisecond);

void BM_ChartWndTradeMinimalRepaint(benchmark::State& state) {
  RunWndBench(state, [](benchmark::State& s, KChartBenchMarket& market, WndBenchChart& chart) {
    chart.Invalidate(FALSE);
    PaintNow(chart);  // the first frame, so that every later paint is the trade's
    for (auto _ : s) {
      s.PauseTiming();
      HQTestAdvance(kWndBenchTradeMs);
      market.key.UpdateQuote();
      market.key.UpdateTick(1, 0, 0);
      s.ResumeTiming();
      if (!chart.DoUpdateTick(FALSE)) {
        s.SkipWithError("the trade did not reach the chart");
        break;
      }
      if (!PaintNow(chart)) {
        s.SkipWithError("the trade was not painted");
        break;
      }
    }
    s.SetLabel("one trade: merge, incremental run, measuring and the newest bars' repaint: under 16 ms");
  });
}
BENCHMARK(BM_ChartWndTradeMinimalRepaint)->Unit(benchmark::kMillisecond);

// A daily chart of one symbol on its own settings, key and pane, over the market the benchmark started.
class LiveBenchChart {
 public:
  explicit LiveBenchChart(KChartBenchMarket& market) : m_market(market), m_pane(market.colors, m_modeData, m_key) {}
  ~LiveBenchChart() {
    if (m_chart != nullptr) m_chart->DestroyWindow();
    m_pane.DestroyWindow();
  }
  // Binds the key to the symbol, opens the chart and paints it; false when any of it failed.
  bool Open(const std::string& symbol) {
    m_modeData.Validate();
    SetKChartBenchSettings(m_modeData, {5, 10, 20});
    m_modeData.SetSymbolID(symbol, TRUE, 0);
    m_modeData.SetFreq(kKChartBenchDaily);
    if (!m_key.Setup(symbol, 0, nullptr, "", 1, 0)) return false;
    ::SendMessage(m_market.mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(symbol.c_str()));
    m_key.UpdateQuote();
    m_key.UpdateTick(1, 0, 0);
    m_chart = m_pane.CreateChart();
    if (m_chart == nullptr || !m_chart->PrepareChart(&m_key, kKChartBenchDaily, FALSE)) return false;
    m_chart->UpdateScrollBar();
    m_chart->Invalidate(FALSE);
    return PaintNow(*m_chart);
  }
  int Bars() const { return m_chart != nullptr ? m_chart->GetTAObj()->GetBarCount() : 0; }
  // The market's trade reaches the key, the chart merges it (timed into ms) and paints what it marked; false when
  // either failed.
  bool Tick(double& ms) {
    m_key.UpdateQuote();
    m_key.UpdateTick(1, 0, 0);
    const auto start = std::chrono::steady_clock::now();
    const BOOL merged = m_chart->DoUpdateTick(FALSE);
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return merged != FALSE && PaintNow(*m_chart);
  }

 private:
  KChartBenchMarket& m_market;
  CKChartModeData m_modeData;
  CTAStockKey m_key;
  WndBenchPane m_pane;
  WndBenchChart* m_chart = nullptr;
};

// The market's day history, the anchor's symbol cut to its newest bars.
void CutAnchorHistory() {
  HistDataService service = MarketHistService();
  const auto bars = service.bars;
  service.bars = [bars](const std::string& id, int freq, std::vector<KBar>& out) {
    if (!bars(id, freq, out)) return FALSE;
    if (id == kLiveBenchAnchorStock && static_cast<int>(out.size()) > kLiveBenchAnchorBars)
      out.erase(out.begin(), out.end() - kLiveBenchAnchorBars);
    return TRUE;
  };
  CHistStore::SetService(service);
  CHistStore::Clear();
}

void BM_ChartWndLiveTickLongHistory(benchmark::State& state) {
  KChartBenchMarket market;
  if (!market.Start(kLiveBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  CutAnchorHistory();
  {
    LiveBenchChart subject(market), anchor(market);
    const bool opened = subject.Open(kKChartBenchStock) && anchor.Open(kLiveBenchAnchorStock);
    const int bars = subject.Bars(), anchorBars = anchor.Bars();
    if (!opened) {
      state.SkipWithError("the charts did not open");
    } else if (bars < kLiveBenchBars || anchorBars < kLiveBenchAnchorBars || anchorBars >= kLiveBenchBars / 2) {
      state.SkipWithError("the charts do not hold the histories asked for");
    } else {
      double subjectMs = 0, anchorMs = 0;
      std::int64_t ticks = 0;
      for (auto _ : state) {
        HQTestAdvance(kWndBenchTradeMs);
        // The order alternates, so neither chart always finds the caches as the other left them.
        double subjectTick = 0, anchorTick = 0;
        const bool ok = ticks % 2 == 0 ? subject.Tick(subjectTick) && anchor.Tick(anchorTick)
                                       : anchor.Tick(anchorTick) && subject.Tick(subjectTick);
        if (!ok) {
          state.SkipWithError("a trade did not reach a chart or was not painted");
          break;
        }
        state.SetIterationTime(subjectTick / 1000.0);
        subjectMs += subjectTick;
        anchorMs += anchorTick;
        ++ticks;
      }
      if (ticks > 0) {
        state.counters["bars"] = bars;
        state.counters["anchor_bars"] = anchorBars;
        state.counters["tick_ms"] = subjectMs / static_cast<double>(ticks);
        state.counters["anchor_tick_ms"] = anchorMs / static_cast<double>(ticks);
        state.counters["ratio_to_anchor"] = anchorMs > 0 ? subjectMs / anchorMs : 0;
      }
      state.SetLabel("one trade on a daily chart of 100,000 bars, anchor 10,000 bars: merge, incremental run, "
                     "measuring (the repaint after it untimed); goal ratio about 1");
    }
  }
  market.Stop();
}
BENCHMARK(BM_ChartWndLiveTickLongHistory)->UseManualTime()->Iterations(kLiveBenchTicks)->Unit(benchmark::kMillisecond);

}  // namespace

// The daily chart with 200 trend lines between bars across the window, drawn by the frame's trend tool, or (the
// argument kFigureBenchMixed) 200 figures of every figure type in turn, drawn by the frame's tools of those types;
// body runs over it. Skips when the figures could not be placed.
template <typename Body>
void RunFigureBench(benchmark::State& state, Body body) {
  // Fonts that measure, so the chart lays its areas out (the program's start-up gives the font manager its faces).
  CFontMgr2::SetTextFace("DejaVu Sans");
  CFontMgr2::SetUserDefaultSize(kFigureBenchFontSize);
  RunWndBench(state, [&body](benchmark::State& s, KChartBenchMarket& market, WndBenchChart& chart) {
    if (!chart.PrepareChart(&market.key, kKChartBenchDaily, FALSE)) {
      s.SkipWithError("the chart did not load");
      return;
    }
    chart.UpdateScrollBar();
    chart.Invalidate(FALSE);
    PaintNow(chart);
    CToolMgr* mgr = chart.GetToolMgr();
    if (mgr == nullptr) {
      s.SkipWithError("the chart has no tool manager");
      return;
    }
    auto modify = std::make_shared<CModifyTool>();
    mgr->RegisterTool(modify);
    mgr->RegisterTool(std::make_shared<CTrendTool>());
    const bool mixed = s.range(0) == kFigureBenchMixed;
    if (mixed)
      for (const ToolFactory& factory : MakeToolFactories())
        if (std::find(std::begin(kFigureBenchTypes), std::end(kFigureBenchTypes), factory.key) !=
            std::end(kFigureBenchTypes))
          mgr->RegisterTool(factory.key, factory.make());
    CPaneData figures;
    chart.CalcKChartInfo(TRUE, nullptr);
    const CRect main = chart.GetAreaRects()[0];
    if (main.IsRectEmpty()) {
      s.SkipWithError("the chart laid out no main area");
      return;
    }
    // Ends spread over the bars on screen and the prices, each line a different pair; a pixel past the newest bar
    // names no bar and is passed over.
    for (int i = 0; i < kFigureBenchTries && figures.GetToolDataCount() < kFigureBenchLines; ++i) {
      const int span = std::max(1, main.Width() * 2 / 3);
      const CPoint a(main.left + (i * 7) % span, main.top + (i * 13) % main.Height());
      const CPoint b(main.left + (i * 7 + span / 2) % span, main.top + (i * 29 + 40) % main.Height());
      CToolLogicPoint first, second;
      if (!chart.PixelToLogical(0, &a, &first) || !chart.PixelToLogical(0, &b, &second)) continue;
      ToolData line;
      line.nType = mixed ? kFigureBenchTypes[figures.GetToolDataCount() % std::size(kFigureBenchTypes)]
                         : kToolTypeTrend;
      line.strAreaKey = kFigureBenchMainKey;
      line.nFreq = kKChartBenchDaily;
      line.points[0] = ToolPoint{first.nDate, first.nTimeKey, first.dPrice + i, 0};
      line.points[1] = ToolPoint{second.nDate, second.nTimeKey, second.dPrice, 0};
      // The parallel lines' third point a little below the base line's second end.
      line.points[2] = ToolPoint{second.nDate, second.nTimeKey, second.dPrice * 0.98, 0};
      if (line.nType == kToolTypeComment) line.text.strText = kFigureBenchNoteText;
      figures.AddToolRecord(line);
    }
    if (figures.GetToolDataCount() < kFigureBenchLines) {
      s.SkipWithError("the lines were not all placed");
      return;
    }
    chart.figures = &figures;
    body(s, chart, *modify, main);
    chart.figures = nullptr;
  });
}

void BM_ChartWndPaint200Lines(benchmark::State& state) {
  RunFigureBench(state, [](benchmark::State& s, WndBenchChart& chart, CModifyTool&, const CRect&) {
    for (auto _ : s) {
      chart.Invalidate(FALSE);
      if (!PaintNow(chart)) {
        s.SkipWithError("the chart was not painted");
        break;
      }
    }
    s.counters["lines"] = kFigureBenchLines;
    s.SetLabel(s.range(0) == kFigureBenchMixed
                   ? "a daily chart holding 200 stored figures of every figure type, the whole paint: under 5 ms"
                   : "a daily chart holding 200 stored trend lines, the whole paint: under 5 ms");
  });
}
BENCHMARK(BM_ChartWndPaint200Lines)->Arg(0)->Arg(kFigureBenchMixed)->Unit(benchmark::kMillisecond);

void BM_ChartWndModifyHit200Lines(benchmark::State& state) {
  RunFigureBench(state, [](benchmark::State& s, WndBenchChart& chart, CModifyTool& modify, const CRect& main) {
    // Clicks across the main chart, hitting some lines and missing others.
    int click = 0, hits = 0;
    for (auto _ : s) {
      const int x = main.left + (click * 37) % main.Width();
      const int y = main.top + (click * 53) % main.Height();
      ++click;
      if (modify.HitTestStored(&chart, x, y)) ++hits;
    }
    s.counters["hit_share"] = click > 0 ? static_cast<double>(hits) / click : 0;
    s.SetLabel(s.range(0) == kFigureBenchMixed
                   ? "the modify tool's hit test of a click over 200 stored figures of every figure type: under 0.5 ms"
                   : "the modify tool's hit test of a click over 200 stored trend lines, newest first: under 0.5 ms");
  });
}
BENCHMARK(BM_ChartWndModifyHit200Lines)->Arg(0)->Arg(kFigureBenchMixed)->Unit(benchmark::kMicrosecond);
