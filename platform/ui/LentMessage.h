#pragma once
// A posted message whose payload is only lent to the handler, as a sent message's is: the receiver reads it
// during the call and keeps nothing of it. A sender that must not run the receiver inside its own call (a list
// dropping rows the sender still uses) posts so instead of sending.

#include <functional>

#include "platform/core/WinTypes.h"

// The layer calls release exactly once: after the handler returned, or when the message cannot be delivered
// (FALSE returned, or the window destroyed with the message still queued). Safe from any thread.
BOOL PostLentMessage(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, std::function<void()> release);
