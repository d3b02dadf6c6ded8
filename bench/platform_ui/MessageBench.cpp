// The message paths of the window layer: a same-thread SendMessage (a direct call through the handle table)
// and PostMessage from a worker delivered on the main thread's loop (throughput of the queue).

#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <thread>

#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

namespace {

// One application for all benchmarks, on the main thread where they run.
void EnsureApp() { EnsureApplicationInstance(); }

class CountingWnd : public CWnd {
 public:
  std::atomic<std::int64_t> count{0};

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_USER + 1) {
      count.fetch_add(1, std::memory_order_relaxed);
      return static_cast<LRESULT>(wParam + 1);
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

void BM_SendMessageSameThread(benchmark::State& state) {
  EnsureApp();
  CountingWnd wnd;
  wnd.CreateHidden("BenchSend");
  const HWND h = wnd.GetSafeHwnd();
  WPARAM i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(SendMessage(h, WM_USER + 1, i++, 0));
  }
  state.SetItemsProcessed(state.iterations());
  wnd.DestroyWindow();
}
BENCHMARK(BM_SendMessageSameThread);

// A worker posts a batch; the main thread's loop delivers it. Items are delivered messages.
void BM_PostMessageCrossThread(benchmark::State& state) {
  EnsureApp();
  CountingWnd wnd;
  wnd.CreateHidden("BenchPost");
  const HWND h = wnd.GetSafeHwnd();
  const std::int64_t batch = state.range(0);
  std::int64_t delivered = 0;
  for (auto _ : state) {
    const std::int64_t target = wnd.count.load() + batch;
    std::thread worker([h, batch] {
      for (std::int64_t i = 0; i < batch; ++i) PostMessage(h, WM_USER + 1, static_cast<WPARAM>(i), 0);
    });
    PumpMessagesUntil([&] { return wnd.count.load(std::memory_order_relaxed) >= target; }, INFINITE);
    worker.join();
    delivered += batch;
  }
  state.SetItemsProcessed(delivered);
  wnd.DestroyWindow();
}
BENCHMARK(BM_PostMessageCrossThread)->Arg(1000)->Arg(10000)->UseRealTime();

}  // namespace
