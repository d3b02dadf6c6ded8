#pragma once
// Where a window is: its show state and normal rectangle (GetWindowPlacement), and the mapping between screen
// and client coordinates, with the Win32 names; whether it stays on top and how see-through it is. For windows of the calling (user-interface) thread.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CRgn;

struct WINDOWPLACEMENT {
  UINT length = sizeof(WINDOWPLACEMENT);
  UINT flags = 0;
  // SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED or SW_SHOWNORMAL.
  UINT showCmd = 0;
  CPoint ptMinPosition;
  CPoint ptMaxPosition;
  CRect rcNormalPosition;
};

// FALSE for a gone window or a null placement. A message-only window reports SW_SHOWNORMAL and its rectangle.
BOOL GetWindowPlacement(HWND hwnd, WINDOWPLACEMENT* placement);
// FALSE for a gone or message-only window (it has no place on the screen).
BOOL ScreenToClient(HWND hwnd, CPoint* point);
BOOL ClientToScreen(HWND hwnd, CPoint* point);
BOOL ScreenToClient(HWND hwnd, CRect* rect);
BOOL ClientToScreen(HWND hwnd, CRect* rect);

// Keeps a top-level window above the windows that are not top-most (SetWindowPos with HWND_TOPMOST) or lets it
// go back among them; a shown window stays shown. FALSE for a gone, child or message-only window.
BOOL SetWindowTopMost(HWND hwnd, BOOL topMost);
BOOL IsWindowTopMost(HWND hwnd);

// A top-level window drawn see-through (SetLayeredWindowAttributes with LWA_ALPHA): alpha 255 is opaque, 0
// invisible. A colour key (LWA_COLORKEY) is not offered. FALSE for a gone, child or message-only window, or
// flags without LWA_ALPHA; the getter reports what was last set (alpha 255 and LWA_ALPHA until then).
constexpr DWORD LWA_COLORKEY = 0x1;
constexpr DWORD LWA_ALPHA = 0x2;
BOOL SetLayeredWindowAttributes(HWND hwnd, COLORREF key, BYTE alpha, DWORD flags);
BOOL GetLayeredWindowAttributes(HWND hwnd, COLORREF* key, BYTE* alpha, DWORD* flags);
// The window's shape (SetWindowRgn): only the pixels of the region (window coordinates) belong to the window
// and are drawn; the window keeps a copy, and null gives it back its whole rectangle. FALSE for a gone, child or
// message-only window. GetWindowRgn copies the shape into the region given (made anew) and answers its kind
// (SIMPLEREGION, COMPLEXREGION), or RGN_ERROR for a window without one.
BOOL SetWindowRgn(HWND hwnd, const CRgn* region, BOOL redraw);
int GetWindowRgn(HWND hwnd, CRgn* region);
// Raises a top-level window above its siblings; FALSE for a gone or message-only window.
BOOL BringWindowToTop(HWND hwnd);
// Puts a child window above its sibling windows (a control that lies over another child, such as a button over
// a grid's header); FALSE for a top-level window or no window.
BOOL RaiseChildWindow(HWND hwnd);

// This program's windows of a window class (compared without regard to case), oldest first, as EnumWindows
// and GetClassName would find them.
std::vector<HWND> FindWindowsOfClass(const std::string& className);

// The direct child windows of a window, in the order they were created or moved under it (GW_CHILD, then
// GW_HWNDNEXT); empty for a gone window.
std::vector<HWND> GetChildWindows(HWND hwnd);
// Sends a message to every descendant of a window, each parent before its children; a window that a message
// destroys is skipped with its children.
void SendMessageToDescendants(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
