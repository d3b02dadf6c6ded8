#pragma once
// The internal links of the broker's trade menus ("command://"): a frame command posted to the frame manager
// ("FrameMgr?"), to its first main frame ("MainFrame?") or to both, or the certificate web command
// ("sz_InvokeCaWeb?" and a number).

#include <optional>
#include <string>

#include "platform/core/WinTypes.h"

struct MenuCommandLink {
  bool frameManager = false;
  bool mainFrame = false;
  bool caWeb = false;  // the certificate web command, which posts nothing
  int number = 0;      // the command, or the certificate web command's value
};

// Whether the link is an internal one.
bool IsMenuCommandLink(const std::string& link);
// The link read; nothing for a link that is not internal or whose number is not a plain decimal number.
std::optional<MenuCommandLink> ParseMenuCommandLink(const std::string& link);
// Posts WM_COMMAND with the number to the named windows, the main frame first. TRUE when the link named a
// window; FALSE (logged) when it named none or a named window is not there.
BOOL PostMenuCommand(const MenuCommandLink& command);
