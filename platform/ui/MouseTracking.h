#pragma once
// Mouse-leave tracking and the input state a window reads while it handles the mouse: TrackMouseEvent with
// TME_LEAVE asks for one WM_MOUSELEAVE when the mouse next leaves the window (asked again after each), as Win32
// does.

#include "platform/core/WinTypes.h"

constexpr DWORD TME_LEAVE = 0x00000002;
constexpr DWORD TME_CANCEL = 0x80000000;

struct TRACKMOUSEEVENT {
  DWORD cbSize = sizeof(TRACKMOUSEEVENT);
  DWORD dwFlags = 0;
  HWND hwndTrack = nullptr;
  DWORD dwHoverTime = 0;
};

// TME_LEAVE starts tracking the window, TME_LEAVE | TME_CANCEL stops it. FALSE for a gone window or no flags.
BOOL TrackMouseEvent(TRACKMOUSEEVENT* track);
