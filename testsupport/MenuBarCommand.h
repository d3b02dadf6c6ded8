#pragma once
// The command of a menu item found by its text, as a person finds it in the menu bar: the end-to-end tests
// choose items of the demo's menus this way.

#include <string>

#include "platform/ui/Menu.h"

// The command of the item with that text, in the menu or any of its sub-menus; 0 when none has it.
inline UINT MenuBarCommand(CMenu* menu, const std::string& text) {
  for (int i = 0; menu != nullptr && i < menu->GetMenuItemCount(); ++i) {
    if (CMenu* sub = menu->GetSubMenu(i)) {
      if (const UINT id = MenuBarCommand(sub, text)) return id;
    } else if (menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION) == text) {
      return menu->GetMenuItemID(i);
    }
  }
  return 0;
}
