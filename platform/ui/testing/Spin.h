#pragma once
// Window tests outside the platform layer: handling the event loop until a condition holds, or for a while.

#include <functional>

#include "platform/ui/Wait.h"

// Handles events until pred() holds; false when timeoutMs passed first.
inline bool SpinUntil(const std::function<bool()>& pred, int timeoutMs = 5000) {
  return PumpMessagesUntil(pred, static_cast<DWORD>(timeoutMs)) != FALSE;
}

// Handles events for a while.
inline void SpinFor(int ms) {
  PumpMessagesUntil([] { return false; }, static_cast<DWORD>(ms));
}
