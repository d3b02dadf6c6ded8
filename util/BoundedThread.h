#pragma once
// A worker thread whose owner waits for it only so long: the Windows code ends such threads with
// TerminateThread or forgets them, which can kill a thread holding a lock; here the owner waits within its bound
// and, when the thread is still busy, leaves it to end by itself (the thread must then reach nothing of the
// owner but what it shares by a shared pointer).

#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/core/WinTypes.h"

class CBoundedThread {
 public:
  CBoundedThread() = default;
  // A thread still running is left to end by itself.
  ~CBoundedThread();
  CBoundedThread(const CBoundedThread&) = delete;
  CBoundedThread& operator=(const CBoundedThread&) = delete;

  // Runs body on a new thread; FALSE when one runs already or the thread cannot be created.
  BOOL Start(std::function<void()> body);
  // TRUE while a started thread has not been joined or let go.
  BOOL IsStarted() const { return thread_.joinable(); }
  // Waits up to timeoutMs for the body to return and joins the thread: TRUE. FALSE when it is still running;
  // the thread is then let go and ends by itself. TRUE at once when no thread was started.
  BOOL JoinFor(DWORD timeoutMs);

 private:
  struct Done {
    std::mutex mutex;
    std::condition_variable ended;
    bool done = false;
  };
  std::thread thread_;
  std::shared_ptr<Done> done_;
};
