#pragma once
// What the modes' sheets read of the running application, handed down by it at start-up (the application lies
// above the sheets): the frame manager's trade-bar state and whether system pages may be edited.

#include <functional>
#include <optional>

struct ModeSheetHooks {
  // The frame manager's trade-bar state; nothing (or an empty hook) when there is no frame manager.
  std::function<std::optional<int>()> tradeBarState;
  // CkvApp::IsEditSystemPage; an empty hook reads FALSE.
  std::function<bool()> isEditSystemPage;
};

// Replaces the hooks; returns the ones before.
ModeSheetHooks SetModeSheetHooks(ModeSheetHooks hooks);
// Nothing when there is no frame manager.
std::optional<int> GetModeSheetTradeBarState();
bool IsModeSheetEditSystemPage();
