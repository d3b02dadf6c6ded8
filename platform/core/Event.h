#pragma once
// A Win32-style event for the places where the program relies on their semantics (the service thread's
// init-done and term-done hand-over, worker wake-ups): auto-reset events release one waiter and clear
// themselves, manual-reset events stay signalled until ResetEvent.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "platform/core/WinTypes.h"

constexpr DWORD INFINITE = 0xFFFFFFFF;
constexpr DWORD WAIT_OBJECT_0 = 0;
constexpr DWORD WAIT_TIMEOUT = 258;

class CEvent {
 public:
  // The argument order is MFC's: initial state first, then the reset mode.
  explicit CEvent(BOOL initiallySignalled = FALSE, BOOL manualReset = FALSE);
  // Waits for a SetEvent still under way on another thread.
  ~CEvent();
  CEvent(const CEvent&) = delete;
  CEvent& operator=(const CEvent&) = delete;

  BOOL SetEvent();
  BOOL ResetEvent();
  // WAIT_OBJECT_0 when the event was (or became) signalled within the time-out, else WAIT_TIMEOUT. An
  // auto-reset event is cleared by the wait that takes it.
  DWORD Wait(DWORD timeoutMs = INFINITE);
  // As Wait, but the signal is first looked for without sleeping for at most spin (the processor is offered to
  // any other ready thread between looks). A signal set within the spin wakes no sleeping thread: the setter
  // makes no system call and the waiter waits for no scheduler wake-up, which on a busy or virtual machine
  // take tens of microseconds each. For a wait whose signal mostly comes within about that time. A thread that
  // may run on fewer than three processors does not spin: the threads the signal waits for need them.
  DWORD Wait(DWORD timeoutMs, std::chrono::microseconds spin);
  BOOL IsManualReset() const { return manualReset_; }

 private:
  std::mutex mutex_;
  std::condition_variable cv_;
  // Written under the mutex; a spinning wait reads it without.
  std::atomic<bool> signalled_;
  const bool manualReset_;
  // SetEvent calls under way: the destructor waits for them to end.
  std::atomic<int> setting_{0};
};

inline DWORD WaitForSingleObject(CEvent& event, DWORD timeoutMs) { return event.Wait(timeoutMs); }
