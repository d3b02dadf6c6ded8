#pragma once
// The thread's key hook: offered every key-down message of the thread's windows before any window or modal
// loop sees it (the program's system-wide keys); true consumes the message. An empty function removes it.

#include <functional>

#include "platform/ui/Wnd.h"

void SetThreadKeyHook(std::function<bool(MSG*)> hook);
