#include "frame/MenuPathRules.h"

#include "frame/FrameServiceIds.h"
#include "frame/MainFrameIds.h"
#include "frame/MenuBarRules.h"
#include "frame/MenuControlState.h"
#include "platform/ui/Menu.h"

namespace {

// Every pop-up item with one of the trade-menu control ids, at any depth, shows its trade-service pop-up as the
// switch says. A menu is changed before its items are walked, so the walk never meets a removed pop-up.
void ApplyTradeMenuRule(CMenu& menu, CMenuControlState& state, BOOL on) {
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu.GetItem(i);
    CMenu* sub = menu.GetSubMenu(i);
    if (item == nullptr || sub == nullptr) continue;
    for (UINT controlId : kTradeMenuControlIds)
      if (item->controlId == controlId) state.SetPopupVisibleFor(*sub, kCmdTradeServiceDialog, on);
    ApplyTradeMenuRule(*sub, state, on);
  }
}

}  // namespace

void ApplyMenuVisibilityRules(CMenu& menuBar, CMenuControlState& state, const MenuVisibilityInputs& inputs) {
  ApplyTradeMenuRule(menuBar, state, inputs.tradeMenuSwitch);

  state.SetPopupVisibleByPath(inputs.fillsReportPath, menuBar, kCmdFillsReportBar, inputs.fillsReportEnabled);
  state.SetPopupVisibleByPath(inputs.fillsReportPath, menuBar, kCmdFillsReportSettings, inputs.fillsReportEnabled);

  if (inputs.hasFrameMgr) {
    SetHotKeyShortcut(menuBar, kCmdDisplayMode1, inputs.hotKeys[0], inputs.shortcutPattern);
    SetHotKeyShortcut(menuBar, kCmdDisplayMode2, inputs.hotKeys[1], inputs.shortcutPattern);
  }
}

BOOL SetHotKeyShortcut(CMenu& bar, UINT id, UINT key, const std::string& pattern) {
  if (key == 0) return FALSE;
  return SetMenuItemShortcut(bar, id, HotKeyShortcutText(pattern, key));
}
