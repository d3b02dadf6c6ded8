#include "services/WorkerWait.h"

namespace {
// The stop is looked at this often while a request runs.
constexpr DWORD kWorkerStopSliceMs = 20;
}  // namespace

WorkerWaitResult WaitRequestOrStop(CEvent& done, DWORD limitMs, const std::function<bool()>& stopped) {
  DWORD waited = 0;
  while (waited < limitMs) {
    if (done.Wait(kWorkerStopSliceMs) == WAIT_OBJECT_0) return WorkerWaitResult::Completed;
    waited += kWorkerStopSliceMs;
    if (stopped && stopped()) return WorkerWaitResult::Stopped;
  }
  return WorkerWaitResult::TimedOut;
}
