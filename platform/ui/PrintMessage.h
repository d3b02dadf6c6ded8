#pragma once
// WM_PRINT: a window asked to paint itself into a drawing context (wParam the CDC*, lParam the PRF_ flags), as
// Windows does. PRF_CLIENT paints the client area (a control as it shows), PRF_CHILDREN then each visible child
// at its place, their children with them; PRF_CHECKVISIBLE paints nothing for a hidden window.

#include "platform/core/WinTypes.h"

constexpr UINT WM_PRINT = 0x0317;
constexpr LPARAM PRF_CHECKVISIBLE = 0x00000001;
constexpr LPARAM PRF_CLIENT = 0x00000004;
constexpr LPARAM PRF_CHILDREN = 0x00000010;
