#pragma once
// A user's click on a tab of a tab strip, for the tests of the tab containers and of the pages that hold them.

#include <gtest/gtest.h>

#include "controls/RoraraTabCtrl.h"
#include "platform/ui/Messages.h"
#include "tick/TabContainerWnd.h"

inline void ClickStripTab(CRoraraTabCtrl* strip, int tab) {
  ASSERT_NE(strip, nullptr);
  const CPoint at = strip->GetItemRect(tab).CenterPoint();
  strip->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  strip->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
}

inline void ClickTab(CTabContainerWnd& wnd, int tab) { ClickStripTab(wnd.GetTabCtrl(), tab); }
