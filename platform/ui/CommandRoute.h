#pragma once
// Command routing that tells whether a window took a command, as MFC's OnCmdMsg does: WM_COMMAND answers 0
// either way, so a window that hands commands on (a view to its content, a page to its frame) routes them with
// this and passes the answer back up, and the frame at the top knows when nothing took one.

#include "platform/core/WinTypes.h"

class CWnd;

// The layer's own message (in the range MFC keeps for its private messages): the window runs its OnCommand and
// answers 1 when it took the command.
constexpr UINT WM_ROUTECOMMAND = 0x0370;

// Runs the command in the window (on its thread) and returns OnCommand's answer; FALSE for a missing window.
BOOL RouteCommand(CWnd* wnd, WPARAM wParam, LPARAM lParam);
