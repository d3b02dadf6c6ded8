// The intraday chart's seconds buckets on a day of 50,000 ticks: the full rebuild by the worker (start, fold,
// message, hand-over), the part of it the user-interface thread waits for, and one appended tick folded as a
// tick notification folds it.

#include <set>
#include <vector>

#include <benchmark/benchmark.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "frame/Monitor.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "tick/SecsBuckets.h"
#include "tick/TickConstants.h"

namespace {

constexpr int kSecsBenchTicks = 50000;
constexpr int kSecsBenchOpen = 9 * 3600;
constexpr int kSecsBenchMonitorWidth = 1920;
// 09:00-11:30 and 13:00-13:40.
const std::vector<UINT> kSecsBenchStarts = {9 * 3600, 13 * 3600};
const std::vector<UINT> kSecsBenchEnds = {11 * 3600 + 30 * 60, 13 * 3600 + 40 * 60};

QuoteFields SecsBenchTick(int time, int i) {
  QuoteFields tick;
  tick[kTickFieldTime].number = time;
  tick[kFieldLast].number = 5000 + (i * 37) % 23;
  tick[kTickFieldVolume].number = 1 + i % 9;
  tick[kFieldTotalVolume].number = (i + 1) * 5;
  return tick;
}

// The day's ticks spread evenly over both sessions.
void SecsBenchDay(CStockKey& key) {
  const int morning = kSecsBenchTicks * 9000 / 11400;
  for (int i = 0; i < kSecsBenchTicks; ++i) {
    const int time = i < morning ? kSecsBenchOpen + i * 9000 / morning
                                 : 13 * 3600 + (i - morning) * 2400 / (kSecsBenchTicks - morning);
    key.AddTick(kTickFreqTrade, SecsBenchTick(time, i));
  }
}

class SecsBenchWnd : public CWnd {
 public:
  WPARAM run = 0;
  LPARAM failed = 0;
  bool done = false;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TICKCHART_BUCKETS_DONE) {
      run = wParam;
      failed = lParam;
      done = true;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

struct SecsBenchWorld {
  SecsBenchWnd wnd;
  CStockKey key;
  std::set<int> excluded;
  SecsChartSource source;
  CSecsBuckets buckets;

  SecsBenchWorld() {
    EnsureApplicationInstance();
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, kSecsBenchMonitorWidth, 1080)}; });
    CMonitor::Init();
    wnd.CreateHidden("SecsBenchWnd");
    SecsBenchDay(key);
    source = SecsChartSource{&key, &excluded, kTickFreqTrade, wnd.GetSafeHwnd()};
  }
  ~SecsBenchWorld() {
    buckets.CancelSecsJob();
    wnd.DestroyWindow();
  }
  // A full refill as the window runs it after a reset: the worker starts.
  void StartFullFill() {
    wnd.done = false;
    buckets.InitChartDrawSecs(source, kSecsBenchStarts, kSecsBenchEnds);
    buckets.FillSecsData(source, 0, key.GetTickCurrentIndex(kTickFreqTrade));
  }
  bool WaitAndCollect() {
    PumpMessagesUntil([this] { return wnd.done; }, INFINITE);
    return buckets.OnSecsBucketsDone(source, wnd.run, wnd.failed) != FALSE;
  }
};

void BM_SecsFullRebuildByWorker(benchmark::State& state) {
  SecsBenchWorld world;
  for (auto _ : state) {
    world.StartFullFill();
    if (!world.WaitAndCollect()) state.SkipWithError("the worker's buckets were not taken over");
  }
  state.SetItemsProcessed(state.iterations() * kSecsBenchTicks);
}
BENCHMARK(BM_SecsFullRebuildByWorker)->Unit(benchmark::kMillisecond);

// What the user-interface thread spends of a full rebuild: the reset, the job with its key copy and the newest
// tick; the worker's own time is left out.
void BM_SecsFullRebuildOnMainThread(benchmark::State& state) {
  SecsBenchWorld world;
  for (auto _ : state) {
    world.StartFullFill();
    state.PauseTiming();
    world.WaitAndCollect();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SecsFullRebuildOnMainThread)->Unit(benchmark::kMillisecond);

// One new tick on a full day: the fold a tick notification runs, from the end tick of the last bucket in use.
void BM_SecsAppendedTick(benchmark::State& state) {
  SecsBenchWorld world;
  world.StartFullFill();
  world.WaitAndCollect();
  const int lastSecond = 13 * 3600 + 40 * 60 - 1;
  int i = kSecsBenchTicks;
  for (auto _ : state) {
    world.key.AddTick(kTickFreqTrade, SecsBenchTick(lastSecond, i++));
    const int last = world.buckets.GetSecsCount() - 1;
    const int from = world.buckets.GetSecsData()[static_cast<size_t>(last)].endTick;
    benchmark::DoNotOptimize(world.buckets.FillSecsData(world.source, from, i));
  }
}
BENCHMARK(BM_SecsAppendedTick)->Unit(benchmark::kMicrosecond);

}  // namespace
