#pragma once
// The rules a main frame applies to its menu bar after building it: the trade-service pop-up follows the
// service's menu switch, the fills-report pop-ups follow their module, and the display-mode commands show the
// frame manager's function keys.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CMenu;
class CMenuControlState;

// What the rules read from the rest of the program, gathered by the frame.
struct MenuVisibilityInputs {
  // The menu switch of the trade-service record of the active trade pane (off without a record).
  BOOL tradeMenuSwitch = FALSE;
  // Whether the fills-report module is enabled, and the captions leading to its pop-ups (strings 47281 and
  // 47282).
  BOOL fillsReportEnabled = FALSE;
  std::vector<std::string> fillsReportPath;
  // Whether the frame manager exists, and its hot keys 0 and 1 (virtual-key codes, 0: none).
  bool hasFrameMgr = false;
  UINT hotKeys[2] = {0, 0};
  // The shortcut text pattern (string 38246).
  std::string shortcutPattern;
};

void ApplyMenuVisibilityRules(CMenu& menuBar, CMenuControlState& state, const MenuVisibilityInputs& inputs);

// When the key is not 0, the command's item in the bar gets the key's shortcut text (the pattern with the
// function-key number). FALSE for key 0 or a command the bar lacks.
BOOL SetHotKeyShortcut(CMenu& bar, UINT id, UINT key, const std::string& pattern);
