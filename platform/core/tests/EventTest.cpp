#include "platform/core/Event.h"

#include <gtest/gtest.h>

#include <pthread.h>
#include <sched.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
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

struct SpinCase {
  const char* name;
  BOOL manual;
  int setAfterMs;  // -1: never set; 0: set before the wait
  int spinMs;
  DWORD timeoutMs;
  DWORD expected;
  std::uint64_t atLeastMs;  // the wait's least length
};

// A wait that spins first takes a signal that comes within the spin or after it, takes an auto-reset one for
// itself alone, and keeps to its time-out even when the spin asked is longer.
TEST(Event, ASpinningWaitTakesTheSignalWithinOrAfterItsSpinAndKeepsItsTimeout) {
  const std::vector<SpinCase> cases = {
      {"set before, auto", FALSE, 0, 5, 1000, WAIT_OBJECT_0, 0},
      {"set before, manual", TRUE, 0, 5, 1000, WAIT_OBJECT_0, 0},
      {"set within the spin", FALSE, 5, 2000, 3000, WAIT_OBJECT_0, 5},
      {"set after the spin", FALSE, 60, 1, 3000, WAIT_OBJECT_0, 60},
      {"set after the spin, manual", TRUE, 60, 1, 3000, WAIT_OBJECT_0, 60},
      {"never set, spin longer than the time-out", FALSE, -1, 2000, 40, WAIT_TIMEOUT, 40},
      {"never set, spin shorter than the time-out", FALSE, -1, 5, 60, WAIT_TIMEOUT, 60},
  };
  for (const SpinCase& c : cases) {
    CEvent event(FALSE, c.manual);
    if (c.setAfterMs == 0) event.SetEvent();
    std::thread setter([&] {
      if (c.setAfterMs <= 0) return;
      Sleep(static_cast<DWORD>(c.setAfterMs));
      event.SetEvent();
    });
    const std::uint64_t start = GetTickCount64();
    EXPECT_EQ(event.Wait(c.timeoutMs, std::chrono::milliseconds(c.spinMs)), c.expected) << c.name;
    const std::uint64_t elapsed = GetTickCount64() - start;
    setter.join();
    EXPECT_GE(elapsed + 1, c.atLeastMs) << c.name;
    EXPECT_LT(elapsed, c.atLeastMs + 1500) << c.name;
    // An auto-reset signal was taken by the wait; a manual one stays.
    if (c.expected == WAIT_OBJECT_0) {
      EXPECT_EQ(event.Wait(0), c.manual ? WAIT_OBJECT_0 : WAIT_TIMEOUT) << c.name;
    }
  }
}

// The scheduler's state letter of one of this process's threads ('R' runnable, 'S' asleep ...), or 0.
char ThreadState(pid_t tid) {
  std::ifstream stat("/proc/self/task/" + std::to_string(tid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  // The command name in parentheses may hold spaces: the state follows its closing parenthesis.
  const auto close = line.rfind(')');
  return close == std::string::npos || close + 2 >= line.size() ? 0 : line[close + 2];
}

// A thread held to one processor sleeps instead of spinning (its spin would keep the setter off that processor);
// one that may run on several spins first. Whether the waiter sleeps is read from its scheduler state, not from
// the processor time it got: on a loaded machine a spinning thread that yields gets almost none, but stays
// runnable throughout.
TEST(Event, AWaitSpinsOnlyOnAThreadWithProcessorsToSpare) {
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  ASSERT_EQ(sched_getaffinity(0, sizeof allowed, &allowed), 0);
  int first = -1;
  for (int cpu = 0; cpu < CPU_SETSIZE && first < 0; ++cpu)
    if (CPU_ISSET(cpu, &allowed)) first = cpu;
  ASSERT_GE(first, 0);
  // The spin outlasts any delay a loaded machine gives the watching thread; the event is set once it has looked.
  constexpr auto kSpin = std::chrono::seconds(20);
  constexpr DWORD kTimeoutMs = 30000;
  constexpr int kLooks = 20;
  struct Seen {
    bool held = true;
    int asleep = 0;
    int looks = 0;
  };
  auto watchWait = [&](bool oneProcessor) {
    Seen seen;
    CEvent event;
    std::atomic<pid_t> tid{0};
    DWORD result = 0;
    std::thread waiter([&] {
      if (oneProcessor) {
        cpu_set_t one;
        CPU_ZERO(&one);
        CPU_SET(first, &one);
        seen.held = pthread_setaffinity_np(pthread_self(), sizeof one, &one) == 0;
      }
      tid = static_cast<pid_t>(syscall(SYS_gettid));
      result = event.Wait(kTimeoutMs, kSpin);
    });
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (tid.load() == 0 && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
    if (tid.load() != 0) {
      // A sleeping waiter shows 'S' once it has reached its condition variable; a spinning one never does.
      for (; seen.looks < kLooks && std::chrono::steady_clock::now() < deadline; ++seen.looks) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        if (ThreadState(tid.load()) == 'S') ++seen.asleep;
      }
    }
    event.SetEvent();
    waiter.join();
    EXPECT_EQ(result, static_cast<DWORD>(WAIT_OBJECT_0)) << "the set event ends the wait";
    return seen;
  };
  const Seen held = watchWait(true);
  ASSERT_TRUE(held.held) << "the thread could not be held to one processor";
  ASSERT_EQ(held.looks, kLooks);
  // The first look may come before the waiter reached its condition variable.
  EXPECT_GE(held.asleep, kLooks - 2) << "a thread on one processor spun";
  if (CPU_COUNT(&allowed) >= 3) {
    const Seen spread = watchWait(false);
    ASSERT_EQ(spread.looks, kLooks);
    EXPECT_EQ(spread.asleep, 0) << "a thread on several processors slept";
  }
}

TEST(Event, OneSignalReleasesOneOfTwoSpinningWaitersOfAnAutoResetEvent) {
  CEvent event;
  std::atomic<int> woken{0};
  std::vector<std::thread> waiters;
  for (int i = 0; i < 2; ++i)
    waiters.emplace_back([&] {
      if (event.Wait(400, std::chrono::milliseconds(200)) == WAIT_OBJECT_0) ++woken;
    });
  Sleep(20);
  event.SetEvent();
  for (auto& w : waiters) w.join();
  EXPECT_EQ(woken.load(), 1);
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
