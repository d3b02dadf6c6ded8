#pragma once
// A thread that posts one message to a window at a fixed interval, apart from the window's own timers (the
// marquee and the quick-trade windows). Suspending it pauses the posts; a stop wakes it at once.

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"
#include "util/BoundedThread.h"

class CTimerThread {
 public:
  CTimerThread() = default;
  virtual ~CTimerThread();
  CTimerThread(const CTimerThread&) = delete;
  CTimerThread& operator=(const CTimerThread&) = delete;

  // Stops a running thread, then posts `message` (wParam 0, lParam 0) to the window at once and every
  // intervalMs after (0 means 100). FALSE without a window or a message, or when no thread can be made.
  BOOL Start(HWND target, UINT message, DWORD intervalMs);
  // Resumes a suspended thread, wakes it and waits up to 1000 ms for it to end. TRUE when it ended (or none
  // ran); FALSE when it is still running: it is logged and left to end, and posts nothing more.
  BOOL Stop();
  // Pause and resume the posts: each suspend lowers the resume balance and each resume raises it; the thread
  // posts only while the balance is positive. Nothing without a thread.
  void Suspend();
  void Resume();

  BOOL IsRunning() const { return thread_.IsStarted(); }
  // TRUE while the thread waits for its balance to turn positive (it posts nothing then).
  BOOL IsPaused() const;
  // The balance of resumes over suspends since Start (which counts one resume).
  int GetResumeBalance() const;
  DWORD GetInterval() const { return interval_; }

 private:
  struct Shared {
    std::mutex mutex;
    std::condition_variable changed;
    bool stop = false;
    bool paused = false;
    int balance = 0;
  };
  static void Loop(std::shared_ptr<Shared> shared, HWND target, UINT message, DWORD intervalMs);

  std::shared_ptr<Shared> shared_;
  CBoundedThread thread_;
  DWORD interval_ = 0;
};
