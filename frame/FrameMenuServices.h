#pragma once
// The texts and menus of the configuration a main frame builds its menu bar and pop-ups from.
// Handed over once at start-up with the other frame services (frame/MainFrameServices.h); an empty function
// means the service is not there and the frame takes the answer a program without it would give.

#include <functional>
#include <string>
#include <vector>

#include "frame/ConfigMenuBuilder.h"
#include "platform/core/WinTypes.h"

class CBaseXMLInfo;
class CKVMap;

struct FrameMenuServices {
  // Texts of the language resource module; empty: the resource module's LoadString.
  std::function<std::string(UINT)> loadString;
  // The configured main-menu entries and what building the menus asks of the program.
  std::function<std::vector<const CBaseXMLInfo*>()> mainMenus;
  std::function<MenuBuildContext()> menuContext;
  // The configuration's table of command names: the command a "command://" link names; false when none.
  std::function<bool(const std::string& name, UINT* command)> commandByName;
  // A module map of the configuration by id; false when there is none.
  std::function<bool(int mapId, CKVMap& out)> moduleMap;
  // Whether the login's user functions grant an address that asks for one.
  std::function<bool(const std::string& address)> hasUIFunc;
  // The configuration's symbol context-menu definition for a symbol type and sub-type, with the symbol's own
  // entitlement and profile items for the symbol id (empty: none); null when none.
  std::function<const CBaseXMLInfo*(int type, int subType, const std::string& symbolId)> symbolMenuDefinition;
  // The user settings' application-menu text (CUserSettings::GetMenuText); empty: no application menu.
  std::function<std::string()> appMenuText;
  // Reloads the configuration's menus (after a login), before the frame rebuilds its menu bar.
  std::function<void()> reloadConfigMenus;
};

const FrameMenuServices& GetFrameMenuServices();
