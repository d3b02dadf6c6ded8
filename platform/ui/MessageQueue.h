#pragma once
// Work on a window's posted messages still waiting in its thread's queue.

#include "platform/core/WinTypes.h"
#include "platform/ui/Wnd.h"

// Takes the window's further queued messages of one id out of its thread's queue (their owned payloads freed),
// as a PeekMessage loop with PM_REMOVE over that one message does; the number removed. Other windows' messages
// and other ids stay in their order.
int RemoveQueuedMessages(HWND hwnd, UINT message);
