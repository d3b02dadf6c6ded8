#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "util/ThreadPool.h"

namespace {

// Holds every task it is given until released, so a test can fill the pool's workers and slots exactly.
class Gate {
 public:
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  void WaitForWaiting(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    ASSERT_TRUE(changed_.wait_for(lock, std::chrono::seconds(10), [&] { return waiting_ >= n; }));
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int waiting_ = 0;
  bool open_ = false;
};

TEST(ThreadPoolTest, RunsEveryTaskItAccepted) {
  CThreadPool pool;
  ASSERT_TRUE(pool.Start(1, 4, 1000));
  std::atomic<int> done{0};
  for (int i = 0; i < 500; ++i) ASSERT_TRUE(pool.Submit([&] { ++done; }));
  for (int i = 0; i < 1000 && done < 500; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_EQ(done.load(), 500);
  EXPECT_LE(pool.GetThreadCount(), 4);
}

TEST(ThreadPoolTest, GrowsToItsMaximumAndRefusesPastItsSlots) {
  CThreadPool pool;
  ASSERT_TRUE(pool.Start(1, 3, 2));
  Gate gate;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(pool.Submit([&] { gate.Wait(); }));
    gate.WaitForWaiting(i + 1);  // taken by a worker: the queue is empty again
  }
  // Three workers busy: the pool grew from one to its maximum.
  EXPECT_EQ(pool.GetThreadCount(), 3);
  EXPECT_TRUE(pool.Submit([] {}));
  EXPECT_TRUE(pool.Submit([] {}));
  EXPECT_FALSE(pool.Submit([] {}));  // both slots taken
  EXPECT_EQ(pool.GetThreadCount(), 3);
  gate.Open();
}

TEST(ThreadPoolTest, RefusesBadSizesAndWorkAfterStop) {
  CThreadPool bad;
  EXPECT_FALSE(bad.Start(2, 1, 10));
  EXPECT_FALSE(bad.Start(1, 0, 10));
  EXPECT_FALSE(bad.Start(1, 2, 0));
  CThreadPool pool;
  ASSERT_TRUE(pool.Start(1, 2, 4));
  pool.Stop();
  EXPECT_FALSE(pool.Submit([] {}));
}

TEST(ThreadPoolTest, TheProgramPoolStartsOnceAndStops) {
  ASSERT_TRUE(CThreadPool::Init(1, 24, 1024));
  CThreadPool* first = CThreadPool::Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(CThreadPool::Init(1, 24, 1024));
  EXPECT_EQ(CThreadPool::Get(), first);
  CThreadPool::Term();
  EXPECT_EQ(CThreadPool::Get(), nullptr);
}

}  // namespace
