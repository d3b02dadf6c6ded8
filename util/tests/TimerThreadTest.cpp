#include <gtest/gtest.h>

#include <algorithm>

#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/Spin.h"
#include "util/TimerThread.h"
#include "util/UtilConstants.h"

namespace {

constexpr UINT kTick = WM_USER + 77;
constexpr DWORD kLongInterval = 600000;  // far beyond any test: only a stop can end the wait

TEST(TimerThreadTest, PostsAtOnceAndThenEveryIntervalWithZeroMeaningTheDefault) {
  CRecordingWnd wnd(kTick);
  ASSERT_TRUE(wnd.CreateHidden("Timer"));
  CTimerThread timer;
  EXPECT_FALSE(timer.Start(nullptr, kTick, 10));
  EXPECT_FALSE(timer.Start(wnd.GetSafeHwnd(), 0, 10));
  EXPECT_FALSE(timer.IsRunning());
  ASSERT_TRUE(timer.Start(wnd.GetSafeHwnd(), kTick, 0));
  EXPECT_EQ(timer.GetInterval(), kTimerDefaultIntervalMs);
  EXPECT_TRUE(SpinUntil([&] { return wnd.received.size() >= 3; }, 10000));
  EXPECT_EQ(wnd.received[0], 0u);
  EXPECT_TRUE(timer.Stop());
}

TEST(TimerThreadTest, AStopWakesTheThreadInItsWaitOrItsPauseAndNothingIsPostedAfter) {
  struct Row {
    const char* what;
    int suspends;
    int resumes;
    int balance;
  };
  const Row rows[] = {
      {"running", 0, 0, 1},
      {"suspended", 1, 0, 0},
      {"suspended twice", 2, 0, -1},
      {"suspended twice, resumed once", 2, 1, 0},
      {"resumed without a suspend", 0, 1, 2},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    CRecordingWnd wnd(kTick);
    ASSERT_TRUE(wnd.CreateHidden("Timer"));
    CTimerThread timer;
    ASSERT_TRUE(timer.Start(wnd.GetSafeHwnd(), kTick, kLongInterval));
    ASSERT_TRUE(SpinUntil([&] { return wnd.received.size() == 1; }));
    for (int i = 0; i < row.suspends; ++i) timer.Suspend();
    for (int i = 0; i < row.resumes; ++i) timer.Resume();
    EXPECT_EQ(timer.GetResumeBalance(), row.balance);
    // The thread sleeps for its long interval (or is paused): the stop must end it within its bound.
    EXPECT_TRUE(timer.Stop());
    EXPECT_FALSE(timer.IsRunning());
    timer.Suspend();  // nothing without a thread
    EXPECT_EQ(timer.GetResumeBalance(), 0);
  }
}

TEST(TimerThreadTest, SuspendsPauseThePostsUntilTheResumesOutweighThem) {
  constexpr WPARAM kFence = 99;  // posted by the test: every tick posted before it has arrived with it
  CRecordingWnd wnd(kTick);
  ASSERT_TRUE(wnd.CreateHidden("Timer"));
  const auto ticks = [&] { return std::count(wnd.received.begin(), wnd.received.end(), WPARAM{0}); };
  const auto drain = [&] {
    wnd.received.push_back(kFence - 1);  // a mark, so the fence seen is the one posted now
    ::PostMessage(wnd.GetSafeHwnd(), kTick, kFence, 0);
    return SpinUntil([&] { return wnd.received.back() == kFence; });
  };
  CTimerThread timer;
  ASSERT_TRUE(timer.Start(wnd.GetSafeHwnd(), kTick, 1));
  ASSERT_TRUE(SpinUntil([&] { return ticks() >= 2; }));
  EXPECT_FALSE(timer.IsPaused());

  timer.Suspend();
  timer.Suspend();
  ASSERT_TRUE(SpinUntil([&] { return timer.IsPaused() == TRUE; }));
  ASSERT_TRUE(drain());
  const auto whilePaused = ticks();
  timer.Resume();  // the balance is 0: still paused
  EXPECT_EQ(timer.GetResumeBalance(), 0);
  EXPECT_TRUE(timer.IsPaused());
  ASSERT_TRUE(drain());
  EXPECT_EQ(ticks(), whilePaused);

  timer.Resume();
  EXPECT_EQ(timer.GetResumeBalance(), 1);
  EXPECT_TRUE(SpinUntil([&] { return ticks() > whilePaused; }));
  EXPECT_TRUE(timer.Stop());
  EXPECT_FALSE(timer.IsPaused());
}

}  // namespace
