#pragma once
// Chooses a workspace tab of a status bar as the user does: a click in the middle of the tab of a workspace key,
// once the strip has laid the tab out.

#include <gtest/gtest.h>

#include "frame/KVStatusBar.h"
#include "platform/ui/Wait.h"

inline void ClickStatusBarTab(CKVStatusBar& statusBar, int key) {
  CVeskaFlatTabCtrl& tabs = statusBar.GetTabCtrl();
  const int index = tabs.FindKey(key);
  ASSERT_GE(index, 0) << "no tab of key " << key;
  ASSERT_TRUE(PumpMessagesUntil([&] { return !tabs.GetItemRect(index).IsRectEmpty(); }, 5000)) << key;
  const CRect rect = tabs.GetItemRect(index);
  tabs.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2));
}
