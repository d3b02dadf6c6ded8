#pragma once
// How the window layer shows a CMenu in a Qt pop-up: other platform/ui files that open a menu of their own (a
// tool-bar button's drop-down) fill it the way the menu bar and TrackPopupMenu do, in the program's menu look.

#include <functional>

#include "platform/core/WinTypes.h"

class CMenu;
class QMenu;

namespace wndlayer {
// Adds the items of menu to qmenu (separators, pop-ups, states); a chosen command is reported through onChoose.
void FillQtMenu(QMenu* qmenu, const CMenu& menu, const std::function<void(UINT)>& onChoose);
}  // namespace wndlayer
