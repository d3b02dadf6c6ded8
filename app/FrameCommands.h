#pragma once
// The enabling rules of the frame manager's commands: one answer per command id from the state the menus and
// tool bars grey them by. The frame manager and the main frames ask the same rules for these ids.

#include <functional>

#include "frame/CommandWindowRules.h"
#include "platform/core/WinTypes.h"

// What a command's rule reads.
struct FrameCommandState {
  bool serviceConnected = false;
  bool tradeEdition = false;
  int autoLoginMode = 0;
  // Whether application menu entry n exists and is available; unset: none does.
  std::function<bool(int entry)> appMenuEntryAvailable;
  // Whether trade server k is connected; unset: none is.
  std::function<bool(int server)> tradeServerConnected;
  // The frame manager's windows its commands open: a command whose window is missing is greyed, whatever its
  // other rule says.
  ManagerCommandWindows windows;
};

enum class FrameCommandRule {
  kNotOurs,    // not a command of the frame manager
  kEnabled,
  kDisabled,
  kUnchanged,  // the frame manager leaves the item as it is (no update rule)
};

// The rule of a command id in the given state (the window rule last).
FrameCommandRule GetFrameCommandRule(UINT id, const FrameCommandState& state);
// The check mark of command 1910 (the pop-up setting).
inline bool IsShowPopupChecked(BOOL showPopup) { return showPopup != FALSE; }
