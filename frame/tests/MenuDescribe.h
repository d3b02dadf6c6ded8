#pragma once
// A menu's captions in one line, for tests comparing what a menu shows: "a|b{c|d}|-", pop-ups with their items
// in braces, separators as "-".

#include <string>

#include "platform/ui/Menu.h"

inline std::string DescribeMenu(const CMenu& menu) {
  std::string out;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    if (!out.empty()) out += "|";
    if ((item->flags & MF_SEPARATOR) != 0)
      out += "-";
    else if (item->popup)
      out += item->text + "{" + DescribeMenu(*item->popup) + "}";
    else
      out += item->text;
  }
  return out;
}
