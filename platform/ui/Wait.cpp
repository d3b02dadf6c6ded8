#include "platform/ui/Wait.h"

#include <chrono>
#include <optional>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include "platform/ui/WndInternal.h"

namespace wndlayer {
void EnterRestricted();
void LeaveRestricted();
void WaitForWake(int sliceMs);
}  // namespace wndlayer

namespace {
// How long the wait sleeps between looks at its condition when nothing wakes it.
constexpr int kWaitSliceMs = 2;
}  // namespace

BOOL WaitHandlingSends(const std::function<bool()>& done, DWORD timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  wndlayer::EnterRestricted();
  BOOL result = FALSE;
  for (;;) {
    if (QCoreApplication::instance()) {
      // Input and socket notifiers stay queued; timers are excluded by the flag (and their ticks are
      // skipped by the windows themselves); posted window messages are deferred by their receivers.
      QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers |
                                      QEventLoop::X11ExcludeTimers);
    }
    if (done()) {
      result = TRUE;
      break;
    }
    if (timeoutMs != INFINITE && Clock::now() >= deadline) break;
    wndlayer::WaitForWake(kWaitSliceMs);
  }
  wndlayer::LeaveRestricted();
  return result;
}

DWORD WaitHandlingSends(CEvent& event, DWORD timeoutMs) {
  return WaitHandlingSends([&event] { return event.Wait(0) == WAIT_OBJECT_0; }, timeoutMs) ? WAIT_OBJECT_0
                                                                                              : WAIT_TIMEOUT;
}

BOOL PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs) {
  using Clock = std::chrono::steady_clock;
  const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
  // The loop sleeps in the event dispatcher until something comes (a message posted or sent from any thread, a
  // timer, input) instead of asking again at once: a wait that asked in a loop kept a whole core busy and took it
  // from the threads it waited on. The slice's timer wakes it to look at a condition that changes without a
  // message (a flag another thread sets).
  std::optional<QTimer> slice;
  if (QCoreApplication::instance()) {
    slice.emplace();
    slice->start(kWaitSliceMs);
  }
  for (;;) {
    if (slice) QCoreApplication::processEvents(QEventLoop::AllEvents, kWaitSliceMs);
    if (done()) return TRUE;
    if (timeoutMs != INFINITE && Clock::now() >= deadline) return FALSE;
    if (slice) {
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    } else {
      wndlayer::WaitForWake(kWaitSliceMs);
    }
  }
}
