#pragma once
// The system's warning sound, with the Win32 name.

#include "platform/core/WinTypes.h"

// Plays the desktop's alert sound; FALSE when there is no application to play it.
BOOL MessageBeep(UINT type);
