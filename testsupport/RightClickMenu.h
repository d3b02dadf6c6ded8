#pragma once
// A person's right click at a point of a window (the pointer moved over the spot, the right button pressed and
// released there), and what the menus it opened offered; they are closed with nothing chosen.

#include <algorithm>
#include <string>
#include <vector>

#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"

// What a menu that opened offered: its items' ids and texts, top level.
struct OpenedMenuSeen {
  int opened = 0;
  std::vector<UINT> ids;
  std::vector<std::string> texts;
  bool Offers(UINT id) const { return std::find(ids.begin(), ids.end(), id) != ids.end(); }
};

// The right button pressed and released at a point of a window, after the pointer came there; the menus that open
// are looked at and closed with nothing chosen.
inline OpenedMenuSeen RightClickAt(CWnd* wnd, CPoint at) {
  OpenedMenuSeen seen;
  const CMenu::TrackResponder previous = CMenu::SetTrackResponder([&seen](const CMenu& menu) {
    ++seen.opened;
    seen.ids.clear();
    seen.texts.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      seen.ids.push_back(menu.GetMenuItemID(i));
      seen.texts.push_back(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    }
    return 0u;
  });
  const LPARAM point = MAKELPARAM(at.x, at.y);
  wnd->SendMessage(WM_MOUSEMOVE, 0, point);
  wnd->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, point);
  wnd->SendMessage(WM_RBUTTONUP, 0, point);
  CMenu::SetTrackResponder(previous);
  return seen;
}

