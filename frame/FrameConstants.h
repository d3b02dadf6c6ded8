#pragma once
// Numbers and fixed names of the main frame: its resource, its extra window style, the key of its settings
// and the names of the values it keeps there.

#include <cstddef>

#include "platform/core/WinTypes.h"

// The frame resource every main frame is loaded from.
constexpr UINT IDR_MAINFRAME = 2;
// Frame style bit: the document title goes into the caption.
constexpr DWORD FWS_ADDTOTITLE = 0x00008000;

// The frame's settings live under the program's user key, in a sub-key of the frame number: "<n>" in
// trade-bar state 0, "<n>-Simple" in state 1.
inline constexpr const char* kFrameKeySimple = "Simple";
inline constexpr const char* kFrameSettingSection = "Setting";
// The frame's place, "left,top,right,bottom" in desktop coordinates: left and top are its frame's top-left
// corner, right and bottom add its client area's width and height.
inline constexpr const char* kFrameWindowRectValue = "WindowRect";
// Whether the frame was maximised when it closed (1) or stood at its place (0). A maximised frame keeps the
// place it had before it was maximised, which its restore button gives back.
inline constexpr const char* kFrameWindowMaximizedValue = "WindowMaximized";
// The window class of every main frame.
inline constexpr const char* kMainFrameClass = "VESKAMainWnd";

// Size of a frame that has no saved place yet, and its offset from the monitor's corner per frame number.
// The error recorded when a main frame cannot be created (its colour schemes did not load).
constexpr DWORD kErrFrameCreate = 35001;

// How many page numbers opened from the symbol box its list keeps.
constexpr size_t kTypedPagesKept = 10;

constexpr int kFrameDefaultWidth = 1024;
constexpr int kFrameDefaultHeight = 720;
constexpr int kFrameCascadeStep = 32;
// The frame manager's commands, which the frame draws with pictures, routes to it and greys by its rules, are
// frame/FrameMgrCommandIds.h's.
// The child id of the workspaces' HTML controls while the frame keeps them.
constexpr UINT kWorkspaceHtmlCtrlId = 9480;
