#pragma once
// How a server's worker waits for a trade request: together with its stop, so that a stop ends the wait within
// a moment and the request is cancelled.

#include <functional>

#include "platform/core/Event.h"
#include "platform/core/WinTypes.h"

enum class WorkerWaitResult { Completed, Stopped, TimedOut };

// Waits for done at most limitMs, looking at stopped() between short slices.
WorkerWaitResult WaitRequestOrStop(CEvent& done, DWORD limitMs, const std::function<bool()>& stopped);
