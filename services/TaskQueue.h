#pragma once
// A named worker thread with a first-in first-out queue of tasks: the data-service manager's worker for the
// pushes it parses off the main thread. Tasks submitted after Stop are not run.

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class CTaskQueue {
 public:
  explicit CTaskQueue(std::string name) : name_(std::move(name)) {}
  ~CTaskQueue() { Stop(true); }
  CTaskQueue(const CTaskQueue&) = delete;
  CTaskQueue& operator=(const CTaskQueue&) = delete;

  // Starts the thread (again after a Stop); FALSE when it already runs.
  bool Start();
  // Lock, append, unlock, wake. FALSE when the queue is stopped.
  bool Submit(std::function<void()> task);
  // Ends the thread after the task it is running; the rest of the queue is dropped. With wait, joins it.
  void Stop(bool wait);
  bool IsRunning() const;
  const std::string& GetName() const { return name_; }

 private:
  void Run();

  std::string name_;
  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> tasks_;
  std::thread thread_;
  bool running_ = false;
  bool stop_ = false;
};
