#pragma once
// The active top-level window of the program (the one that has the keyboard focus on the desktop), as
// GetActiveWindow reports it.

#include "platform/core/WinTypes.h"

// The program's active top-level window, or null when none of its windows is active.
HWND GetActiveWindow();
