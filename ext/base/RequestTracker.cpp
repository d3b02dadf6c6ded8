#include "ext/base/RequestTracker.h"

#include <chrono>

#include "platform/core/Event.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"

namespace {

// How long the wait sleeps on the completion event between two rounds of message handling: short enough
// that a click feels immediate, long enough not to spin.
constexpr DWORD kTrackerSliceMs = 5;
constexpr DWORD kDefaultTimeUnitMs = 1000;

std::atomic<DWORD>& TimeUnit() {
  static std::atomic<DWORD> unit{kDefaultTimeUnitMs};
  return unit;
}

}  // namespace

CRequestTracker::CRequestTracker() : done_(std::make_unique<CEvent>(FALSE, FALSE)) {}

CRequestTracker::~CRequestTracker() { Fini(); }

BOOL CRequestTracker::Init(HWND window, int mode) {
  if (window == nullptr || !IsWindow(window)) return FALSE;
  window_ = window;
  mode_ = mode;
  notify_ = RequestNotifyParam();
  notify_.event = done_.get();
  done_->ResetEvent();
  return TRUE;
}

void CRequestTracker::Fini() {
  if (waiting_.load()) Abort(REQUEST_ABORT_BY_USER);
  window_ = nullptr;
}

const RequestNotifyParam* CRequestTracker::GetNotifyParam() const { return window_ != nullptr ? &notify_ : nullptr; }

BOOL CRequestTracker::Abort(int code) {
  if (!waiting_.load()) return FALSE;
  abortCode_.store(code);
  aborted_.store(true);
  return TRUE;
}

void CRequestTracker::SetTimeUnitMs(DWORD ms) { TimeUnit().store(ms > 0 ? ms : kDefaultTimeUnitMs); }

DWORD CRequestTracker::GetTimeUnitMs() { return TimeUnit().load(); }

BOOL CRequestTracker::WaitFor(const std::function<bool()>& cancel, int timeout, int* result) {
  if (result == nullptr || window_ == nullptr) return FALSE;
  bool expected = false;
  if (!waiting_.compare_exchange_strong(expected, true)) return FALSE;
  aborted_.store(false);
  using Clock = std::chrono::steady_clock;
  const bool limited = timeout > 0;
  const auto deadline = Clock::now() + std::chrono::milliseconds(static_cast<long long>(timeout) * GetTimeUnitMs());
  // Gives up on the request: cancelled, its answer will not come; already answered, its signal is taken so
  // that it does not end the next wait.
  auto giveUp = [&] {
    if (!cancel || !cancel()) done_->Wait(0);
  };
  int outcome = REQUEST_WAIT_COMPLETED;
  for (;;) {
    if (aborted_.load()) {
      outcome = abortCode_.load();
      giveUp();
      break;
    }
    if (done_->Wait(0) == WAIT_OBJECT_0) break;
    if (limited && Clock::now() >= deadline) {
      outcome = REQUEST_WAIT_TIMED_OUT;
      giveUp();
      break;
    }
    // One round of everything the thread has queued (a click may abort us), then a short sleep on the event.
    PumpMessagesUntil([] { return true; }, 0);
    if (!aborted_.load() && done_->Wait(kTrackerSliceMs) == WAIT_OBJECT_0) break;
  }
  *result = outcome;
  aborted_.store(false);
  waiting_.store(false);
  return TRUE;
}
