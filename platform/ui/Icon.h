#pragma once
// The program's icons by resource id, and a window's icons (the picture its title bar and the task bar show).
// A picture is "<install>/res/icons/<id>.png"; a window keeps a big and a small icon as Windows does
// (WM_SETICON), and the window system is shown the big one, else the small one.

#include <string>

#include "platform/core/WinTypes.h"

class CWnd;

struct HICON__;
using HICON = HICON__*;

// The icon of a resource id, loaded once and kept for the run; null while it has no picture (looked for again
// at the next call).
HICON LoadResIcon(UINT iconId);
// Where the icon pictures are taken from instead of the install folder's res/icons (empty: the install folder).
void SetResIconFolder(const std::string& folder);
// The file the picture of an icon id is read from.
std::string GetResIconPath(UINT iconId);

// A window's big (TRUE) or small icon: set (the old one answered) and asked. A window that is gone has none.
HICON SetWindowIcon(CWnd* wnd, HICON icon, BOOL bigIcon);
HICON GetWindowIcon(const CWnd* wnd, BOOL bigIcon);
