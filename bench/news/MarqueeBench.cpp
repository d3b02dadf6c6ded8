// The marquee's step with 200 headlines on its strip: one tick moving the strip and the uncovered part painted at
// once (a window of 1,000 x 24), and a cycle's end trimming what scrolled out, each beside the anchor of one fill
// of the same window's surface.

#include <algorithm>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "alerts/Marquee.h"
#include "alerts/MarqueeConstants.h"
#include "bench/BenchApp.h"
#include "config/FontMgr2.h"
#include "data/MarqNewsBuffer.h"
#include "news/MarqNewsItem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "platform/ui/Wait.h"

namespace {

constexpr int kItems = 200;
constexpr int kWidth = 1000, kHeight = 24;

// A strip of 200 headline items in a measured font, loaded at its first tick.
class HeadlineStrip : public CMarquee {
 public:
  CFontRef font = std::make_shared<CFontRefObject>();

  HeadlineStrip() { font->GetFont().CreatePointFont(120, "DejaVu Sans"); }

  std::unique_ptr<CMarqueeItem> NewItem() override { return std::make_unique<CMarqNewsItem>(); }
  int paints = 0;

 protected:
  BOOL LoadItems(ItemArray& items) override {
    items.clear();
    AppendItems(items);
    return TRUE;
  }
  // What scrolled out comes back at the end, as new headlines keep coming: the strip holds 200.
  void AppendItems(ItemArray& items) override {
    CDC dc;
    while (items.size() < static_cast<size_t>(kItems)) {
      NewsItem news;
      news.Time = StrFormat("%02d%02d00", 9 + m_made / 60 % 5, m_made % 60);
      news.Headline = StrFormat("台積電 公布上月營收，年增幅優於市場預期 %d", m_made++);
      auto item = std::make_unique<CMarqNewsItem>();
      item->SetNews(news, &dc, font);
      items.push_back(std::move(item));
    }
  }
  void OnPaint(CDC& dc) override {
    ++paints;
    CMarquee::OnPaint(dc);
  }
  CFont* GetItemFont(int) override { return &font->GetFont(); }
  CFontRef GetItemFontRef(int) override { return font; }

 private:
  int m_made = 0;
};

struct MarqueeBenchWorld {
  CStockMgr stockMgr;
  TestMainFrame main;
  HeadlineStrip strip;
  CDC surfaceDC;
  CBitmap surface;
  bool ready = false;

  bool Make() {
    if (!MakeBenchApp(stockMgr, main, CRect(0, 0, kWidth + 40, 200))) return false;
    // The mouse rests away from the strip, so no hover holds it.
    SetCursorPos(5000, 5000);
    if (!strip.Create(&main, 9082)) return false;
    strip.MoveWindow(0, 0, kWidth, kHeight);
    strip.SetActive(1);
    // The first tick loads the strip; the timer thread then rests, its ticks never handled by the bench.
    strip.SendMessage(WM_MARQUEE_TICK);
    strip.Pause(1);
    strip.GetMarqueeData().SetSpeed(0);
    // The window system shows the frame once before the steps paint into it.
    PumpMessagesUntil([this] { return strip.paints > 0; }, 5000);
    surfaceDC.CreateCompatibleDC(nullptr);
    surface.CreateScreenBitmap(kWidth, kHeight);
    surfaceDC.SelectObject(&surface);
    return strip.IsLoaded() && strip.GetGroup(0).size() == static_cast<size_t>(kItems);
  }
};

MarqueeBenchWorld& World() {
  static MarqueeBenchWorld* world = [] {
    auto* made = new MarqueeBenchWorld();
    made->ready = made->Make();
    return made;
  }();
  return *world;
}

// The anchor: one fill of the strip's surface.
void BM_MarqueeSurfaceFillAnchor(benchmark::State& state) {
  MarqueeBenchWorld& w = World();
  if (!w.ready) return state.SkipWithError("the marquee could not be made");
  for (auto _ : state) w.surfaceDC.FillSolidRect(CRect(0, 0, kWidth, kHeight), RGB(0, 0, 0));
}

// One step: the tick (the timer thread's own are held back) moves the strip 4 pixels and paints what it uncovered.
void BM_MarqueeStepRepaint(benchmark::State& state) {
  MarqueeBenchWorld& w = World();
  if (!w.ready) return state.SkipWithError("the marquee could not be made");
  w.strip.Pause(0);
  const int paints = w.strip.paints;
  for (auto _ : state) w.strip.SendMessage(WM_MARQUEE_TICK);
  w.strip.Pause(1);
  state.counters["paints_per_step"] =
      static_cast<double>(w.strip.paints - paints) / static_cast<double>(std::max<int64_t>(state.iterations(), 1));
  state.counters["items"] = static_cast<double>(w.strip.GetGroup(0).size());
  state.counters["offset"] = w.strip.GetOffset();
}

// The whole visible strip drawn into another DC, as a pane printing itself does.
void BM_MarqueeDrawTo(benchmark::State& state) {
  MarqueeBenchWorld& w = World();
  if (!w.ready) return state.SkipWithError("the marquee could not be made");
  for (auto _ : state) w.strip.DrawTo(&w.surfaceDC);
}

BENCHMARK(BM_MarqueeSurfaceFillAnchor)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarqueeStepRepaint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MarqueeDrawTo)->Unit(benchmark::kMicrosecond);

}  // namespace
