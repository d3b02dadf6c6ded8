// The bottom news bar's hot path: one headline's notification (type 18) through the bar, its list extended and
// trimmed to ten and the rows painted at once, in a bar of ten rows 1,000 pixels wide over the market's news
// store; then a headline older than all ten, which a full list leaves out without repainting; beside them, the
// anchor of one fill of a surface of the bar's size.

#include <memory>
#include <string>
#include <vector>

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
#include "testsupport/NewsKey.h"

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
  HQNewsKey arriving{};  // the newest listed headline, offered to a list that lacks it
  HQNewsKey older{};     // the store's eleventh newest, older than every listed headline
  std::vector<HQNewsKey> rest;  // the list without the arriving headline: the other nine and the older one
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
    auto it = cage->GetItems().begin();
    for (int i = 0; i < CNewsBarWnd::kMaxItems && it != cage->GetItems().end(); ++i) ++it;
    if (it == cage->GetItems().end()) return false;
    older = KeyOf(*it->second);
    arriving = KeyOf(*list->GetItemPtr(0));
    for (int i = 1; i < list->GetCount(); ++i) rest.push_back(KeyOf(*list->GetItemPtr(i)));
    rest.push_back(older);
    PumpMessagesUntil([] { return false; }, 200);
    surfaceDC.CreateCompatibleDC(nullptr);
    surface.CreateScreenBitmap(kWidth, height);
    surfaceDC.SelectObject(&surface);
    return true;
  }

  static HQNewsKey KeyOf(const CNewsItem& item) {
    return MakeNewsKey(item.ProviderCode(), item.Date(), item.NewsID());
  }

  // A full list of ten without the arriving headline, so that it goes in at the top and the older one goes.
  void ListWithoutArriving() {
    CNewsArray* list = bar.GetNewsArray();
    list->Clear();
    for (const HQNewsKey& key : rest) list->Insert(key, nullptr, {}, {}, "", "", CNewsBarWnd::kMaxItems);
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

// One new headline's notification through the bar and what it marked painted at once (as Windows paints only
// what is marked); the list is made to
// lack it again outside the timing.
void BM_NewsBarHeadlineRepaint(benchmark::State& state) {
  NewsBarBenchWorld& w = World();
  if (!w.ready) return state.SkipWithError("the news bar could not be made");
  CNewsArray* list = w.bar.GetNewsArray();
  const std::string newest = list->GetItemPtr(0)->Key;
  int arrivedOnTop = 0;
  for (auto _ : state) {
    state.PauseTiming();
    w.ListWithoutArriving();
    state.ResumeTiming();
    w.bar.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_TICK, reinterpret_cast<LPARAM>(&w.arriving));
    w.bar.RedrawWindow(nullptr, RDW_UPDATENOW);
    state.PauseTiming();
    arrivedOnTop += list->GetCount() == CNewsBarWnd::kMaxItems && list->GetItemPtr(0)->Key == newest ? 1 : 0;
    state.ResumeTiming();
  }
  state.counters["arrived on top"] = benchmark::Counter(arrivedOnTop, benchmark::Counter::kAvgIterations);
}

// A headline older than all ten: the full list leaves it out and the bar marks nothing to paint.
void BM_NewsBarOlderHeadlineLeftOut(benchmark::State& state) {
  NewsBarBenchWorld& w = World();
  if (!w.ready) return state.SkipWithError("the news bar could not be made");
  w.bar.Reload();
  for (auto _ : state) {
    w.bar.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_TICK, reinterpret_cast<LPARAM>(&w.older));
    w.bar.RedrawWindow(nullptr, RDW_UPDATENOW);
  }
  state.counters["listed"] = w.bar.GetNewsArray()->GetCount();
}

BENCHMARK(BM_NewsBarSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewsBarHeadlineRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NewsBarOlderHeadlineLeftOut)->Unit(benchmark::kMicrosecond);

}  // namespace
