#include "modes/ModeSheetHooks.h"

#include <utility>

namespace {

ModeSheetHooks& Hooks() {
  static ModeSheetHooks hooks;
  return hooks;
}

}  // namespace

ModeSheetHooks SetModeSheetHooks(ModeSheetHooks hooks) { return std::exchange(Hooks(), std::move(hooks)); }

std::optional<int> GetModeSheetTradeBarState() {
  return Hooks().tradeBarState ? Hooks().tradeBarState() : std::nullopt;
}

bool IsModeSheetEditSystemPage() { return Hooks().isEditSystemPage && Hooks().isEditSystemPage(); }
