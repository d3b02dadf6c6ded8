#pragma once
// WM_WINDOWPOSCHANGED and its WINDOWPOS record, with the Windows values: a window hears after a change of its
// place, size or visibility what changed. The layer sends it for a change of visibility.

#include "platform/core/WinTypes.h"

constexpr UINT WM_WINDOWPOSCHANGED = 0x0047;

// The flags of a WINDOWPOS: what did not change, and whether the window was shown or hidden.
constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;

struct WINDOWPOS {
  HWND hwnd = nullptr;
  HWND hwndInsertAfter = nullptr;
  int x = 0;
  int y = 0;
  int cx = 0;
  int cy = 0;
  UINT flags = 0;
};
