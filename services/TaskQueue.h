#pragma once
// A named worker thread with a first-in first-out list of tasks: the market-data manager's worker, on which the
// callbacks of the market-data service run instead of on the user-interface thread. Tasks run one at a time in
// posting order; a task posted while the queue is stopped waits for the next Start.

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

class CTaskQueue {
 public:
  using Task = std::function<void()>;

  explicit CTaskQueue(std::string name);
  // Stops with waiting when running.
  ~CTaskQueue();
  CTaskQueue(const CTaskQueue&) = delete;
  CTaskQueue& operator=(const CTaskQueue&) = delete;

  // Starts a worker when the queue is stopped; nothing when it runs.
  void Start();
  // Drops the pending tasks and ends the worker after the task it is running; with wait, waits for that.
  // Nothing when the queue is stopped. A worker left running its task ends after it whatever later Starts do,
  // and the next worker runs nothing before that task has ended.
  void Stop(bool wait);
  // Appends a task, whether the queue runs or not.
  void Post(Task&& task);
  void Post(const Task& task);
  bool IsRunning() const { return running_.load(); }
  const std::string& GetName() const { return state_->name; }

 private:
  // What a worker uses, shared with it so that a worker left to finish alone never reaches a freed queue.
  struct State {
    std::string name;
    std::mutex listMutex;
    std::condition_variable wake;
    std::deque<Task> tasks;
    bool active = true;
    // Held while a task runs, so that the tasks of an old worker and a new one never overlap.
    std::mutex runMutex;
  };
  using RunFlag = std::shared_ptr<std::atomic<bool>>;

  static void Run(const std::shared_ptr<State>& state, const RunFlag& run);
  // An empty task when the worker's run was stopped or the list was deactivated.
  static bool WaitAndPop(State& state, const std::atomic<bool>& run, Task& task);

  std::shared_ptr<State> state_;
  std::mutex controlMutex_;
  std::atomic<bool> running_{false};
  // The run of the current worker; each Start makes a new one, each Stop clears the current one.
  RunFlag run_;
  std::thread worker_;
};
