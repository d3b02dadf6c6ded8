// The demo's main frame: a right-click on its quick bar shows the tool bars' context menu with the frame's own
// command states, and a chosen item runs on the frame (the status bar goes and comes back); the trade menu
// button stands at the menu bar's right end after the start-up and its login built the menus again.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "data/SymbolUtil.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradeMenuButton.h"
#include "platform/ui/AnimateCtrl.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"
#include "testsupport/DemoPageFixture.h"

namespace demo_bars_menu_test {

class DemoBarsMenuTest : public DemoPageFixture {};

TEST_F(DemoBarsMenuTest, ARightClickOnTheQuickBarOffersTheBarsMenuAndRunsTheChosenCommand) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CKVToolBar* bar = frame->GetToolBar(kQuickBarSlot);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(frame->IsStatusBarShown());
  std::vector<UINT> items;
  std::vector<std::pair<UINT, bool>> greyed;
  UINT choose = 59393;
  auto previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
    items.clear();
    greyed.clear();
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
      const UINT id = menu.GetMenuItemID(i);
      items.push_back(id);
      if (id != 0) greyed.emplace_back(id, (menu.GetMenuState(id, MF_BYCOMMAND) & MF_GRAYED) != 0);
    }
    return choose;
  });
  ASSERT_TRUE(bar->ContextMenuAsUser(CPoint(3, 3)));
  const auto has = [&items](UINT id) { return std::find(items.begin(), items.end(), id) != items.end(); };
  EXPECT_TRUE(has(59393) && has(6256) && has(6220)) << "the frame's bars and panes";
  EXPECT_EQ(has(6262) && has(6263), IsModuleEnabled(14) != FALSE) << "the fills report bar with its module";
  for (const auto& [id, grey] : greyed) {
    CCmdUI ui;
    ui.m_nID = id;
    frame->UpdateCommand(ui);
    EXPECT_EQ(grey, !ui.m_enabled) << id << " as the frame's command is";
  }
  EXPECT_FALSE(frame->IsStatusBarShown()) << "59393 chosen: the status bar goes";
  ASSERT_TRUE(bar->ContextMenuAsUser(CPoint(3, 3)));
  EXPECT_TRUE(frame->IsStatusBarShown()) << "and comes back";
  choose = 0;
  ASSERT_TRUE(bar->ContextMenuAsUser(CPoint(3, 3)));
  EXPECT_TRUE(frame->IsStatusBarShown()) << "nothing chosen, nothing done";
  CMenu::SetTrackResponder(previous);
}

// The start-up and the trade login build the menu bar more than once; the button is shown, with its own size,
// at the bar's right end of the frame the user meets, and the busy icon beside it (trade-menu-button.png in the
// working folder).
TEST_F(DemoBarsMenuTest, TheTradeMenuButtonAndTheBusyIconShowAtTheMenuBarsRightEndAfterTheStart) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  PumpMessagesUntil([] { return false; }, 300);
  CTradeMenuButton* button = frame->GetTradeMenuButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(frame->GetMenuBar()->GetRightControl(), button);
  EXPECT_TRUE(button->IsWindowVisible());
  CRect place;
  button->GetWindowRect(&place);
  CRect client;
  frame->GetClientRect(&client);
  CPoint origin(0, 0);
  ASSERT_TRUE(::ClientToScreen(frame->GetSafeHwnd(), &origin));
  EXPECT_EQ(place.Width(), kTradeMenuButtonWidth);
  EXPECT_EQ(place.Height(), kTradeMenuButtonHeight);
  EXPECT_GE(place.left - origin.x, client.Width() - kTradeMenuButtonWidth - kStatusAnimationSize - 16)
      << "at the right end";
  EXPECT_LT(place.top - origin.y, 30) << "on the menu bar";

  // The busy icon stands right of it, 24 pixels square, and turns only while asked to.
  CAnimateCtrl* busy = frame->GetStatusAnimation();
  ASSERT_NE(busy, nullptr) << "the installation's busy picture loads";
  EXPECT_EQ(frame->GetMenuBar()->GetRightControls(), (std::vector<CWnd*>{button, busy}));
  EXPECT_TRUE(busy->IsWindowVisible());
  CRect icon;
  busy->GetWindowRect(&icon);
  EXPECT_EQ(icon.Width(), kStatusAnimationSize);
  EXPECT_GE(icon.left, place.right) << "right of the button";
  EXPECT_GE(icon.right - origin.x, client.Width() - 8) << "at the right end";
  EXPECT_LE(icon.right - origin.x, client.Width());
  EXPECT_GT(busy->GetFrameCount(), 1);
  EXPECT_FALSE(busy->IsPlaying());
  frame->SendMessage(WM_STATUS_ANIMATION, 1, 0);
  EXPECT_TRUE(busy->IsPlaying());
  frame->SendMessage(WM_STATUS_ANIMATION, 0, 0);
  EXPECT_FALSE(busy->IsPlaying());
  EXPECT_EQ(busy->GetCurrentFrame(), 0);
  const std::string png = (std::filesystem::current_path() / "trade-menu-button.png").string();
  EXPECT_TRUE(frame->WriteScreenshot(png));
}

}  // namespace demo_bars_menu_test
