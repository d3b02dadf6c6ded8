/*
 * Runs one body on a thread and waits for its end through a flag that owner and thread share, so
 * the flag outlives whichever lets go first.
 */
#include "util/BoundedThread.h"

#include <chrono>
#include <system_error>

CBoundedThread::~CBoundedThread() {
  // Destroying a joinable std::thread would terminate the program.
  if (thread_.joinable()) thread_.detach();
}

BOOL CBoundedThread::Start(std::function<void()> body) {
  // A thread whose body has returned still counts as started until JoinFor is called.
  if (thread_.joinable() || !body) return FALSE;
  auto done = std::make_shared<Done>();
  try {
    thread_ = std::thread([done, body = std::move(body)] {
      // The body must not throw: an exception leaving a thread ends the program.
      body();
      std::lock_guard<std::mutex> lock(done->mutex);
      done->done = true;
      done->ended.notify_all();
    });
  } catch (const std::system_error&) {
    return FALSE;
  }
  done_ = std::move(done);
  return TRUE;
}

BOOL CBoundedThread::JoinFor(DWORD timeoutMs) {
  if (!thread_.joinable()) return TRUE;
  if (thread_.get_id() == std::this_thread::get_id()) {
    // Asked from inside the body (a listener stopping its own watch): it ends once it returns.
    thread_.detach();
    done_.reset();
    return FALSE;
  }
  bool ended = false;
  {
    std::unique_lock<std::mutex> lock(done_->mutex);
    // The predicate covers a body that ended before the wait began, and spurious wake-ups.
    ended = done_->ended.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return done_->done; });
  }
  if (ended)
    thread_.join();
  else
    thread_.detach();
  done_.reset();
  return ended ? TRUE : FALSE;
}
