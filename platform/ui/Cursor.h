#pragma once
// Mouse cursors in Win32 terms: the system cursors by their IDC_ ids, shown over the window that holds the
// mouse capture or, without one, over the window the mouse last moved over.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

struct HCURSOR__;
using HCURSOR = HCURSOR__*;

constexpr int IDC_ARROW = 32512;
constexpr int IDC_IBEAM = 32513;
constexpr int IDC_WAIT = 32514;
constexpr int IDC_CROSS = 32515;
constexpr int IDC_SIZENWSE = 32642;
constexpr int IDC_SIZENESW = 32643;
constexpr int IDC_SIZEWE = 32644;
constexpr int IDC_SIZENS = 32645;
constexpr int IDC_SIZEALL = 32646;
constexpr int IDC_NO = 32648;
constexpr int IDC_HAND = 32649;

// A system cursor (instance null) by its id; null for an unknown id or a program resource.
HCURSOR LoadCursor(HINSTANCE instance, int id);
// A cursor of the program's resources: the picture <id>.png of the cursor folder, with its hot spot at the
// picture's top-left corner; null when there is no such picture. An id gives the same handle each time.
HCURSOR LoadCursorResource(int id);
// The cursor folder: the install folder's res/cursors unless set (tests use the source tree's).
void SetCursorFolder(const std::string& folder);
// Shows the cursor and returns the one shown before; null hides it.
HCURSOR SetCursor(HCURSOR cursor);
HCURSOR GetCursor();
// The cursor a window shows (null when hidden or the window has none of these system cursors).
HCURSOR GetWindowCursor(HWND hwnd);
// The mouse position in screen coordinates; FALSE (point untouched) without a window system.
BOOL GetCursorPos(CPoint* point);
// Moves the mouse pointer to the screen point (kept inside the cursor clip); FALSE without a window system.
BOOL SetCursorPos(int x, int y);
// Keeps the mouse inside a screen rectangle (right and bottom exclusive) until the clip is lifted with null: the
// pointer is brought inside at once, and every mouse message the windows get reports a point inside it, as
// Windows confines the cursor. An empty rectangle is refused (FALSE).
BOOL ClipCursor(const CRect* rect);
// The clip rectangle; without one, the whole desktop (an empty rectangle without a window system).
BOOL GetClipCursor(CRect* rect);
