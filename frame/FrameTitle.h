#pragma once
// The caption of a main frame: the product label and name, the user's login text, the login name with its
// tail hidden, the workspace shown and, with a trade library, the two trade connection states.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

// Everything the caption is made of, gathered by the frame from its services.
struct FrameTitleParts {
  std::string appName;
  // Whether the login service reports the application initialised, and its login text.
  bool appInitDone = false;
  std::string loginText;
  // The trade library runs in simulation type 2.
  bool simulation = false;
  // The login-service manager's connection state and the user's login name.
  int loginState = 0;
  std::string loginName;
  // Workspaces: how many windows exist, the current key and its tab kind, the active document's title, and the
  // trade view's caption (empty without a trade view).
  int workspaceCount = 0;
  int workspaceKey = -1;
  int tabKind = 1;
  std::string documentTitle;
  std::string tradeViewCaption;
  // The trade library's two connection states; ignored without one.
  bool tradeLibrary = false;
  int tradeState1 = 0;
  int tradeState2 = 0;
  // The user settings' extra caption text.
  std::string extraTitle;
};

// The login name with its tail hidden as the main log hides it (HideLoginNameTail: the last five characters
// replaced by "*****"), then ":".
std::string MaskLoginName(const std::string& name);
// The caption; loadString gives the texts of the language resource module.
std::string BuildFrameTitle(const FrameTitleParts& parts, const std::function<std::string(UINT)>& loadString);
