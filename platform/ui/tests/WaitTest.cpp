// The main thread's wait for another thread: it handles messages sent from other threads (and a worker's
// message box), but holds back posted messages, timers and quit requests until it ends.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

#include <QElapsedTimer>

#include "platform/core/Event.h"
#include "platform/ui/DC.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

TEST(WaitTest, HandlesCrossThreadSendsButHoldsBackPostedMessagesAndTimers) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Waiter"));
  const HWND h = wnd.GetSafeHwnd();
  bool inWait = false;
  int ticksInWait = 0;
  size_t seenBeforeSend = 99;
  wnd.onMessage = [&](UINT msg, WPARAM, LPARAM) {
    if (msg == WM_TIMER && inWait) ++ticksInWait;
    if (msg == WM_USER + 50) seenBeforeSend = wnd.Log().size() - 1;
  };
  for (UINT i = 1; i <= 3; ++i) ASSERT_TRUE(PostMessage(h, WM_USER + i, i, 0));
  ASSERT_TRUE(wnd.SetTimer(77, 1));
  CEvent initDone;
  LRESULT answer = 0;
  std::thread service([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    PostMessage(h, WM_USER + 4, 4, 0);  // posted during the wait: after the three above
    answer = SendMessage(h, WM_USER + 50, 10, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(40));  // timers would tick meanwhile
    initDone.SetEvent();
  });
  inWait = true;
  const DWORD r = WaitHandlingSends(initDone, 5000);
  inWait = false;
  service.join();
  wnd.KillTimer(77);
  EXPECT_EQ(r, WAIT_OBJECT_0);
  EXPECT_EQ(answer, 31);
  EXPECT_EQ(seenBeforeSend, 0u);  // nothing posted and no timer ran before the sent message
  EXPECT_EQ(ticksInWait, 0);
  // The held-back posted messages come with the loop after the wait, in order.
  auto posted = [&] {
    std::vector<UINT> out;
    for (UINT m : wnd.Messages()) {
      if (m >= WM_USER + 1 && m <= WM_USER + 4) out.push_back(m);
    }
    return out;
  };
  EXPECT_TRUE(posted().empty());
  ASSERT_TRUE(SpinUntil([&] { return posted().size() == 4; }));
  EXPECT_EQ(posted(), (std::vector<UINT>{WM_USER + 1, WM_USER + 2, WM_USER + 3, WM_USER + 4}));
  // The auto-reset event was taken by the wait.
  EXPECT_EQ(initDone.Wait(0), WAIT_TIMEOUT);
}

TEST(WaitTest, TimesOutAndReleasesPayloadsOfWindowsDestroyedDuringTheWait) {
  auto wnd = std::make_unique<RecordingWnd>();
  ASSERT_TRUE(wnd->CreateHidden("WaitGone"));
  const HWND h = wnd->GetSafeHwnd();
  int freed = 0;
  ASSERT_TRUE(PostMessage(h, WM_USER + 1, 0, 0, [&] { ++freed; }));
  bool destroyedInWait = false;
  QElapsedTimer timer;
  timer.start();
  // The condition destroys the window midway (as a sent message's handler might).
  const BOOL done = WaitHandlingSends(
      [&] {
        if (timer.elapsed() > 30 && !destroyedInWait) {
          wnd->DestroyWindow();
          destroyedInWait = true;
        }
        return false;
      },
      80);
  EXPECT_FALSE(done);
  EXPECT_GE(timer.elapsed(), 80);
  EXPECT_TRUE(destroyedInWait);
  EXPECT_EQ(freed, 1);
  EXPECT_TRUE(wnd->Log().empty());
}

TEST(WaitTest, AWorkersMessageBoxIsAnsweredOnTheMainThreadDuringTheWait) {
  std::thread::id responderThread;
  ModalResponder previous = SetModalResponder([&](const ModalRequest& req) {
    responderThread = std::this_thread::get_id();
    return req.type & MB_YESNO ? IDYES : IDOK;
  });
  CEvent done;
  int button = 0;
  std::thread worker([&] {
    button = MessageBoxA(nullptr, "start failed", "title", MB_YESNO | MB_ICONHAND | MB_SYSTEMMODAL);
    done.SetEvent();
  });
  EXPECT_EQ(WaitHandlingSends(done, 5000), WAIT_OBJECT_0);
  worker.join();
  SetModalResponder(previous);
  EXPECT_EQ(button, IDYES);
  EXPECT_EQ(responderThread, std::this_thread::get_id());
}

// A start splash painted while the main thread waits for the service thread.
class SplashWnd : public CWnd {
 public:
  std::atomic<int> paints{0};

 protected:
  void OnPaint(CDC& dc) override {
    CRect rc;
    GetClientRect(&rc);
    dc.FillSolidRect(rc, RGB(255, 0, 255));
    ++paints;
  }
};

TEST(WaitTest, PaintsWindowsWhileWaiting) {
  SplashWnd splash;
  ASSERT_TRUE(splash.CreateEx(WS_EX_TOPMOST, "Splash", "", WS_POPUP, CRect(0, 0, 236, 39), nullptr, 0));
  splash.ShowWindow(SW_SHOW);
  EXPECT_TRUE(WaitHandlingSends([&] { return splash.paints.load() > 0; }, 3000));
  const int first = splash.paints.load();
  splash.Invalidate();
  EXPECT_TRUE(WaitHandlingSends([&] { return splash.paints.load() > first; }, 3000));
}

// The message loop's wait for a condition sleeps while nothing comes instead of asking in a loop (which kept a
// core busy and took it from the threads waited on), and still runs a message posted from another thread at once.
TEST(WaitTest, PumpingUntilAConditionIdlesWhileNothingComesAndRunsAPostedMessageAtOnce) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Pump"));
  const HWND h = wnd.GetSafeHwnd();
  std::atomic<bool> seen{false};
  std::chrono::steady_clock::time_point seenAt;
  wnd.onMessage = [&](UINT msg, WPARAM, LPARAM) {
    if (msg != WM_USER + 7) return;
    seenAt = std::chrono::steady_clock::now();
    seen = true;
  };
  const auto threadCpu = [] {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return std::chrono::seconds(t.tv_sec) + std::chrono::nanoseconds(t.tv_nsec);
  };
  std::chrono::steady_clock::time_point postedAt;
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    postedAt = std::chrono::steady_clock::now();
    PostMessage(h, WM_USER + 7, 0, 0);
  });
  const auto cpuBefore = threadCpu();
  const auto wallBefore = std::chrono::steady_clock::now();
  const BOOL done = PumpMessagesUntil([&] { return seen.load(); }, 5000);
  const auto wall = std::chrono::steady_clock::now() - wallBefore;
  const auto cpu = threadCpu() - cpuBefore;
  poster.join();
  ASSERT_TRUE(done);
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(seenAt - postedAt).count(), 100)
      << "the posted message waited for the loop";
  EXPECT_LT(cpu * 4, wall) << "the wait kept its thread busy: "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(cpu).count() << " ms of "
                           << std::chrono::duration_cast<std::chrono::milliseconds>(wall).count() << " ms";
}

}  // namespace
