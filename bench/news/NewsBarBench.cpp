// The bottom news bar's hot path: one headline's notification (type 18) through the bar, its list extended and
// trimmed to ten and the rows painted at once, in a bar of ten rows 1,000 pixels wide over the market's news
// store; beside it, the anchor of one fill of a surface of the bar's size.

#include <cstring>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "bench/BenchApp.h"
#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsItem.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "news/NewsBarGrid.h"
#include "news/NewsBarTitleWnd.h"
#include "news/NewsBarWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Wait.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kRows = 10;
constexpr UINT kBarId = 9230;

struct NewsBarBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  CNewsBarWnd bar;
  CDC surfaceDC;
  CBitmap surface;
  HQNewsKey arriving{};
  int height = 0;
  bool ready = false;

  bool Make() {
    HQTestReset(3);
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kWidth + 40, 400))) return false;
    stockMgr.StartNews();
    SetCursorPos(5000, 5000);
    if (!bar.Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(), &main, kBarId))
      return false;
    CNewsBarModeData& settings = bar.GetModeData();
    settings.SetTextFontFace("DejaVu Sans");
    settings.SetFontSize(12);
    settings.SetRows(kRows);
    settings.Validate();
    bar.Reload();
    bar.ApplyFont();
    height = bar.GetHeightForRows(0);
    bar.MoveWindow(0, 0, kWidth, height);
    CNewsArray* list = bar.GetNewsArray();
    CNewsCage* cage = stockMgr.GetNewsCage();
    if (list == nullptr || list->GetCount() != CNewsBarWnd::kMaxItems || cage == nullptr) return false;
    // The headline that arrives: the store's eleventh newest, which a full list takes in at its place and trims.
    auto it = cage->GetItems().begin();
    for (int i = 0; i < CNewsBarWnd::kMaxItems && it != cage->GetItems().end(); ++i) ++it;
    if (it == cage->GetItems().end()) return false;
    const HQNewsHeadline& record = it->second->Record;
    std::memcpy(arriving.provider, record.provider, sizeof arriving.provider);
    std::memcpy(arriving.date, record.date, sizeof arriving.date);
    arriving.first = record.newsId;
    arriving.count = 1;
    PumpMessagesUntil([] { return false; }, 200);
    surfaceDC.CreateCompatibleDC(nullptr);
    surface.CreateScreenBitmap(kWidth, height);
    surfaceDC.SelectObject(&surface);
    return true;
  }
};

NewsBarBenchWorld& World() {
  static NewsBarBenchWorld* world = [] {
    auto* made = new NewsBarBenchWorld();
    made->ready = made->Make();
    return made;
  }();
  return *world;
}

// The anchor: one fill of a surface of the bar's size.
void BM_NewsBarSurfaceFillAnchor(benchmark::State& state) {
  NewsBarBenchWorld& w = World();
  if (!w.ready) return state.SkipWithError("the news bar could not be made");
  for (auto _ : state) w.surfaceDC.FillSolidRect(CRect(0, 0, kWidth, w.height), RGB(0, 0, 0));
}

// One headline's notification through the bar and the rows it changed painted at once.
void BM_NewsBarHeadlineRepaint(benchmark::State& state) {
  NewsBarBenchWorld& w = World();
  if (!w.ready) return state.SkipWithError("the news bar could not be made");
  CNewsBarGrid* grid = w.bar.GetTitleWnd()->GetGrid();
  for (auto _ : state) {
    w.bar.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_TICK, reinterpret_cast<LPARAM>(&w.arriving));
    grid->UpdateWindow();
  }
  state.counters["listed"] = w.bar.GetNewsArray()->GetCount();
}

BENCHMARK(BM_NewsBarSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewsBarHeadlineRepaint)->Unit(benchmark::kMicrosecond);

}  // namespace
