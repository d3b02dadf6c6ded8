// The pane's mode tool bar: a windowless object of five drop-down buttons, each with its own empty menu.

#include <set>

#include <gtest/gtest.h>

#include "controls/ControlsConstants.h"
#include "controls/DropDownButton.h"
#include "controls/ModeToolBar.h"

namespace {

// A mode tool bar carries five drop-down buttons, each with a pop-up menu of its own.
constexpr int kBarMenus = 5;

TEST(ModeToolBarTest, FiveButtonsWithEmptyMenusOfTheirOwnOnAWindowlessBlackBar) {
  const int before = CDropDownButtonBase::GetLiveMenuCount();
  {
    CModeToolBar bar;
    EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before + kBarMenus);
    EXPECT_FALSE(bar.IsBarCreated());
    EXPECT_EQ(bar.GetBackColor(), 0u);
    std::set<const CMenu*> menus;
    for (int i = 0; i < kModeToolBarButtonCount; ++i) {
      SCOPED_TRACE(i);
      CModeToolBar::Button* button = bar.GetButton(i);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->GetMenu().IsCreated());
      EXPECT_EQ(button->GetMenu().GetMenuItemCount(), 0);
      EXPECT_EQ(button->GetHandlerCount(), 0u);
      EXPECT_EQ(button->GetSafeHwnd(), nullptr);
      menus.insert(&button->GetMenu());
    }
    EXPECT_EQ(menus.size(), static_cast<size_t>(kBarMenus));
    EXPECT_EQ(bar.GetButton(-1), nullptr);
    EXPECT_EQ(bar.GetButton(kModeToolBarButtonCount), nullptr);
  }
  EXPECT_EQ(CDropDownButtonBase::GetLiveMenuCount(), before);
}

}  // namespace
