#pragma once
// For tests of workers that ignore their stop: a gate the worker waits at until the test opens it, and a record
// of the worker object's end that outlives the object, so a test sees a worker freed by its own thread.

#include <chrono>
#include <condition_variable>
#include <mutex>

class CWorkerGate {
 public:
  // Called by the worker: notes that it arrived (and passes on).
  void MarkEntered() {
    std::lock_guard<std::mutex> lock(mutex_);
    entered_ = true;
    changed_.notify_all();
  }
  // Called by the worker: notes that it arrived, then waits until the gate opens.
  void EnterAndWait() {
    MarkEntered();
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return open_; });
  }
  // Called by the worker object's destructor.
  void MarkFreed() {
    std::lock_guard<std::mutex> lock(mutex_);
    freed_ = true;
    changed_.notify_all();
  }
  void Open() {
    std::lock_guard<std::mutex> lock(mutex_);
    open_ = true;
    changed_.notify_all();
  }
  // The waits are bounded only so that a fault fails the test instead of hanging it.
  bool WaitEntered() { return WaitFor([this] { return entered_; }); }
  bool WaitFreed() { return WaitFor([this] { return freed_; }); }
  bool Freed() {
    std::lock_guard<std::mutex> lock(mutex_);
    return freed_;
  }

 private:
  template <class Pred>
  bool WaitFor(Pred pred) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, std::chrono::seconds(30), pred);
  }

  std::mutex mutex_;
  std::condition_variable changed_;
  bool entered_ = false;
  bool open_ = false;
  bool freed_ = false;
};
