#pragma once
// The first window message number free for a program's own messages (Win32's WM_USER). It lives in the core so
// that the libraries below the window layer, which post their messages through it, number them from the same
// base as everything above.

#include "platform/core/WinTypes.h"

constexpr UINT WM_USER = 0x0400;
