#pragma once
// Drives the K-line pane's menus as a user does: a main chart type picked from the pane's menu (telling whether
// it was offered enabled) and a frequency picked from its frequency menu.

#include "ext/base/FrequencyUtility.h"
#include "platform/ui/Menu.h"
#include "ta/chartwnd/KChartCmdConstants.h"
#include "ta/chartwnd/KChartPaneWnd.h"

// Picks a main type from the pane's menu; whether the item was offered enabled (a greyed one is not picked).
inline bool PickKChartMainType(CKChartPaneWnd* pane, UINT command) {
  bool enabled = false;
  const CMenu::TrackResponder old = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
    if (!menu.ContainsCommand(command)) return 0u;
    enabled = (menu.GetMenuState(command, MF_BYCOMMAND) & MF_GRAYED) == 0;
    return enabled ? command : 0u;
  });
  pane->SendMessage(WM_COMMAND, kcmd::kCmdButtonMenu, 0);
  CMenu::SetTrackResponder(old);
  return enabled;
}

// The frequency code of the minute bars of that many minutes; 0 when there is none.
inline int MinuteFrequencyOf(int minutes) {
  for (int f = 1; f <= CFrequencyUtility::kLast; ++f)
    if (CFrequencyUtility::IsMin(f) && CFrequencyUtility::GetMinutes(f) == minutes) return f;
  return 0;
}

// Picks a frequency from the pane's frequency menu.
inline void PickKChartFrequency(CKChartPaneWnd* pane, int freq) {
  const UINT command = CFrequencyUtility::SwitchKChartPopupID(freq);
  const CMenu::TrackResponder menus =
      CMenu::SetTrackResponder([command](const CMenu& menu) { return menu.ContainsCommand(command) ? command : 0u; });
  pane->SendMessage(WM_COMMAND, kcmd::kCmdFrequencyMenu, 0);
  CMenu::SetTrackResponder(menus);
}
