#pragma once
// The idle update of a main frame, run by the application's idle processing and the frame's timer: the
// drawing tools and the status bar's tip always, and with the flag the enable and check states of every
// command the frame's bars show.

#include <functional>
#include <vector>

#include "platform/core/WinTypes.h"

class CToolBar;
class CWnd;

struct IdleUpdateTargets {
  CWnd* frame = nullptr;
  std::vector<CToolBar*> toolBars;
  // Empty when the frame lacks the part.
  std::function<void()> drawingToolsIdle;
  std::function<void()> refreshStatusTip;
  std::function<void(UINT message, WPARAM wParam, LPARAM lParam)> sendToDescendants;
};

// Nothing (FALSE) while the frame window is missing or disabled, so a modal dialog's frame keeps its states.
BOOL RunIdleUpdate(const IdleUpdateTargets& targets, BOOL updateCommands);
