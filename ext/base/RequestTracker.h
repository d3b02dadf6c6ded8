#pragma once
// Waits on the user-interface thread for a request started with the tracker's notify parameter while the
// thread's messages keep being handled, so that a second click can abort the wait. The wait ends with 0 when
// the request completed, with the abort code after Abort, and with REQUEST_WAIT_TIMED_OUT after the time-out;
// an aborted or timed-out request is cancelled, so its late answer reaches nobody.
//
// One wait at a time: a wait started from inside a running wait (a message handler) fails.

#include <atomic>
#include <functional>
#include <memory>

#include "ext/base/RequestNotify.h"
#include "platform/core/WinTypes.h"

class CEvent;

// The outcomes of CRequestTracker::Wait besides the abort code.
constexpr int REQUEST_WAIT_COMPLETED = 0;
constexpr int REQUEST_WAIT_TIMED_OUT = -2;
// The abort code the dialogs use for the user's stop.
constexpr int REQUEST_ABORT_BY_USER = 1;
// The longest a blocking trade request is waited for, in the tracker's time unit (seconds unless a test
// shortened the unit).
constexpr int REQUEST_WAIT_LIMIT = 120;

class CRequestTracker {
 public:
  CRequestTracker();
  ~CRequestTracker();
  CRequestTracker(const CRequestTracker&) = delete;
  CRequestTracker& operator=(const CRequestTracker&) = delete;

  // Binds the tracker to a live window of the calling thread; FALSE for a window that does not exist.
  BOOL Init(HWND window, int mode);
  // Unbinds; a running wait is aborted with REQUEST_ABORT_BY_USER.
  void Fini();
  BOOL IsInit() const { return window_ != nullptr; }
  HWND GetWindow() const { return window_; }

  // The notify parameter every request to be waited for is started with (null before Init).
  const RequestNotifyParam* GetNotifyParam() const;

  // Waits for the request (or, with none, for whatever completes next) at most timeout time units (0 or less:
  // no limit). TRUE with *result set when the wait ran; FALSE when it could not (not initialised, no result
  // variable, or a wait already running). On abort or time-out the request is cancelled through its Cancel().
  template <class Request>
  BOOL Wait(Request* request, int timeout, int* result) {
    std::function<bool()> cancel;
    if (request != nullptr) cancel = [request] { return request->Cancel() >= 0; };
    return WaitFor(cancel, timeout, result);
  }

  BOOL IsWaiting() const { return waiting_.load(); }
  // Ends the running wait with code (from a handler of the waiting thread or any other thread); FALSE when no
  // wait runs.
  BOOL Abort(int code);

  // The length of the time unit of Wait in milliseconds (1000, a second, by default); tests shorten it.
  static void SetTimeUnitMs(DWORD ms);
  static DWORD GetTimeUnitMs();

 private:
  // cancel: true when the request was still running and is now cancelled.
  BOOL WaitFor(const std::function<bool()>& cancel, int timeout, int* result);

  HWND window_ = nullptr;
  int mode_ = 0;
  std::unique_ptr<CEvent> done_;
  RequestNotifyParam notify_;
  std::atomic<bool> waiting_{false};
  std::atomic<bool> aborted_{false};
  std::atomic<int> abortCode_{0};
};
