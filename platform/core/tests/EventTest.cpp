#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "platform/core/Time.h"

namespace {

struct InitialCase {
  BOOL signalled;
  BOOL manual;
  DWORD firstWait;
  DWORD secondWait;
};

TEST(Event, InitialStateAndResetModes) {
  const std::vector<InitialCase> cases = {
      {FALSE, FALSE, WAIT_TIMEOUT, WAIT_TIMEOUT},
      {TRUE, FALSE, WAIT_OBJECT_0, WAIT_TIMEOUT},  // auto-reset: the first wait takes the signal
      {FALSE, TRUE, WAIT_TIMEOUT, WAIT_TIMEOUT},
      {TRUE, TRUE, WAIT_OBJECT_0, WAIT_OBJECT_0},  // manual-reset stays signalled
  };
  for (const auto& c : cases) {
    CEvent event(c.signalled, c.manual);
    EXPECT_EQ(event.Wait(0), c.firstWait) << c.signalled << c.manual;
    EXPECT_EQ(event.Wait(10), c.secondWait) << c.signalled << c.manual;
  }
}

TEST(Event, SetAndResetEvent) {
  CEvent manual(FALSE, TRUE);
  manual.SetEvent();
  EXPECT_EQ(manual.Wait(0), WAIT_OBJECT_0);
  EXPECT_EQ(WaitForSingleObject(manual, 0), WAIT_OBJECT_0);
  manual.ResetEvent();
  EXPECT_EQ(manual.Wait(0), WAIT_TIMEOUT);

  CEvent autoReset;
  autoReset.SetEvent();
  autoReset.SetEvent();  // signals do not count up
  EXPECT_EQ(autoReset.Wait(0), WAIT_OBJECT_0);
  EXPECT_EQ(autoReset.Wait(0), WAIT_TIMEOUT);
  autoReset.SetEvent();
  autoReset.ResetEvent();
  EXPECT_EQ(autoReset.Wait(0), WAIT_TIMEOUT);
}

TEST(Event, TimeoutWaitsAboutTheTimeGiven) {
  CEvent event;
  std::uint64_t start = GetTickCount64();
  EXPECT_EQ(event.Wait(50), WAIT_TIMEOUT);
  std::uint64_t elapsed = GetTickCount64() - start;
  EXPECT_GE(elapsed, 50u);
  EXPECT_LT(elapsed, 2000u);
}

TEST(Event, InfiniteWaitWakesWhenAnotherThreadSets) {
  CEvent initDone;
  CEvent termRequest;
  std::atomic<int> stage{0};
  std::thread service([&] {
    stage = 1;
    initDone.SetEvent();
    EXPECT_EQ(termRequest.Wait(INFINITE), WAIT_OBJECT_0);
    stage = 2;
  });
  EXPECT_EQ(initDone.Wait(INFINITE), WAIT_OBJECT_0);
  EXPECT_EQ(stage.load(), 1);
  termRequest.SetEvent();
  service.join();
  EXPECT_EQ(stage.load(), 2);
}

TEST(Event, AutoResetReleasesOneWaiterPerSignalManualReleasesAll) {
  for (BOOL manual : {FALSE, TRUE}) {
    CEvent event(FALSE, manual);
    std::atomic<int> woken{0};
    std::vector<std::thread> waiters;
    for (int i = 0; i < 4; ++i)
      waiters.emplace_back([&] {
        if (event.Wait(1500) == WAIT_OBJECT_0) ++woken;
      });
    Sleep(50);
    event.SetEvent();
    for (auto& w : waiters) w.join();
    EXPECT_EQ(woken.load(), manual ? 4 : 1);
  }
}

}  // namespace

// A waiter commonly owns the event and destroys it as soon as its wait returns, while the setting thread may still
// be inside SetEvent: the thread checker reports that as a race unless the destruction waits for the notification.
TEST(Event, AWaiterMayDestroyTheEventAsSoonAsItsWaitReturns) {
  for (int round = 0; round < 200; ++round) {
    std::thread setter;
    {
      CEvent event(FALSE, round % 2 == 0);
      setter = std::thread([&event] { event.SetEvent(); });
      ASSERT_EQ(event.Wait(INFINITE), WAIT_OBJECT_0) << "round " << round;
    }
    setter.join();
  }
}

// The event on the heap, freed as soon as its wait returns while its setter may still be notifying: the
// destruction waits for the notification, so it never touches freed memory (the address checker catches one
// that does, as the thread checker catches the race above).
TEST(Event, AnEventFreedRightAfterItsWaitOutlivesTheSetterUnderWay) {
  for (int round = 0; round < 500; ++round) {
    auto* event = new CEvent(FALSE, round % 2 == 0);
    std::thread setter([event] { event->SetEvent(); });
    ASSERT_EQ(event->Wait(INFINITE), WAIT_OBJECT_0) << "round " << round;
    delete event;
    setter.join();
  }
}
