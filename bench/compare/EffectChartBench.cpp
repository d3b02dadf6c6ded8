// The performance chart over ten years of day bars of the simulated market, seven stocks from the same day: one
// paint, which makes the calendar of every symbol's days, the seven percentage series and the value axis again
// from the kept histories and draws them (wanted under 20 ms); and the seven histories' load. The anchor is the
// two-symbol benchmark's K-line first paint of the same market in this binary's run. The figures are printed,
// never asserted.
#include <memory>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/kchart/KChartBenchMarket.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "ta/compare/EffectCompareData.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"
#include "ta/compare/EffectPaneHost.h"

namespace {

constexpr int kEffectBenchYears = 10;
constexpr int kEffectBenchWidth = 1200;
constexpr int kEffectBenchHeight = 800;
constexpr int kEffectBenchFontSize = 16;
constexpr int kEffectBenchDaily = 8;
constexpr DWORD kEffectBenchLoadWaitMs = 5000;
const char* const kEffectBenchSymbols[] = {"2330.TW", "2454.TW", "2303.TW", "3711.TW",
                                           "2882.TW", "2881.TW", "1301.TW"};

// The pane the chart sits on: the settings of seven symbols over ten years back from today, their keys from a
// pool, and the market's colours, as the performance pane hands them.
class EffectBenchPane : public CWnd, public IEffectPaneHost, public IPaneMainFrame {
 public:
  explicit EffectBenchPane(CColorSet& colors) : m_colors(colors) {
    m_data.Validate();
    m_data.SetSymbolID(kEffectBenchSymbols[0], TRUE, 0);
    m_data.SetOthersID(std::vector<std::string>(std::begin(kEffectBenchSymbols) + 1, std::end(kEffectBenchSymbols)));
    m_data.SetFreqTypeCode(0);
    m_data.SetRangeMode(CEffectModeData::kRangeStartToEnd);
    const CTime today = CTime::GetCurrentTime();
    m_data.SetStartDate(CTime(today.GetYear() - kEffectBenchYears, today.GetMonth(), 1, 0, 0, 0));
    m_data.SetEndDate(today);
    for (const char* id : kEffectBenchSymbols)
      if (m_pool.AddPoolStockKey(id, 0, 1, 1, 0) != nullptr) m_keys.push_back(m_pool.GetPoolStockKey(id));
  }
  CColorSet* GetFrameColorSet() const override { return &m_colors; }
  CEffectModeData* GetEffectModeData() const override { return const_cast<CEffectModeData*>(&m_data); }
  CStockKey* GetMainKey() const override { return m_keys.empty() ? nullptr : m_keys[0]; }
  CStockKey* GetOtherKey(int index) const override {
    return index >= 0 && index + 1 < static_cast<int>(m_keys.size()) ? m_keys[static_cast<size_t>(index) + 1] : nullptr;
  }
  int GetFreqTypeFor(const CStockKey*) const override { return kEffectBenchDaily; }
  void GetRangeDates(CTime& start, CTime& end) const override {
    CEffectCompareData::GetDateRange(const_cast<CEffectModeData&>(m_data), CTime::GetCurrentTime(), start, end);
  }
  bool AllKeys() const { return m_keys.size() == std::size(kEffectBenchSymbols); }

 private:
  CColorSet& m_colors;
  CEffectModeData m_data;
  CStockkeyPoolMgr m_pool;
  std::vector<CStockKey*> m_keys;
};

// Runs body(state, chart) over a chart on a bench pane of the market, the seven histories loaded.
template <typename Body>
void RunOnEffectChart(benchmark::State& state, Body body) {
  KChartBenchMarket market;
  if (!market.Start(kEffectBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    market.Stop();
    return;
  }
  g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
  CFontMgr2::SetUserDefaultSize(kEffectBenchFontSize);
  {
    EffectBenchPane pane(market.colors);
    CEffectCompareWnd chart;
    const CRect rect(0, 0, kEffectBenchWidth, kEffectBenchHeight);
    if (!pane.AllKeys() || !pane.Create(std::string(), "pane", WS_VISIBLE, rect, nullptr, 0) ||
        !chart.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, rect, &pane, 1)) {
      state.SkipWithError("the pane or the chart was not made");
    } else {
      // The first request of a history may be answered later, with its own notification.
      PumpMessagesUntil(
          [&] {
            chart.Reload();
            return chart.GetHistoryCount() == static_cast<int>(std::size(kEffectBenchSymbols));
          },
          kEffectBenchLoadWaitMs);
      body(state, pane, chart);
      chart.DestroyWindow();
    }
    pane.DestroyWindow();
  }
  CFontMgr2::SetUserDefaultSize(0);
  market.Stop();
}

void BM_EffectPaintSevenSymbolsTenYears(benchmark::State& state) {
  RunOnEffectChart(state, [](benchmark::State& s, EffectBenchPane&, CEffectCompareWnd& chart) {
    CDC dc;
    CBitmap bitmap;
    if (!dc.CreateCompatibleDC(nullptr) ||
        !bitmap.CreateCompatibleBitmap(nullptr, kEffectBenchWidth, kEffectBenchHeight)) {
      s.SkipWithError("no surface");
      return;
    }
    dc.SelectObject(&bitmap);
    for (auto _ : s) {
      chart.DrawTo(&dc);
      if (chart.GetCalendar().empty() || chart.GetMainSeries().empty()) {
        s.SkipWithError("the chart drew no series");
        break;
      }
    }
    s.counters["periods"] = static_cast<double>(chart.GetCalendar().size());
    s.counters["symbols"] = chart.GetHistoryCount();
    s.SetLabel("seven stocks, ten years of days: the calendar, the series, the value axis and the paint");
  });
}
BENCHMARK(BM_EffectPaintSevenSymbolsTenYears)->Unit(benchmark::kMillisecond);

void BM_EffectLoadSevenHistoriesTenYears(benchmark::State& state) {
  RunOnEffectChart(state, [](benchmark::State& s, EffectBenchPane&, CEffectCompareWnd& chart) {
    for (auto _ : s) {
      chart.Reload();
      if (chart.GetHistoryCount() != static_cast<int>(std::size(kEffectBenchSymbols))) {
        s.SkipWithError("a history was not kept");
        break;
      }
    }
    s.SetLabel("seven stocks' ten years of days fetched, trimmed to the range and kept");
  });
}
BENCHMARK(BM_EffectLoadSevenHistoriesTenYears)->Unit(benchmark::kMillisecond);

}  // namespace
