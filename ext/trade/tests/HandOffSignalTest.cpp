// The wake-up of the trade channel's workers: a raise before, during and after the waiter's look is taken
// once; no raise times out; many raisers lose no wake-up and keep each one's order; a waiter left alone sleeps
// instead of spinning.

#include <gtest/gtest.h>

#include <ctime>

#include <atomic>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "ext/trade/HandOffSignal.h"

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

double ThreadCpuMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

constexpr int kNever = 1 << 30;

struct RaiseCase {
  const char* name;
  int raiseAfterUs;  // negative: raised before the wait; kNever: not at all
  int spinUs;
  int timeoutMs;
  bool raised;
};

TEST(HandOffSignalTest, ARaiseIsTakenOnceWhereverItFindsTheWaiter) {
  const RaiseCase cases[] = {
      {"before the wait", -1, 100, 1000, true},
      {"while the waiter looks", 20, 5000, 5000, true},
      {"after the waiter fell asleep", 30000, 0, 5000, true},
      {"after a short look", 30000, 50, 5000, true},
      {"never", kNever, 50, 60, false},
      {"never, without a look", kNever, 0, 60, false},
  };
  for (const RaiseCase& c : cases) {
    SCOPED_TRACE(c.name);
    CHandOffSignal signal;
    if (c.raiseAfterUs < 0) signal.Raise();
    std::thread raiser;
    if (c.raiseAfterUs >= 0 && c.raiseAfterUs != kNever) {
      raiser = std::thread([&signal, &c] {
        std::this_thread::sleep_for(microseconds(c.raiseAfterUs));
        signal.Raise();
      });
    }
    const auto start = Clock::now();
    EXPECT_EQ(signal.Wait(microseconds(c.spinUs), milliseconds(c.timeoutMs)), c.raised);
    const auto waited = std::chrono::duration_cast<milliseconds>(Clock::now() - start);
    if (raiser.joinable()) raiser.join();
    if (c.raised) {
      EXPECT_LT(waited.count(), c.timeoutMs);
    } else {
      EXPECT_GE(waited.count(), c.timeoutMs);
    }
    // The raise was taken: the next wait finds nothing.
    EXPECT_FALSE(signal.Wait(microseconds(0), milliseconds(1)));
  }
}

TEST(HandOffSignalTest, ARaiseWhileRaisedIsOneRaise) {
  CHandOffSignal signal;
  signal.Raise();
  signal.Raise();
  EXPECT_TRUE(signal.Wait(microseconds(0), milliseconds(10)));
  EXPECT_FALSE(signal.Wait(microseconds(0), milliseconds(10)));
}

// Raisers queue numbered items for one waiter and raise it; the waiter drains the queue on each wake. A lost
// wake-up leaves items queued while the waiter sleeps out its time-out.
TEST(HandOffSignalTest, ManyRaisersLoseNoWakeUpAndKeepTheirOrder) {
  constexpr int kRaisers = 8;
  constexpr int kItems = 3000;
  const int spins[] = {0, 2, 100};
  for (int spinUs : spins) {
    SCOPED_TRACE(spinUs);
    CHandOffSignal signal;
    std::mutex mutex;
    std::deque<std::pair<int, int>> queue;
    std::vector<std::thread> raisers;
    for (int r = 0; r < kRaisers; ++r) {
      raisers.emplace_back([&, r] {
        for (int i = 0; i < kItems; ++i) {
          {
            std::lock_guard<std::mutex> lock(mutex);
            queue.emplace_back(r, i);
          }
          signal.Raise();
          // Now and then a pause long enough for the waiter to fall asleep.
          if (i % 500 == 0) std::this_thread::sleep_for(milliseconds(2));
        }
      });
    }
    std::vector<int> next(kRaisers, 0);
    int received = 0;
    int lostWakeUps = 0;
    bool ordered = true;
    while (received < kRaisers * kItems) {
      const bool raised = signal.Wait(microseconds(spinUs), milliseconds(5000));
      std::lock_guard<std::mutex> lock(mutex);
      if (!raised && !queue.empty()) ++lostWakeUps;
      if (!raised && queue.empty()) break;
      for (const auto& [raiser, item] : queue) {
        ordered = ordered && item == next[raiser];
        next[raiser] = item + 1;
        ++received;
      }
      queue.clear();
    }
    for (std::thread& raiser : raisers) raiser.join();
    EXPECT_EQ(received, kRaisers * kItems);
    EXPECT_EQ(lostWakeUps, 0);
    EXPECT_TRUE(ordered);
  }
}

// Two threads pass a number back and forth, each on its own signal, as a caller and a channel worker do with a
// request and its answer: every answer is its own request's, none is lost.
TEST(HandOffSignalTest, RequestAndAnswerHandOffsKeepEveryAnswer) {
  constexpr int kPairs = 6;
  constexpr int kRounds = 2000;
  std::vector<std::thread> threads;
  std::atomic<int> wrong{0};
  std::atomic<int> lost{0};
  for (int p = 0; p < kPairs; ++p) {
    threads.emplace_back([&, p] {
      CHandOffSignal toWorker;
      CHandOffSignal toCaller;
      std::atomic<int> request{-1};
      std::atomic<int> answer{-1};
      // Odd pairs look for a while before they sleep, even ones sleep at once.
      const microseconds spin(p % 2 == 0 ? 0 : 50);
      std::thread worker([&] {
        for (int i = 0; i < kRounds; ++i) {
          if (!toWorker.Wait(spin, milliseconds(5000))) {
            ++lost;
            return;
          }
          answer.store(request.load() * 2 + 1);
          toCaller.Raise();
        }
      });
      for (int i = 0; i < kRounds; ++i) {
        request.store(i);
        toWorker.Raise();
        if (!toCaller.Wait(spin, milliseconds(5000))) {
          ++lost;
          break;
        }
        if (answer.load() != i * 2 + 1) ++wrong;
      }
      worker.join();
    });
  }
  for (std::thread& thread : threads) thread.join();
  EXPECT_EQ(lost.load(), 0);
  EXPECT_EQ(wrong.load(), 0);
}

// A waiter with nothing to take looks for its bounded time and then sleeps: over a second it takes a few
// milliseconds of processor time at most, not the second a spin would.
TEST(HandOffSignalTest, AnIdleWaiterSleepsInsteadOfSpinning) {
  CHandOffSignal signal;
  double cpuMs = -1;
  bool raised = true;
  std::thread waiter([&] {
    const double before = ThreadCpuMs();
    raised = signal.Wait(microseconds(100), milliseconds(1000));
    cpuMs = ThreadCpuMs() - before;
  });
  waiter.join();
  EXPECT_FALSE(raised);
  EXPECT_GE(cpuMs, 0);
  EXPECT_LT(cpuMs, 20);
}

}  // namespace
