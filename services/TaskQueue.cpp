#include "services/TaskQueue.h"

#include <cstdio>
#include <exception>

CTaskQueue::CTaskQueue(std::string name) : state_(std::make_shared<State>()) { state_->name = std::move(name); }

CTaskQueue::~CTaskQueue() {
  if (running_.load()) Stop(true);
}

void CTaskQueue::Start() {
  std::lock_guard<std::mutex> control(controlMutex_);
  if (running_.load()) return;
  running_ = true;
  {
    std::lock_guard<std::mutex> list(state_->listMutex);
    state_->active = true;
  }
  if (!worker_.joinable()) {
    run_ = std::make_shared<std::atomic<bool>>(true);
    worker_ = std::thread([state = state_, run = run_] { Run(state, run); });
  }
}

void CTaskQueue::Stop(bool wait) {
  std::lock_guard<std::mutex> control(controlMutex_);
  if (!running_.load()) return;
  // The worker's own run ends first: once the queue reads as stopped, its worker takes no further task.
  if (run_) run_->store(false);
  running_ = false;
  {
    std::lock_guard<std::mutex> list(state_->listMutex);
    state_->tasks.clear();
    state_->active = false;
  }
  state_->wake.notify_all();
  if (!wait) {
    if (worker_.joinable()) worker_.detach();
  } else if (worker_.joinable()) {
    worker_.join();
  }
}

void CTaskQueue::Post(Task&& task) {
  {
    std::lock_guard<std::mutex> list(state_->listMutex);
    state_->tasks.push_back(std::move(task));
  }
  state_->wake.notify_one();
}

void CTaskQueue::Post(const Task& task) { Post(Task(task)); }

bool CTaskQueue::WaitAndPop(State& state, const std::atomic<bool>& run, Task& task) {
  std::unique_lock<std::mutex> list(state.listMutex);
  state.wake.wait(list, [&] { return !run.load() || !state.active || !state.tasks.empty(); });
  if (!run.load() || !state.active) return false;
  task = std::move(state.tasks.front());
  state.tasks.pop_front();
  return true;
}

void CTaskQueue::Run(const std::shared_ptr<State>& state, const RunFlag& run) {
  while (run->load()) {
    Task task;
    if (!WaitAndPop(*state, *run, task) || !task) continue;
    std::lock_guard<std::mutex> running(state->runMutex);
    try {
      task();
    } catch (const std::exception& error) {
      std::fprintf(stderr, "%s %s exception\n", state->name.c_str(), error.what());
    } catch (...) {
      // Anything else is written the same way and the worker goes on with the next task.
      std::fprintf(stderr, "%s unknown exception\n", state->name.c_str());
    }
  }
}
