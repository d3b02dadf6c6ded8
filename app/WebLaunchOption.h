#pragma once
// The broker's web-login option of the command line ("-launchOvai token,..."): the word is shown to the user,
// the argument goes to the frame manager's web-login handler, and the argument, which carries the broker's
// launch token, never reaches a log in clear.

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

// Scans the command line's option pairs; for each "launchOvai" option (exact case) logs it masked, and with a
// non-empty argument shows one message box with the option word and sends WM_BROKER_WEB_LOGIN (0, &argument)
// to target when it is a window. An empty argument ends the scan. TRUE when at least one option was handled
// (the login service's own login then does not start).
BOOL HandleWebLaunchOptions(const std::string& commandLine, HWND target);

// The command line or joined argument text with the argument of every "launchOvai" option hidden, for logs.
std::string MaskWebLaunchArguments(const std::string& text);
// The same for an argument list: the element after a "-launchOvai" or "/launchOvai" option is hidden.
std::vector<std::string> MaskWebLaunchArguments(const std::vector<std::string>& args);
// The link-command text of the arguments after the program path: each followed by a comma.
std::string JoinLinkArguments(const std::vector<std::string>& args);
