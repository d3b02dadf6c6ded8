#pragma once
// Rules the main frame applies to its menu bar and commands: the placeholder captions of the configured main
// menus, function-key shortcut texts, the commands that stay available while disconnected, and which
// sales-menu map serves the user.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CMenu;

// Controls whose caption contains the placeholder text take the captions of the configured main-menu entries;
// placeholders beyond the entries are removed. Returns the number of controls removed.
int ApplyMainMenuEntries(CMenu& menuBar, const std::string& placeholder, const std::vector<std::string>& captions);
// The shortcut text of a hot key: the pattern (string 38246) with the function-key number key - 111; empty for
// key 0.
std::string HotKeyShortcutText(const std::string& pattern, UINT key);
// Commands the connection gate never disables.
BOOL IsAlwaysAvailableCommand(UINT id);
// 1505 when the login's "ChangePwd" value (the text between '>' and '<') is "0", else 1500.
int GetModuleMapKey(const std::string& changePwdValue);
