/*
 * Turns a flat table of command ids into a two-level menu: the pop-up is filled first, then handed
 * to an outer menu, where it sits at position 0 without a caption.
 */
#include "platform/ui/MenuResource.h"

#include "platform/ui/Menu.h"

std::unique_ptr<CMenu> MenuFromResourceItems(const std::vector<UINT>& items,
                                             const std::function<std::string(UINT)>& loadText) {
  auto popup = std::make_unique<CMenu>();
  popup->CreatePopupMenu();
  for (UINT command : items) {
    if (command == kMenuResourceSeparator) {
      popup->AppendMenu(MF_SEPARATOR);
      continue;
    }
    const std::string text = loadText ? loadText(command) : std::string();
    // Without a loader, command 6450 reads "6450".
    popup->AppendMenu(MF_STRING, command, text.empty() ? std::to_string(command) : text);
  }
  auto menu = std::make_unique<CMenu>();
  menu->CreateMenu();
  menu->AppendPopup(std::move(popup), std::string());
  return menu;
}
