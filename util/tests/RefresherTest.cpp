#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "util/Refresher.h"
#include "util/UtilConstants.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/RecordingWnd.h"

namespace {

// A worker that does `steps` steps of 5 ms, reading the stop flag between them unless told to ignore it.
class StepWorker : public CRefresher {
 public:
  StepWorker(int steps, bool ignoreStop, DWORD stopWaitMs) : CRefresher(stopWaitMs), steps_(steps), ignoreStop_(ignoreStop) {}
  ~StepWorker() override { WaitForWorker(); }
  void Run() override {
    for (int i = 0; i < steps_; ++i) {
      if (!ignoreStop_ && IsStopping()) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++done_;
    }
    PostDone(kRefreshFinished);
  }
  int Done() const { return done_; }

 private:
  int steps_;
  bool ignoreStop_;
  std::atomic<int> done_{0};
};

TEST(Refresher, BaseRunPostsFinished) {
  CRecordingWnd wnd(WM_REFRESH_DONE);
  ASSERT_TRUE(wnd.CreateHidden("DoneWnd"));
  CRefresher refresher;
  ASSERT_TRUE(refresher.Start(&wnd));
  EXPECT_EQ(refresher.GetTarget(), wnd.GetSafeHwnd());
  ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.received.empty(); }, 5000));
  EXPECT_EQ(wnd.received, std::vector<WPARAM>{kRefreshFinished});
  // The ended worker can be started again.
  ASSERT_TRUE(PumpMessagesUntil([&] { return !refresher.IsRunning(); }, 5000));
  ASSERT_TRUE(refresher.Start(&wnd));
  ASSERT_TRUE(PumpMessagesUntil([&] { return wnd.received.size() == 2; }, 5000));
  wnd.DestroyWindow();
}

TEST(Refresher, StopOfAWorkerThatReadsTheFlag) {
  CRecordingWnd wnd(WM_REFRESH_DONE);
  ASSERT_TRUE(wnd.CreateHidden("DoneWnd"));
  StepWorker worker(100000, false, 5000);
  ASSERT_TRUE(worker.Start(&wnd));
  EXPECT_FALSE(worker.Start(&wnd));  // one worker at a time
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  auto start = std::chrono::steady_clock::now();
  worker.Stop();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
  EXPECT_FALSE(worker.IsRunning());
  EXPECT_LT(worker.Done(), 100000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.received.empty(); }, 5000));
  PumpMessagesUntil([] { return false; }, 50);
  EXPECT_EQ(wnd.received, std::vector<WPARAM>{kRefreshStopped});
  wnd.DestroyWindow();
}

TEST(Refresher, AWorkerThatIgnoresStopIsWaitedForThenLeftToEnd) {
  CRecordingWnd wnd(WM_REFRESH_DONE);
  ASSERT_TRUE(wnd.CreateHidden("DoneWnd"));
  const int steps = 60;  // about 300 ms of work
  StepWorker worker(steps, true, 50);
  ASSERT_TRUE(worker.Start(&wnd));
  auto start = std::chrono::steady_clock::now();
  worker.Stop();
  auto waited = std::chrono::steady_clock::now() - start;
  EXPECT_GE(waited, std::chrono::milliseconds(50));
  EXPECT_LT(waited, std::chrono::milliseconds(250));
  // Not killed: still running after Stop returned, and WM_REFRESH_DONE(0) is already on its way.
  EXPECT_TRUE(worker.IsRunning());
  ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.received.empty(); }, 5000));
  EXPECT_EQ(wnd.received.front(), kRefreshStopped);
  // It ends on its own and finishes its work.
  ASSERT_TRUE(PumpMessagesUntil([&] { return !worker.IsRunning(); }, 5000));
  EXPECT_EQ(worker.Done(), steps);
  // Its late end message is dropped: the target heard of the run once, as stopped.
  PumpMessagesUntil([] { return false; }, 50);
  EXPECT_EQ(wnd.received, (std::vector<WPARAM>{kRefreshStopped}));
  wnd.DestroyWindow();
}

TEST(Refresher, WithoutTargetNothingIsPosted) {
  StepWorker worker(3, false, 1000);
  ASSERT_TRUE(worker.Start(nullptr));
  EXPECT_EQ(worker.GetTarget(), nullptr);
  worker.Stop();
  EXPECT_FALSE(worker.IsRunning());
}

}  // namespace
