#include "services/TaskQueue.h"

bool CTaskQueue::Start() {
  std::lock_guard<std::mutex> lock(mutex_);
  if (running_) return false;
  if (thread_.joinable()) thread_.detach();  // a thread stopped without waiting ends on its own
  stop_ = false;
  running_ = true;
  tasks_.clear();
  thread_ = std::thread([this] { Run(); });
  return true;
}

bool CTaskQueue::Submit(std::function<void()> task) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_ || stop_) return false;
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
  return true;
}

void CTaskQueue::Stop(bool wait) {
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
    running_ = false;
    tasks_.clear();
    if (wait) thread = std::move(thread_);
  }
  wake_.notify_all();
  if (thread.joinable() && thread.get_id() != std::this_thread::get_id()) thread.join();
}

bool CTaskQueue::IsRunning() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return running_;
}

void CTaskQueue::Run() {
  for (;;) {
    std::function<void()> task;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [this] { return stop_ || !tasks_.empty(); });
      if (stop_) return;
      task = std::move(tasks_.front());
      tasks_.pop_front();
    }
    task();
  }
}
