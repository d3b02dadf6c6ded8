#include "util/TimerThread.h"

#include <chrono>

#include "ext/base/KVLog.h"
#include "util/UtilConstants.h"

CTimerThread::~CTimerThread() { Stop(); }

BOOL CTimerThread::Start(HWND target, UINT message, DWORD intervalMs) {
  if (target == nullptr || message == 0) return FALSE;
  Stop();
  interval_ = intervalMs == 0 ? kTimerDefaultIntervalMs : intervalMs;
  auto shared = std::make_shared<Shared>();
  shared->balance = 1;  // the thread starts resumed
  if (!thread_.Start([shared, target, message, interval = interval_] { Loop(shared, target, message, interval); }))
    return FALSE;
  shared_ = std::move(shared);
  return TRUE;
}

void CTimerThread::Loop(std::shared_ptr<Shared> shared, HWND target, UINT message, DWORD intervalMs) {
  std::unique_lock<std::mutex> lock(shared->mutex);
  for (;;) {
    shared->paused = !shared->stop && shared->balance <= 0;
    shared->changed.wait(lock, [&] { return shared->stop || shared->balance > 0; });
    shared->paused = false;
    if (shared->stop) return;
    // Posted under the lock that Stop takes, so nothing goes out once Stop has returned.
    ::PostMessage(target, message, 0, 0);
    if (shared->changed.wait_for(lock, std::chrono::milliseconds(intervalMs), [&] { return shared->stop; })) return;
  }
}

BOOL CTimerThread::Stop() {
  if (!shared_) return TRUE;
  {
    // The stop ends a paused thread as well: it need not be resumed first.
    std::lock_guard<std::mutex> lock(shared_->mutex);
    shared_->stop = true;
  }
  shared_->changed.notify_all();
  const BOOL ended = thread_.JoinFor(kTimerStopWaitMs);
  if (!ended) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTimerThread: the thread did not end in time and is left to end");
  shared_.reset();
  return ended;
}

void CTimerThread::Suspend() {
  if (!shared_) return;
  std::lock_guard<std::mutex> lock(shared_->mutex);
  --shared_->balance;
}

void CTimerThread::Resume() {
  if (!shared_) return;
  {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    ++shared_->balance;
  }
  shared_->changed.notify_all();
}

int CTimerThread::GetResumeBalance() const {
  if (!shared_) return 0;
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->balance;
}

BOOL CTimerThread::IsPaused() const {
  if (!shared_) return FALSE;
  std::lock_guard<std::mutex> lock(shared_->mutex);
  return shared_->paused ? TRUE : FALSE;
}
