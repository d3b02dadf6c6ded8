#pragma once
// Whether a page-file command may run now: the new and open commands stay off while the frame shows its
// order-return or trade workspace, and the page-file commands need the simple trade-bar state.

#include <optional>

#include "platform/core/WinTypes.h"

// tabKind: the kind of the status-bar tab of the frame's current workspace, none without a frame or without
// its status bar (then every command may run); tradeBarState: the frame manager's trade-bar state, none
// without a frame manager.
BOOL CanRunPageFileCommand(UINT id, std::optional<int> tabKind, std::optional<int> tradeBarState);
