#include "platform/core/Event.h"

#include <chrono>

CEvent::CEvent(BOOL initiallySignalled, BOOL manualReset)
    : signalled_(initiallySignalled != FALSE), manualReset_(manualReset != FALSE) {}

BOOL CEvent::SetEvent() {
  // Notified under the lock: a waiter that sees the signal may destroy the event as soon as its wait returns,
  // which it cannot do before the lock is released, so the notification never touches a destroyed event.
  std::lock_guard<std::mutex> lock(mutex_);
  signalled_ = true;
  if (manualReset_)
    cv_.notify_all();
  else
    cv_.notify_one();
  return TRUE;
}

BOOL CEvent::ResetEvent() {
  std::lock_guard<std::mutex> lock(mutex_);
  signalled_ = false;
  return TRUE;
}

DWORD CEvent::Wait(DWORD timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto ready = [this] { return signalled_; };
  if (timeoutMs == INFINITE) {
    cv_.wait(lock, ready);
  } else if (!cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)) {
    return WAIT_TIMEOUT;
  }
  if (!manualReset_) signalled_ = false;
  return WAIT_OBJECT_0;
}
