#pragma once
// Tests of the browser control: a mouse click (the left button or the right) at a point of its page, given to the engine's input widget as the
// user's click would be.

#include "platform/ui/Wnd.h"

// The page is the one of the browser control that is, or lies inside, the window; FALSE when there is no page
// widget yet.
BOOL ClickInBrowserPage(CWnd* window, int x, int y, BOOL right = FALSE);
