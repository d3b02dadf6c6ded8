#pragma once
// Menus the main frame builds at run time from the module maps of the configuration: the application menu's
// links, the service menu's display modes, and the swap of a menu-bar control for a built pop-up.

#include <functional>
#include <memory>
#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Menu.h"

class CCmdMgr;
class CKVMap;

// A module map of the configuration by id; false when there is none.
using ModuleMapSource = std::function<bool(int mapId, CKVMap& out)>;

// Fills menu from module map mapId: registry (the application-menu registry) is emptied; every node with a
// link becomes an item with an id from the registry, a link holding "popup" names (as its target) a second
// map whose nodes become a pop-up under the node's caption. TRUE when the map had nodes.
BOOL BuildLinkMenu(CMenu& menu, int mapId, const ModuleMapSource& maps, CCmdMgr& registry);
// Fills menu flat from the maps that the nodes of map mapId name: each of their nodes' query n from 8 to 14
// becomes command 6275 + (n - 8) with the node's caption; any other n ends the build with FALSE.
BOOL BuildModeMenu(CMenu& menu, int mapId, const ModuleMapSource& maps);
// Appends a copy of one item of another menu (a pop-up deep, its item data kept).
void CopyMenuItem(CMenu& to, const CMenu::Item& item);
// Appends copies of every item of from to to.
void AppendMenuCopy(CMenu& to, const CMenu& from);
// Puts a pop-up control with caption and controlId in the place of the bar's item at position; the other
// items stay as they are. FALSE for a bad position or a null pop-up.
BOOL ReplaceMenuBarControl(CMenu& bar, int position, std::unique_ptr<CMenu> popup, const std::string& caption,
                           UINT controlId);
// The position of the bar item whose control id (or command id) is id; -1 when there is none.
int FindMenuBarControl(const CMenu& bar, UINT id);
