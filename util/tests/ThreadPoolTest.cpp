#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "util/ThreadPool.h"

namespace {

constexpr auto kGenerous = std::chrono::seconds(30);

// Holds the jobs that wait on it until opened; a test knows when a worker is inside one.
class Gate {
 public:
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex_);
    ++waiting_;
    changed_.notify_all();
    changed_.wait(lock, [this] { return open_; });
  }
  bool WaitForWaiting(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kGenerous, [&] { return waiting_ >= n; });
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

// Opens a gate when the test body ends, early or not, before the pool that runs the gated job shuts down
// (declare it after the pool; the gate and anything its job touches before the pool).
class OpenAtEnd {
 public:
  explicit OpenAtEnd(Gate& gate) : gate_(gate) {}
  ~OpenAtEnd() { gate_.Open(); }

 private:
  Gate& gate_;
};

// The jobs' record of what ran, in order.
class Journal {
 public:
  void Add(int value) {
    std::lock_guard<std::mutex> lock(mutex_);
    values_.push_back(value);
    changed_.notify_all();
  }
  bool WaitForCount(size_t n) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kGenerous, [&] { return values_.size() >= n; });
  }
  std::vector<int> Values() {
    std::lock_guard<std::mutex> lock(mutex_);
    return values_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> values_;
};

void RecordValue(int32_t value, void* journal) { static_cast<Journal*>(journal)->Add(value); }

// A state that only other threads change (workers retiring), waited for within a generous bound.
bool WaitUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kGenerous;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

TEST(ThreadPoolTest, OneWorkerRunsJobsInQueueOrderAndGrowsItsSlotsPastTheLast) {
  struct Row {
    int slots;
    int pending;  // jobs queued while the first one holds the worker
    int expectedSlots;
  };
  const Row rows[] = {
      {1024, 1, 1024},     // two jobs back to back
      {1024, 1023, 1024},  // every slot taken, none grown
      {1024, 1024, 1088},  // the 1025th job grows the slots by 64
      {2, 3, 66},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.slots << " slots, " << row.pending << " pending");
    Gate gate;
    Journal journal;
    CThreadPool pool;
    OpenAtEnd opener(gate);
    ASSERT_TRUE(pool.Start(1, 24, row.slots));
    ASSERT_TRUE(pool.Submit([&] {
      gate.Wait();
      journal.Add(0);
    }));
    ASSERT_TRUE(gate.WaitForWaiting(1));
    for (int i = 1; i <= row.pending; ++i) {
      PoolTask task;
      task.value = i;
      task.callback = RecordValue;
      task.argument = &journal;
      ASSERT_TRUE(pool.AddTask(&task)) << i;
    }
    EXPECT_EQ(pool.GetSlotCount(), row.expectedSlots);
    EXPECT_EQ(pool.GetTakenSlotCount(), row.pending + 1);
    gate.Open();
    ASSERT_TRUE(journal.WaitForCount(static_cast<size_t>(row.pending) + 1));
    std::vector<int> expected(static_cast<size_t>(row.pending) + 1);
    for (size_t i = 0; i < expected.size(); ++i) expected[i] = static_cast<int>(i);
    EXPECT_EQ(journal.Values(), expected);
  }
}

TEST(ThreadPoolTest, AJobWithoutCallbackFreesItsSlotWithoutACall) {
  Gate gate;
  std::atomic<int> takenAtLast{-1};
  Journal journal;
  CThreadPool pool;
  OpenAtEnd opener(gate);
  ASSERT_TRUE(pool.Start(1, 24, 1024));
  ASSERT_TRUE(pool.Submit([&] { gate.Wait(); }));
  ASSERT_TRUE(gate.WaitForWaiting(1));
  PoolTask empty;
  empty.value = 7;
  ASSERT_TRUE(pool.AddTask(&empty));
  // Runs after the empty job: by then both slots before it are free again, and its own is the one taken.
  ASSERT_TRUE(pool.Submit([&] {
    takenAtLast = pool.GetTakenSlotCount();
    journal.Add(1);
  }));
  EXPECT_EQ(pool.GetTakenSlotCount(), 3);
  gate.Open();
  ASSERT_TRUE(journal.WaitForCount(1));
  EXPECT_EQ(takenAtLast.load(), 1);
}

TEST(ThreadPoolTest, RunsExactlyTheWorkersAskedForAndRefusesImpossibleCounts) {
  struct Row {
    int workers;
    int tableSize;
    BOOL accepted;
  };
  const Row rows[] = {
      {0, 24, FALSE}, {25, 24, FALSE}, {-1, 24, FALSE}, {24, 24, TRUE}, {3, 24, TRUE}, {1, 1, TRUE},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.workers << " of " << row.tableSize);
    CThreadPool pool;
    EXPECT_EQ(pool.Start(row.workers, row.tableSize, 16), row.accepted);
    EXPECT_EQ(pool.GetThreadCount(), row.accepted ? row.workers : -1);
  }
  // A refused call leaves a running pool as it was; no job is taken before the pool starts.
  CThreadPool pool;
  PoolTask task;
  EXPECT_FALSE(pool.AddTask(&task));
  EXPECT_FALSE(pool.Submit([] {}));
  ASSERT_TRUE(pool.Start(2, 4, 16));
  EXPECT_FALSE(pool.Start(5, 4, 16));
  EXPECT_FALSE(pool.AddTask(nullptr));
  EXPECT_EQ(pool.GetThreadCount(), 2);
}

TEST(ThreadPoolTest, BusyWorkersDoNotAddWorkersAndSurplusWorkersRetire) {
  Gate gate;
  Journal journal;
  CThreadPool pool;
  OpenAtEnd opener(gate);
  ASSERT_TRUE(pool.Start(3, 24, 16));
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(pool.Submit([&] { gate.Wait(); }));
  ASSERT_TRUE(gate.WaitForWaiting(3));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(pool.Submit([&journal, i] { journal.Add(i); }));
  EXPECT_EQ(pool.GetThreadCount(), 3);
  EXPECT_EQ(pool.GetQueuedCount(), 5);
  gate.Open();
  ASSERT_TRUE(journal.WaitForCount(5));

  ASSERT_TRUE(pool.Start(1, 24, 16));
  EXPECT_TRUE(WaitUntil([&] { return pool.GetThreadCount() == 1; }));
  ASSERT_TRUE(pool.Start(2, 24, 16));
  EXPECT_EQ(pool.GetThreadCount(), 2);
  for (int i = 5; i < 8; ++i) ASSERT_TRUE(pool.Submit([&journal, i] { journal.Add(i); }));
  EXPECT_TRUE(journal.WaitForCount(8));
}

TEST(ThreadPoolTest, ShutDownRunsNoQueuedJobAndEndsEveryWorker) {
  Gate gate;
  std::atomic<int> ran{0};
  auto pool = std::make_unique<CThreadPool>();
  OpenAtEnd opener(gate);
  ASSERT_TRUE(pool->Start(1, 24, 16));
  ASSERT_TRUE(pool->Submit([&] { gate.Wait(); }));
  ASSERT_TRUE(gate.WaitForWaiting(1));
  for (int i = 0; i < 4; ++i) ASSERT_TRUE(pool->Submit([&] { ++ran; }));
  std::thread stopper([&] { pool->Stop(); });
  // The queue is dropped before the worker is asked to end; only then does the running job finish.
  EXPECT_TRUE(WaitUntil([&] { return pool->GetQueuedCount() == 0; }));
  gate.Open();
  stopper.join();
  EXPECT_EQ(ran.load(), 0);
  EXPECT_EQ(pool->GetThreadCount(), -1);
  EXPECT_FALSE(pool->Submit([&] { ++ran; }));
  pool.reset();
  EXPECT_EQ(ran.load(), 0);
}

TEST(ThreadPoolTest, TheProgramPoolFollowsItsLatestInitUntilTerm) {
  ASSERT_TRUE(CThreadPool::Init(1, 24, 1024));
  CThreadPool* first = CThreadPool::Get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(CThreadPool::Init(1, 24, 1024));
  EXPECT_EQ(CThreadPool::Get(), first);
  EXPECT_FALSE(CThreadPool::Init(0, 24, 1024));
  ASSERT_TRUE(CThreadPool::Init(2, 24, 1024));
  EXPECT_EQ(first->GetThreadCount(), 2);
  CThreadPool::Term();
  EXPECT_EQ(CThreadPool::Get(), nullptr);
  EXPECT_FALSE(CThreadPool::Init(0, 24, 1024));
  EXPECT_EQ(CThreadPool::Get(), nullptr);
}

}  // namespace
