#pragma once
// Tests of windows: a click of the left button at a point of a window's client area, given to the widget under the
// point (the window's own or a child's) as the user's click would be, so the windows around it see the press
// before it as they see a real one.

#include "platform/ui/Point.h"
#include "platform/ui/Wnd.h"

// FALSE when the window has no widget.
BOOL ClickWindowAt(CWnd* window, CPoint client);
