#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "util/ReadWriteLock.h"

namespace {

constexpr auto kRwlBound = std::chrono::seconds(30);

// Waits (bounded, so a fault fails instead of hanging) until the condition holds.
template <class Pred>
bool RwlEventually(Pred pred) {
  const auto end = std::chrono::steady_clock::now() + kRwlBound;
  while (!pred()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

// A thread that waits for ever cannot be joined: when the condition never comes, the process ends with the
// reason instead of hanging the run.
template <class Pred>
void RwlRequireOrEnd(Pred pred, const char* what) {
  if (RwlEventually(pred)) return;
  std::fprintf(stderr, "ReadWriteLockTest: %s within %d s\n", what, static_cast<int>(kRwlBound.count()));
  std::_Exit(1);
}

// The order in which the threads got in.
class RwlJournal {
 public:
  void Add(const std::string& who) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_ += who;
  }
  std::string Entries() {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_;
  }

 private:
  std::mutex mutex_;
  std::string entries_;
};

}  // namespace

// A writer gets in at once when no reader is counted; otherwise it waits, marked as waiting, until the last
// counted reader leaves, and not a moment before.
TEST(ReadWriteLockTest, WriterWaitsForExactlyTheCountedReaders) {
  const struct {
    int readers;
  } rows[] = {{0}, {1}, {2}, {5}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.readers);
    CReadWriteLock lock;
    for (int i = 0; i < row.readers; ++i) lock.ReadLock();
    EXPECT_EQ(row.readers, lock.ReaderCount());
    std::atomic<bool> inside{false};
    std::thread writer([&] {
      lock.Lock();
      inside = true;
      lock.Unlock();
    });
    if (row.readers > 0) {
      ASSERT_TRUE(RwlEventually([&] { return lock.IsWriterWaiting(); }));
      for (int i = 1; i < row.readers; ++i) lock.ReadUnlock();
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      EXPECT_FALSE(inside) << "the writer got in while a reader was still counted";
      EXPECT_EQ(1, lock.ReaderCount());
      lock.ReadUnlock();
    }
    RwlRequireOrEnd([&] { return inside.load(); }, "the writer did not get in after the last reader left");
    writer.join();
    EXPECT_EQ(0, lock.ReaderCount());
    EXPECT_FALSE(lock.IsWriterWaiting());
  }
}

// The holder of the exclusive side may take the shared side too (critical sections are re-entered by their
// owner), and readers left do not count against a later writer.
TEST(ReadWriteLockTest, WriterMayReadWhatItHolds) {
  CReadWriteLock lock;
  lock.Lock();
  lock.ReadLock();
  EXPECT_EQ(1, lock.ReaderCount());
  lock.ReadUnlock();
  lock.Unlock();
  std::thread other([&] {
    CReadWriteLock::Exclusive exclusive(lock);
    EXPECT_EQ(0, lock.ReaderCount());
  });
  other.join();
  EXPECT_FALSE(lock.IsWriterWaiting());
}

// Writer preference: a reader that comes while a writer waits is held back until that writer is done, although
// the lock is only read-held when it arrives.
TEST(ReadWriteLockTest, WaitingWriterIsServedBeforeNewReaders) {
  CReadWriteLock lock;
  RwlJournal journal;
  lock.ReadLock();
  std::thread writer([&] {
    CReadWriteLock::Exclusive exclusive(lock);
    journal.Add("W");
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    journal.Add("w");
  });
  ASSERT_TRUE(RwlEventually([&] { return lock.IsWriterWaiting(); }));
  std::thread reader([&] {
    CReadWriteLock::Shared shared(lock);
    journal.Add("R");
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_EQ("", journal.Entries());
  EXPECT_EQ(1, lock.ReaderCount()) << "a new reader was counted while a writer waited";
  lock.ReadUnlock();
  writer.join();
  reader.join();
  EXPECT_EQ("WwR", journal.Entries());
}

// Readers and writers hammer the lock: readers never see a writer's half-done change, and no wake-up is lost
// (a lost one leaves a writer waiting for ever; the test then ends the process rather than hang the run).
TEST(ReadWriteLockTest, ManyReadersAndWritersNeitherTearNorStall) {
  constexpr int kReaders = 4;
  constexpr int kWriters = 2;
  constexpr int kRounds = 3000;
  CReadWriteLock lock;
  long first = 0;
  long second = 0;
  std::atomic<int> torn{0};
  std::atomic<int> writersInside{0};
  std::atomic<int> sawWriterInside{0};
  std::mutex doneMutex;
  std::condition_variable doneCv;
  int done = 0;
  auto finished = [&] {
    std::lock_guard<std::mutex> guard(doneMutex);
    ++done;
    doneCv.notify_all();
  };
  std::vector<std::thread> threads;
  for (int r = 0; r < kReaders; ++r) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        CReadWriteLock::Shared shared(lock);
        if (writersInside.load() != 0) ++sawWriterInside;
        if (first != second) ++torn;
      }
      finished();
    });
  }
  for (int w = 0; w < kWriters; ++w) {
    threads.emplace_back([&] {
      for (int i = 0; i < kRounds; ++i) {
        CReadWriteLock::Exclusive exclusive(lock);
        if (++writersInside != 1) ++sawWriterInside;
        ++first;
        std::this_thread::yield();
        ++second;
        --writersInside;
      }
      finished();
    });
  }
  {
    std::unique_lock<std::mutex> guard(doneMutex);
    if (!doneCv.wait_for(guard, kRwlBound, [&] { return done == kReaders + kWriters; })) {
      std::fprintf(stderr, "ReadWriteLockTest: a thread still waits after %d s: a wake-up was lost\n",
                   static_cast<int>(kRwlBound.count()));
      std::_Exit(1);
    }
  }
  for (auto& thread : threads) thread.join();
  EXPECT_EQ(0, torn.load());
  EXPECT_EQ(0, sawWriterInside.load());
  EXPECT_EQ(kWriters * kRounds, first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(0, lock.ReaderCount());
}
