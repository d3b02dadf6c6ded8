#pragma once
// The left and right modifier keys and the state of a key at this moment.

#include "platform/core/WinTypes.h"

constexpr UINT VK_LSHIFT = 0xA0;
constexpr UINT VK_RSHIFT = 0xA1;
constexpr UINT VK_LCONTROL = 0xA2;
constexpr UINT VK_RCONTROL = 0xA3;
constexpr UINT VK_LMENU = 0xA4;
constexpr UINT VK_RMENU = 0xA5;

constexpr UINT VK_CAPITAL = 0x14;

// Whether Caps Lock is on: the keyboard's own indicator where the window system tells it (X11), else as the
// Caps Lock presses the program's windows took left it. GetKeyState(VK_CAPITAL) gives it as the toggled bit
// (0x0001).
BOOL IsCapsLockOn();

// The state GetKeyState gives, asked for a key at this moment. The left and right keys (VK_LCONTROL, VK_RCONTROL
// and the like) both report their modifier, as the input this layer takes does not tell the two apart.
short GetAsyncKeyState(int virtualKey);
