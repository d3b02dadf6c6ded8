#include <stdio.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
#include <latch>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "services/MgrHqConstants.h"
#include "services/TaskQueue.h"

namespace {

// Records the order tasks ran in, and how many ran at once at most.
struct TaskLog {
  void Enter(int id) {
    const int now = ++inside;
    int seen = most.load();
    while (now > seen && !most.compare_exchange_weak(seen, now)) {
    }
    std::lock_guard<std::mutex> lock(mutex);
    order.push_back(id);
  }
  void Leave() { --inside; }
  std::vector<int> Order() {
    std::lock_guard<std::mutex> lock(mutex);
    return order;
  }
  std::mutex mutex;
  std::vector<int> order;
  std::atomic<int> inside{0};
  std::atomic<int> most{0};
};

// A task that records itself.
CTaskQueue::Task Logged(TaskLog& log, int id) {
  return [&log, id] {
    log.Enter(id);
    log.Leave();
  };
}

// Posts a task that fulfils the promise, and waits for it: every task posted before has run by then.
void Drain(CTaskQueue& queue) {
  auto done = std::make_shared<std::promise<void>>();
  std::future<void> ready = done->get_future();
  queue.Post([done] { done->set_value(); });
  ready.wait();
}

TEST(TaskQueueTest, TasksPostedBeforeTheStartRunInOrderAfterIt) {
  CTaskQueue queue(kHqWorkerName);
  TaskLog log;
  for (int i = 0; i < 50; ++i) queue.Post(Logged(log, i));
  queue.Post(CTaskQueue::Task());  // an empty task is skipped
  const CTaskQueue::Task copied = Logged(log, 50);
  queue.Post(copied);
  EXPECT_FALSE(queue.IsRunning());
  EXPECT_TRUE(log.Order().empty());
  queue.Start();
  queue.Start();
  EXPECT_TRUE(queue.IsRunning());
  Drain(queue);
  std::vector<int> expected;
  for (int i = 0; i <= 50; ++i) expected.push_back(i);
  EXPECT_EQ(log.Order(), expected);
  EXPECT_EQ(log.most.load(), 1);
  queue.Stop(true);
  queue.Stop(true);
  EXPECT_FALSE(queue.IsRunning());
}

TEST(TaskQueueTest, StopWithWaitingWaitsForTheRunningTaskAndDropsTheRest) {
  CTaskQueue queue(kHqWorkerName);
  TaskLog log;
  std::latch started(1);
  std::latch release(1);
  std::atomic<bool> finished{false};
  queue.Post([&] {
    started.count_down();
    release.wait();
    finished = true;
  });
  for (int i = 1; i <= 3; ++i) queue.Post(Logged(log, i));
  queue.Start();
  started.wait();
  auto stopping = std::async(std::launch::async, [&] { queue.Stop(true); });
  // Once the queue reads as stopped its worker takes nothing more; the stop waits for the running task.
  while (queue.IsRunning()) std::this_thread::yield();
  EXPECT_EQ(stopping.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  release.count_down();
  stopping.get();
  EXPECT_TRUE(finished.load()) << "the stop returned only after the task ended";
  EXPECT_TRUE(log.Order().empty()) << "the tasks behind it were dropped";
  // Started again, the queue runs what is posted next.
  queue.Start();
  queue.Post(Logged(log, 9));
  Drain(queue);
  EXPECT_EQ(log.Order(), std::vector<int>{9});
}

TEST(TaskQueueTest, AThrowingTaskIsWrittenAndTheNextOneRuns) {
  char path[] = "/tmp/taskqueue_err_XXXXXX";
  const int file = mkstemp(path);
  ASSERT_GE(file, 0);
  fflush(stderr);
  const int saved = dup(STDERR_FILENO);
  ASSERT_GE(saved, 0);
  ASSERT_GE(dup2(file, STDERR_FILENO), 0);
  {
    CTaskQueue queue(kHqWorkerName);
    TaskLog log;
    queue.Post([] { throw std::runtime_error("bad"); });
    queue.Post([] { throw 7; });
    queue.Post(Logged(log, 1));
    queue.Start();
    Drain(queue);
    EXPECT_EQ(log.Order(), std::vector<int>{1});
  }
  fflush(stderr);
  dup2(saved, STDERR_FILENO);
  close(saved);
  close(file);
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  std::remove(path);
  EXPECT_EQ(text.str(), "PushMsgNotify bad exception\nPushMsgNotify unknown exception\n");
}

// A worker stopped without waiting finishes its task alone; the worker of the next Start runs nothing before
// that task ended, and the old worker takes nothing more.
TEST(TaskQueueTest, AStopWithoutWaitingThenAStartStillRunsOneTaskAtATime) {
  CTaskQueue queue(kHqWorkerName);
  TaskLog log;
  std::latch started(1);
  std::latch release(1);
  queue.Post([&] {
    log.Enter(0);
    started.count_down();
    release.wait();
    log.Leave();
  });
  queue.Start();
  started.wait();
  queue.Stop(false);
  queue.Start();
  for (int i = 1; i <= 20; ++i) queue.Post(Logged(log, i));
  auto drained = std::async(std::launch::async, [&] { Drain(queue); });
  EXPECT_EQ(drained.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);
  release.count_down();
  drained.get();
  std::vector<int> expected;
  for (int i = 0; i <= 20; ++i) expected.push_back(i);
  EXPECT_EQ(log.Order(), expected);
  EXPECT_EQ(log.most.load(), 1) << "no task overlapped the old worker's";
  queue.Stop(true);
}

}  // namespace
