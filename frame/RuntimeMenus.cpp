/*
 * Builds menus at run time from module maps and edits menu bars by copying items. The link and
 * mode menus both walk two levels, a map and the maps its nodes point to, and append to the menu
 * they are given without clearing it. CopyMenuItem is the shared step of the copying functions.
 */
#include "frame/RuntimeMenus.h"

#include <cstdlib>

#include "ext/base/KVLog.h"
#include "frame/CmdMgr.h"
#include "frame/ConfigMenuBuilder.h"
#include "frame/KVMap.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Menu.h"
#include "util/PageURL.h"

namespace {

constexpr char kPopupMarker[] = "popup";

int NumberOf(const std::string& text) { return std::atoi(text.c_str()); }

}  // namespace

void CopyMenuItem(CMenu& to, const CMenu::Item& item) {
  if (item.popup) {
    // The target gets its own clone of the popup, so both menus can be changed or destroyed
    // separately.
    to.AppendPopup(item.popup->Clone(), item.text, item.flags, item.controlId);
  } else if ((item.flags & MF_SEPARATOR) != 0) {
    to.AppendMenu(MF_SEPARATOR);
  } else {
    to.AppendMenu(item.flags, item.id, item.text);
  }
  to.SetItemData(to.GetMenuItemCount() - 1, item.data);
}

void AppendMenuCopy(CMenu& to, const CMenu& from) {
  for (int i = 0; i < from.GetMenuItemCount(); ++i) CopyMenuItem(to, *from.GetItem(i));
}

BOOL BuildLinkMenu(CMenu& menu, int mapId, const ModuleMapSource& maps, CCmdMgr& registry) {
  // Empties the registry even when the map is then not found, so command ids from an earlier build
  // must no longer be used.
  registry.RemoveAll();
  CKVMap map;
  if (!maps || !maps(mapId, map)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildLinkMenu() no module map %d", mapId);
    return FALSE;
  }
  for (const CNode& node : map.Nodes()) {
    if (node.link.empty()) continue;
    if (node.link.find(kPopupMarker) == std::string::npos) {
      const UINT id = registry.AddCommand(node.link, node.name, node.name);
      if (id != 0) menu.AppendMenu(MF_STRING, id, node.name);
      continue;
    }
    CPageURL url;
    url.Parse(node.link);
    CKVMap sub;
    // A missing submenu map costs only this node, whereas a missing top map fails the whole build.
    if (!maps(NumberOf(url.GetTarget()), sub)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildLinkMenu() no module map for %s", node.link.c_str());
      continue;
    }
    auto popup = std::make_unique<CMenu>();
    popup->CreatePopupMenu();
    for (const CNode& item : sub.Nodes()) {
      if (item.link.empty()) continue;
      const UINT id = registry.AddCommand(item.link, item.name, item.name);
      if (id != 0) popup->AppendMenu(MF_STRING, id, item.name);
    }
    menu.AppendPopup(std::move(popup), node.name);
  }
  // Tells whether the map had nodes, not whether an item was added: nodes without links still give
  // TRUE.
  return map.GetSize() > 0 ? TRUE : FALSE;
}

BOOL BuildModeMenu(CMenu& menu, int mapId, const ModuleMapSource& maps) {
  CKVMap map;
  if (!maps || !maps(mapId, map)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildModeMenu() no module map %d", mapId);
    return FALSE;
  }
  for (const CNode& node : map.Nodes()) {
    if (node.link.empty()) continue;
    CPageURL url;
    url.Parse(node.link);
    CKVMap second;
    if (!maps(NumberOf(url.GetTarget()), second)) continue;
    for (const CNode& item : second.Nodes()) {
      if (item.link.empty()) continue;
      CPageURL modeUrl;
      modeUrl.Parse(item.link);
      const int mode = NumberOf(modeUrl.GetQuery());
      // A mode out of range ends the build, but items appended before it stay in the menu.
      if (mode < kDisplayModeFirst || mode > kDisplayModeLast) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::BuildModeMenu() mode %d of %s", mode, item.link.c_str());
        return FALSE;
      }
      // The command follows the mode's distance from the first one: kDisplayModeFirst + 2 gives
      // kCmdModulePage981 + 2.
      menu.AppendMenu(MF_STRING, kCmdModulePage981 + static_cast<UINT>(mode - kDisplayModeFirst),
                      CConfigMenuBuilder::EscapeCaption(item.name));
    }
  }
  return TRUE;
}

// On FALSE the bar is unchanged, but the popup is freed, as it was passed by value. On success
// every popup in the bar is a new clone, so pointers to earlier ones, including the one passed in,
// must not be kept.
BOOL ReplaceMenuBarControl(CMenu& bar, int position, std::unique_ptr<CMenu> popup, const std::string& caption,
                           UINT controlId) {
  if (!popup || position < 0 || position >= bar.GetMenuItemCount()) return FALSE;
  CMenu rebuilt;
  rebuilt.CreateMenu();
  for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
    if (i == position) {
      rebuilt.AppendPopup(std::move(popup), caption, MF_STRING, controlId);
    } else {
      CopyMenuItem(rebuilt, *bar.GetItem(i));
    }
  }
  while (bar.GetMenuItemCount() > 0) bar.RemoveMenu(0, MF_BYPOSITION);
  for (int i = 0; i < rebuilt.GetMenuItemCount(); ++i) CopyMenuItem(bar, *rebuilt.GetItem(i));
  return TRUE;
}

int FindMenuBarControl(const CMenu& bar, UINT id) {
  for (int i = 0; i < bar.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = bar.GetItem(i);
    // A popup matches by its control id only; a plain item matches by either id. The first match
    // wins.
    if (item->controlId == id || (!item->popup && item->id == id)) return i;
  }
  return -1;
}
