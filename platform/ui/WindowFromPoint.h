#pragma once
// The program's window under a point of the screen (WindowFromPoint): the innermost window shown there, a
// control's own window for a point on a control; null where none of the program's windows is shown.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

HWND WindowFromPoint(CPoint screenPoint);

// Told first to the window a click is handed on to (the tip that hid under the click hands it on): wParam the
// top-level window of the click, lParam the hit-test code in the low word and the mouse message in the high word.
constexpr UINT WM_MOUSEACTIVATE = 0x0021;
