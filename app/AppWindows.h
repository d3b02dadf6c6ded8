#pragma once
// Window helpers of the application core that most window code uses: the main frame that owns a window, and
// the program's message boxes.

#include <string>

#include "platform/core/WinTypes.h"

class CWnd;

// With a window: its top-level frame (the frame manager until main frames exist); without one: the frame
// manager's first main frame, null when there is none.
CWnd* GetOwnerMainFrame(CWnd* wnd);
// A message box of the program; OK, OK/Cancel, Yes/No/Cancel and Yes/No boxes without an icon get the
// exclamation icon. Returns the button.
int ShowMessageStr(CWnd* owner, const std::string& text, UINT type);
int ShowMessageID(CWnd* owner, UINT id, UINT type);
// A top-most message box owned by the frame manager when no owner is given.
int ShowTopMessage(const std::string& text, CWnd* owner, UINT type);
