#pragma once
// Whether a window is in a show state (minimised, maximised, normal), optionally bringing it back.

#include "platform/core/WinTypes.h"

class CWnd;

// TRUE when the window's placement reports the show command (SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED,
// SW_SHOWNORMAL); with restore the window is then restored. FALSE without a window or when its placement
// cannot be read.
BOOL IsWindowShowState(CWnd* window, UINT showCommand, BOOL restore);
