#pragma once
// A top-level window's frame: taking its caption and sizing border away (a frameless window, as full screen
// shows the main frame) and giving them back, and putting a window back where a saved placement says.

#include "platform/core/WinTypes.h"
#include "platform/ui/WindowPlacement.h"

class CWnd;

// Removes then adds style bits; WS_CAPTION and WS_THICKFRAME decide whether the window has a frame. A shown
// window stays shown. FALSE for a gone window.
BOOL ModifyWindowStyle(CWnd* wnd, DWORD remove, DWORD add);
// The normal rectangle, then the show state of the placement. FALSE for a gone or message-only window.
BOOL SetWindowPlacement(HWND hwnd, const WINDOWPLACEMENT* placement);
// A frameless window's own caption and borders hand the drag to the window manager, as a framed window's do:
// the window moves with the pointer (HTCAPTION) or is sized by the edge or corner of the hit code (HTLEFT to
// HTBOTTOMRIGHT) until the button is released. FALSE for a gone window, another code, or a window manager that
// cannot do it (offscreen).
BOOL BeginWindowDrag(HWND hwnd, UINT hitCode);
