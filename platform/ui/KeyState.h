#pragma once
// The left and right modifier keys and the state of a key at this moment.

#include "platform/core/WinTypes.h"

constexpr UINT VK_LSHIFT = 0xA0;
constexpr UINT VK_RSHIFT = 0xA1;
constexpr UINT VK_LCONTROL = 0xA2;
constexpr UINT VK_RCONTROL = 0xA3;
constexpr UINT VK_LMENU = 0xA4;
constexpr UINT VK_RMENU = 0xA5;

// The state GetKeyState gives, asked for a key at this moment. The left and right keys (VK_LCONTROL, VK_RCONTROL
// and the like) both report their modifier, as the input this layer takes does not tell the two apart.
short GetAsyncKeyState(int virtualKey);
