#pragma once
// The one wait of the main thread for another thread (the service thread's start phase): it handles only
// messages sent from other threads (and calls they marshal here, such as a worker's message box) and paints,
// so nothing deadlocks and nothing re-enters start-up. Posted messages, timers, input, second-instance
// requests and termination signals are held back; the message loop handles them, in order, after the wait.

#include <functional>

#include "platform/core/Event.h"
#include "platform/core/WinTypes.h"

// WAIT_OBJECT_0 once the event was taken (an auto-reset event is cleared by it), WAIT_TIMEOUT after timeoutMs.
DWORD WaitHandlingSends(CEvent& event, DWORD timeoutMs = INFINITE);
// TRUE once done() holds (checked after every round of handled sends), FALSE after timeoutMs.
BOOL WaitHandlingSends(const std::function<bool()>& done, DWORD timeoutMs = INFINITE);

// Runs the message loop (posted messages, timers, input, everything) until done() holds; FALSE after timeoutMs.
// For modal runs and tests that need what a window posted to itself handled before they go on.
BOOL PumpMessagesUntil(const std::function<bool()>& done, DWORD timeoutMs);
