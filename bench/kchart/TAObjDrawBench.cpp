// The drawing of a daily K chart over ten years of history, 200 bars shown with MA 5 and MA 20 over the candles
// and volume, MACD and KD below: the whole first frame off screen, and the strip of the newest bars a tick
// repaints (the window repaints only the latest-bars rectangle).
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/kchart/KChartBenchMarket.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ta/kchart/KChartConstants.h"

namespace {

constexpr int kDrawBenchYears = 10;
constexpr int kDrawBenchAllBars = 1000000;
constexpr int kDrawBenchShown = 200;
constexpr int kDrawBenchLead = 60;
constexpr int kDrawBenchWidth = 1200;
constexpr int kDrawBenchHeight = 800;
constexpr int kDrawBenchScale = 70;
constexpr int kDrawBenchAreaHeight = 120;


// One frame of the chart into the DC: the main chart with its scale, the three areas and the time axis, each
// drawn where it meets the clip.
void DrawBenchFrame(CTAObj& obj, KChartBenchMarket& market, CDC& dc, CFont& font, const CRect& clip) {
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  const int first = main->GetStart(), last = first + kDrawBenchShown - 1;
  const int right = kDrawBenchWidth - kDrawBenchScale;
  const CRect mainRect(0, 0, right, kDrawBenchHeight - 3 * kDrawBenchAreaHeight - 30);
  double top = 0, bottom = 0;
  obj.CalcMainChartRange(&market.key, &market.modeData, mainRect, last, top, bottom, false, false, false);
  KChartDrawArgs args;
  args.dc = &dc;
  args.attr = &market.key.GetAttr();
  args.main = mainRect;
  args.scale = CRect(right, mainRect.top, kDrawBenchWidth, mainRect.bottom);
  args.clip = clip;
  args.first = first;
  args.last = last;
  args.gap = 2;
  args.font = &font;
  obj.DrawKChart(args);
  for (int i = 0; i < 3; ++i) {
    KIndicatorAreaArgs area;
    area.dc = &dc;
    area.attr = args.attr;
    area.area = CRect(0, mainRect.bottom + i * kDrawBenchAreaHeight, right,
                      mainRect.bottom + (i + 1) * kDrawBenchAreaHeight);
    area.scale = CRect(right, area.area.top, kDrawBenchWidth, area.area.bottom);
    area.clip = clip;
    area.gap = 2;
    area.index = i;
    area.indicatorId = obj.m_subIndicators[static_cast<size_t>(i)]->GetIndexID();
    area.first = first;
    area.last = last;
    area.font = &font;
    double maximum = 0, minimum = 0;
    int ticks = 0;
    obj.CalcSubChartScale(&dc, &market.key, &market.modeData, i + 1, area.area, args.attr->GetDecimalPt(), maximum,
                          minimum, ticks);
    obj.DrawIndicatorArea(area);
  }
  obj.DrawTimeAxis(&dc, CRect(0, kDrawBenchHeight - 30, right, kDrawBenchHeight), 2, first, last, obj.GetColor(21),
                   &font);
}

// The off-screen picture a frame is drawn into, with the chart's font.
struct DrawBenchCanvas {
  DrawBenchCanvas() {
    bitmap.CreateCompatibleBitmap(nullptr, kDrawBenchWidth, kDrawBenchHeight);
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&bitmap);
    font.CreatePointFont(90, "DejaVu Sans");
  }
  CBitmap bitmap;
  CDC dc;
  CFont font;
};

template <typename Frame>
void RunDrawBench(benchmark::State& state, Frame frame, const char* target) {
  KChartBenchMarket market;
  if (!market.Start(kDrawBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  {
    CTAObj obj;
    market.Attach(obj);
    SetKChartBenchSettings(market.modeData, {5, 20});
    const BarWindowNumbers numbers{kDrawBenchShown, kDrawBenchShown, kDrawBenchLead, 0, 0};
    DrawBenchCanvas canvas;
    CDC& dc = canvas.dc;
    CFont& font = canvas.font;
    const int first = kDrawBenchLead, last = first + kDrawBenchShown - 1;
    if (obj.LoadHistory(&market.colors, &market.key, kDrawBenchAllBars, TRUE) != 1 ||
        !obj.PrepareWindow(&market.key, numbers, 0, TRUE) || obj.BuildIndicators(&market.key) != 1 ||
        !obj.CalcMainChartTA(&market.key, first, last) || !obj.CalcSubChartTA(&market.key, first, last)) {
      state.SkipWithError("the chart did not open");
    } else {
      const CRect all(0, 0, kDrawBenchWidth, kDrawBenchHeight);
      DrawBenchFrame(obj, market, dc, font, all);  // the ranges and the latest-bars rectangle of the first frame
      for (auto _ : state) frame(obj, market, dc, font, all);
      state.SetLabel(target);
    }
  }
  market.Stop();
}

void BM_KChartDrawFirstFrame(benchmark::State& state) {
  RunDrawBench(
      state,
      [](CTAObj& obj, KChartBenchMarket& market, CDC& dc, CFont& font, const CRect& all) {
        dc.FillSolidRect(all, obj.GetColor(0));
        DrawBenchFrame(obj, market, dc, font, all);
      },
      "200 bars, MA 5, MA 20, volume, MACD, KD; with the load and the full run: under 100 ms");
}
BENCHMARK(BM_KChartDrawFirstFrame)->Unit(benchmark::kMillisecond);

void BM_KChartDrawLatestBars(benchmark::State& state) {
  RunDrawBench(
      state,
      [](CTAObj& obj, KChartBenchMarket& market, CDC& dc, CFont& font, const CRect& all) {
        CRect strip = obj.GetLatestBarRect();
        strip.top = all.top;
        strip.bottom = all.bottom;
        dc.FillSolidRect(strip, obj.GetColor(0));
        DrawBenchFrame(obj, market, dc, font, strip);
      },
      "the newest bars' strip; with the incremental run: under 16 ms");
}
BENCHMARK(BM_KChartDrawLatestBars)->Unit(benchmark::kMillisecond);

// The whole first frame as a chart window opens it: ten years of day bars loaded into the window, the five
// indicators built and calculated in full, the frame drawn off screen.
void BM_KChartOpenAndDrawFirstFrame(benchmark::State& state) {
  KChartBenchMarket market;
  if (!market.Start(kDrawBenchYears)) {
    state.SkipWithError("the simulated market did not start");
    return;
  }
  SetKChartBenchSettings(market.modeData, {5, 20});
  DrawBenchCanvas canvas;
  CDC& dc = canvas.dc;
  CFont& font = canvas.font;
  const CRect all(0, 0, kDrawBenchWidth, kDrawBenchHeight);
  const BarWindowNumbers numbers{kDrawBenchShown, kDrawBenchShown, kDrawBenchLead, 0, 0};
  const int first = kDrawBenchLead, last = first + kDrawBenchShown - 1;
  for (auto _ : state) {
    CTAObj obj;
    market.Attach(obj);
    if (obj.LoadHistory(&market.colors, &market.key, kDrawBenchAllBars, TRUE) != 1 ||
        !obj.PrepareWindow(&market.key, numbers, 0, TRUE) || obj.BuildIndicators(&market.key) != 1 ||
        !obj.CalcMainChartTA(&market.key, first, last) || !obj.CalcSubChartTA(&market.key, first, last)) {
      state.SkipWithError("the chart did not open");
      break;
    }
    dc.FillSolidRect(all, obj.GetColor(0));
    DrawBenchFrame(obj, market, dc, font, all);
  }
  state.SetLabel("load, build, full run and first frame: under 100 ms");
  market.Stop();
}
BENCHMARK(BM_KChartOpenAndDrawFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
