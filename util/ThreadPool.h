#pragma once
// The program's thread pool: a bounded queue of tasks run by worker threads that grow from a minimum to a
// maximum count as work waits. Workers never touch windows; they post messages to them.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/core/WinTypes.h"

class CThreadPool {
 public:
  CThreadPool() = default;
  ~CThreadPool();
  CThreadPool(const CThreadPool&) = delete;
  CThreadPool& operator=(const CThreadPool&) = delete;

  // Starts the program's pool (once): minThreads workers at once, up to maxThreads, at most slots waiting tasks.
  static BOOL Init(int minThreads, int maxThreads, int slots);
  // Stops the program's pool: waiting tasks are dropped, running ones finish.
  static void Term();
  // The program's pool (null before Init).
  static CThreadPool* Get();

  BOOL Start(int minThreads, int maxThreads, int slots);
  // Queues a task; FALSE when the pool is stopped or every slot is taken.
  BOOL Submit(std::function<void()> task);
  void Stop();
  int GetThreadCount() const;
  int GetQueuedCount() const;

 private:
  void WorkerLoop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> workers_;
  int maxThreads_ = 0;
  size_t slots_ = 0;
  int idle_ = 0;
  bool running_ = false;
};
