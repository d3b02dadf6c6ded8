/*
 * Runs queued calls one at a time on a worker thread that the first Post starts. One mutex guards
 * the queue and both flags; wake_ announces work or the stop, idle_ that nothing is left.
 */
#include "ext/alerts/ZRAlertDelivery.h"

#include <utility>

CZRAlertDelivery::~CZRAlertDelivery() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  wake_.notify_all();
  if (thread_.joinable()) thread_.join();
}

void CZRAlertDelivery::Post(std::function<void()> call) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (stop_) return;
    calls_.push_back(std::move(call));
    if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
  }
  wake_.notify_one();
}

void CZRAlertDelivery::Flush() {
  std::unique_lock<std::mutex> lock(mutex_);
  // A call waiting here for itself would never end, since running_ stays true until it returns.
  if (std::this_thread::get_id() == thread_.get_id()) return;
  idle_.wait(lock, [this] { return calls_.empty() && !running_; });
}

void CZRAlertDelivery::Run() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stop_ || !calls_.empty(); });
    // The queue is run to its end even when stopping, so no sink misses a reset it was promised.
    if (calls_.empty()) break;
    std::function<void()> call = std::move(calls_.front());
    calls_.pop_front();
    running_ = true;
    // Unlocked so the call can Post further calls.
    lock.unlock();
    call();
    lock.lock();
    running_ = false;
    if (calls_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}
