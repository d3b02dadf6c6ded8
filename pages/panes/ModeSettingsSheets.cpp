#include "pages/panes/ModeSettingsSheets.h"

#include <map>
#include <utility>

namespace {

// Entries are emptied, never erased, so a reference handed out by GetModeSettingsSheet stays valid.
std::map<int, CPaneWnd::SheetFactory>& ModeSheets() {
  static std::map<int, CPaneWnd::SheetFactory> sheets;
  return sheets;
}

}  // namespace

CPaneWnd::SheetFactory SetModeSettingsSheet(int mode, CPaneWnd::SheetFactory factory) {
  CPaneWnd::SheetFactory& slot = ModeSheets()[mode];
  CPaneWnd::SheetFactory before = std::move(slot);
  slot = std::move(factory);
  return before;
}

const CPaneWnd::SheetFactory& GetModeSettingsSheet(int mode) { return ModeSheets()[mode]; }
