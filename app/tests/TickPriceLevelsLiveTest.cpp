// The demo's tick page (502) over 2330.TW, from its installation through start-up: the page offers the price
// levels and the company profile among its tabs; the price levels show the simulated market's named levels of
// the day with the last price among them, and that row follows the market's trades (price-levels.png).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"
#include "tick/F10QuickWatchWnd.h"
#include "tick/TickRSInfoWnd.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "platform/ui/Messages.h"
#include "web/TickF10ProfileView.h"
#include "app/tests/TickPageOpen.h"

namespace tickpricelevelslive_test {

constexpr std::uint64_t kLevelsMarketSeed = 56;
constexpr int kLevelsMarketRate = 40;
// The sim's levels of a trading day: AH, NH, CDP, NL, AL, H5, L5, H20 and L20.
constexpr int kSimLevelCount = 9;

TEST(TickPriceLevelsLiveTest, ThePriceLevelsOfTheTickPageFollowTheLastPrice) {
  DemoMarketClock market(kLevelsMarketSeed, kLevelsMarketRate);
  DemoProgram program{"tick-price-levels"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  market.Run(5, 2000);
  CTickPaneWnd* pane = OpenTickPage(frame);
  ASSERT_NE(pane, nullptr) << "page 502 opens a tick pane";
  EXPECT_NE(pane->FindKindTab(CTickRSInfoWnd::kKind), -1) << "the page offers the price levels";
  EXPECT_NE(pane->FindKindTab(kTickKindQuickWatch), -1) << "the page offers the company profile";
  ASSERT_TRUE(pane->SelectKind(CTickRSInfoWnd::kKind));
  auto* list = dynamic_cast<CTickRSInfoWnd*>(pane->GetChild(CTickRSInfoWnd::kKind));
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return list->IsWindowVisible() && list->GetLevelCount() > 0; }, kDemoWaitMs));
  EXPECT_EQ(list->GetLevelCount(), kSimLevelCount + 1) << "the day's levels and the last price";

  const std::string lastName = LoadString(CTickRSInfoWnd::kStrLastPrice);
  const CStockKey* key = pane->GetStockKey();
  ASSERT_NE(key, nullptr);
  for (int step = 0; step < 3; ++step) {
    market.Run(10, 2000);
    const int at = list->FindLevel(lastName);
    ASSERT_GE(at, 0) << "the last price's row";
    EXPECT_EQ(list->GetLevel(at).price, key->GetField(kFieldLast)) << "the row follows the trades";
    for (int i = 1; i < list->GetLevelCount(); ++i)
      EXPECT_GE(list->GetLevel(i - 1).price, list->GetLevel(i).price) << "highest first";
    EXPECT_TRUE(list->IsFollowing());
  }
  list->UpdateWindow();
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "price-levels.png").string()));
}

}  // namespace tickpricelevelslive_test

namespace tickprofilekeys_test {

// The kind the pane shows in its variable place.
int ShownKind(CTickPaneWnd* pane) {
  return pane->GetPlaceKind(pane->GetVariablePlace(pane->GetTickModeData()->GetLayout()));
}

TEST(TickProfileKeysLiveTest, ThePaneKeysPressedInTheProfilePageReachTheTickPane) {
  DemoProgram program{"tick-profile-keys"};
  CTickPaneWnd* pane = StartOnTickPage(program);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->SelectKind(kTickKindQuickWatch));
  auto* host = dynamic_cast<CF10QuickWatchWnd*>(pane->GetChild(kTickKindQuickWatch));
  ASSERT_NE(host, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return host->GetProfileWnd() != nullptr; }, kDemoWaitMs));
  auto* profile = dynamic_cast<CTickF10ProfileView*>(host->GetProfileWnd());
  ASSERT_NE(profile, nullptr);
  CKVHtmlCtrl* page = profile->GetHtmlCtrl();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->GetTakeFocus());
  PumpMessagesUntil([] { return false; }, 1500);
  EXPECT_TRUE(RenderToPng(pane, (PictureFolder() / "tick-html-views.png").string()));

  // Keys the page does not give the pane stay with it: nothing moves.
  for (UINT key : {static_cast<UINT>('A'), VK_RETURN, VK_DOWN}) {
    MSG msg{page->GetSafeHwnd(), WM_KEYDOWN, key, 0};
    EXPECT_FALSE(profile->PreTranslateMessage(&msg)) << key;
    EXPECT_EQ(ShownKind(pane), kTickKindQuickWatch) << key;
  }
  // With the keyboard of setting 0, Space steps the pane's tabs on, Backspace back; Up is the pane's too.
  const BOOL keyboard = g_pSysParam->GetKeyBoardType();
  g_pSysParam->SetKeyBoardType(0);
  const int tab = pane->FindKindTab(kTickKindQuickWatch);
  ASSERT_GE(tab, 0);
  MSG space{page->GetSafeHwnd(), WM_KEYDOWN, VK_SPACE, 0};
  ASSERT_TRUE(profile->PreTranslateMessage(&space));
  const int count = static_cast<int>(pane->GetAvailableKinds().size());
  EXPECT_EQ(ShownKind(pane), pane->GetAvailableKind((tab + 1) % count));
  // The pane took the profile away: its page gives up the focus.
  EXPECT_FALSE(page->GetTakeFocus());
  MSG back{page->GetSafeHwnd(), WM_KEYDOWN, VK_BACK, 0};
  ASSERT_TRUE(profile->PreTranslateMessage(&back));
  EXPECT_EQ(ShownKind(pane), kTickKindQuickWatch);
  EXPECT_TRUE(page->GetTakeFocus()) << "shown again, the page takes the focus again";
  MSG up{page->GetSafeHwnd(), WM_KEYDOWN, VK_UP, 0};
  EXPECT_TRUE(profile->PreTranslateMessage(&up));
  g_pSysParam->SetKeyBoardType(keyboard);
}

}  // namespace tickprofilekeys_test
