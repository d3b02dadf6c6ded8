// The frame manager's display states over real main frames: the two hot keys pressed as the user presses them
// (in a main frame, then in the mini window) switch between the frames, the mini window and nothing at all; a
// key changed in the mini state reaches the frames' menus after the return; a second start and the mini
// window's double click bring the frames back; a tool bar's tip goes with the frames; the mini window stays
// when the first frame closes under it, re-initialised for the frame that stays; the window is made from the
// program's own record of its owner, keys file, edition and services; without the data service only the state
// values change.
#include "app/FrameMiniMode.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/TrayNotices.h"
#include "app/kvApp.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/MiniModeWnd.h"
#include "frame/MainFrame.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/testing/Spin.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "testsupport/DemoProgram.h"

namespace {

constexpr UINT kF1 = 112;
constexpr UINT kF2 = 113;
constexpr UINT kF9 = 120;

class FrameMiniModeTest : public FrameMgrFolderTest {
 protected:
  void SetUp() override {
    StartFrames("minimode", {CRect(0, 0, 1920, 1080), CRect(1920, 0, 3840, 1080)}, 2);
    if (HasFatalFailure()) return;
    for (int i = 0; i < 2; ++i) frameMgr_->GetMainFrame(i)->ShowWindow(SW_SHOW);
    // The tray icons as the start-up makes them.
    ASSERT_TRUE(frameMgr_->GetTrayNotices()->CreateTrayIcon(frameMgr_, false));
    ASSERT_TRUE(TrayShown());
    KvcMgr().GetMgrHq()->SetConnState(kConnLoggedIn);
  }
  void TearDown() override {
    KvcMgr().GetMgrHq()->SetConnState(kConnDisconnected);
    FrameMgrFolderTest::TearDown();
  }

  CFrameMiniMode& Mode() { return frameMgr_->GetMiniMode(); }
  CMiniModeWnd* MiniWindow() { return static_cast<CMiniModeWnd*>(CWnd::FromHandle(Mode().GetMiniWindow())); }
  int VisibleFrames() {
    int visible = 0;
    for (int i = 0; i < frameMgr_->GetMainFrameCount(); ++i)
      if (frameMgr_->GetMainFrame(i)->IsWindowVisible()) ++visible;
    return visible;
  }
  bool TrayShown() { return frameMgr_->GetTrayNotices()->ProgramIcon().IsVisible(); }
  // The key pressed as the user presses it while the window has the focus; true once the state it gives holds.
  bool Press(CWnd* window, UINT vk, int state) {
    if (!SendKeyToWindow(window, vk)) return false;
    return SpinUntil([&] { return Mode().GetState() == state; });
  }
};

TEST_F(FrameMiniModeTest, TheMiniKeyGoesToTheMiniWindowAndBackWhereverTheFocusIs) {
  ASSERT_NE(StockMgr(), nullptr);
  const int requeries = StockMgr()->GetAccountChanges();
  ASSERT_TRUE(Press(frameMgr_->GetMainFrame(1), kF1, CFrameMiniMode::kMini));
  EXPECT_EQ(Mode().GetPrevious(), CFrameMiniMode::kNormal);
  EXPECT_EQ(VisibleFrames(), 0);
  CMiniModeWnd* mini = MiniWindow();
  ASSERT_NE(mini, nullptr);
  EXPECT_TRUE(mini->IsWindowVisible());
  EXPECT_EQ(mini->GetTitle(), LoadString(57344));
  EXPECT_FALSE(mini->GetTitle().empty());
  EXPECT_EQ(frameMgr_->GetMiniModeState(), CFrameMiniMode::kMini) << "order and fill pop-ups keep quiet";
  EXPECT_EQ(StockMgr()->GetAccountChanges(), requeries);

  // The frames are hidden: the key now reaches the program through the mini window.
  ASSERT_TRUE(Press(mini, kF1, CFrameMiniMode::kNormal));
  EXPECT_EQ(VisibleFrames(), 2);
  EXPECT_EQ(Mode().GetMiniWindow(), nullptr);
  EXPECT_EQ(frameMgr_->GetMiniModeState(), CFrameMiniMode::kNormal);
  EXPECT_EQ(StockMgr()->GetAccountChanges(), requeries + 1) << "the trade library queries its windows again";
}

TEST_F(FrameMiniModeTest, ATipShownOnAFramesToolBarGoesWhenTheFramesGiveWayToTheMiniWindow) {
  CMainFrame* frame = frameMgr_->GetMainFrame(0);
  CKVToolBar* bar = frame->GetToolBar(0);
  ASSERT_NE(bar, nullptr);
  CToolTipCtrl* tips = bar->GetToolTips();
  ASSERT_NE(tips, nullptr);
  CPoint at;
  for (int i = 0; i < bar->GetButtonCount() && at == CPoint(); ++i) {
    CRect button;
    if (bar->GetItemRect(i, &button) && !tips->GetTipTextAt(button.CenterPoint()).empty()) at = button.CenterPoint();
  }
  ASSERT_NE(at, CPoint()) << "a tool bar button with a tip";
  ASSERT_TRUE(tips->ShowTipAt(at));
  ASSERT_FALSE(CToolTipCtrl::GetShownTipText().empty());
  ASSERT_TRUE(Press(frame, kF1, CFrameMiniMode::kMini));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "") << "the tip stays over the hidden frame";
}

TEST_F(FrameMiniModeTest, TheMiniWindowOutlivesTheFirstFrameClosedInTheMiniState) {
  ASSERT_TRUE(Press(frameMgr_->GetMainFrame(0), kF1, CFrameMiniMode::kMini));
  CMainFrame* second = frameMgr_->GetMainFrame(1);
  {
    const mInitParameter& made = MiniWindow()->GetParameter();
    EXPECT_EQ(made.kind, mInitParameter::kCreate);
    EXPECT_EQ(made.owner, frameMgr_->GetMainFrame(0)->GetSafeHwnd()) << "the first frame's window";
    EXPECT_EQ(made.frameMgr, frameMgr_->GetSafeHwnd());
    EXPECT_EQ(made.miniModePath, CConfig::GetMiniModePath());
    EXPECT_FALSE(made.miniModePath.empty());
    EXPECT_EQ(made.title, LoadString(57344));
  }
  frameMgr_->GetMainFrame(0)->DestroyWindow();
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 1);
  ASSERT_EQ(frameMgr_->GetMainFrame(0), second);
  CMiniModeWnd* mini = MiniWindow();
  ASSERT_NE(mini, nullptr) << "the mini window stands for the new first frame";
  EXPECT_TRUE(mini->IsWindowVisible());
  EXPECT_EQ(mini->GetOwnerHwnd(), second->GetSafeHwnd()) << "re-initialised for the frame that stays";
  EXPECT_EQ(mini->GetParameter().kind, mInitParameter::kReinit);
  EXPECT_EQ(mini->GetParameter().miniModePath, CConfig::GetMiniModePath()) << "the keys file stays";
  ASSERT_TRUE(Press(mini, kF1, CFrameMiniMode::kNormal));
  EXPECT_TRUE(second->IsWindowVisible());
  EXPECT_EQ(Mode().GetMiniWindow(), nullptr);
}

TEST_F(FrameMiniModeTest, TheHideKeyHidesEverythingAndBringsBackTheStateBefore) {
  ASSERT_TRUE(Press(frameMgr_->GetMainFrame(0), kF1, CFrameMiniMode::kMini));
  ASSERT_TRUE(Press(MiniWindow(), kF2, CFrameMiniMode::kHidden));
  EXPECT_EQ(Mode().GetMiniWindow(), nullptr);
  EXPECT_EQ(VisibleFrames(), 0);
  EXPECT_FALSE(TrayShown());

  // Nothing of the program is left to hold the focus: the keys come as the hook reports them.
  frameMgr_->SendMessage(WM_HOTKEY_PRESSED, kF1, 0);
  EXPECT_EQ(Mode().GetState(), CFrameMiniMode::kHidden) << "the mini key does not leave the hidden state";
  EXPECT_EQ(Mode().GetMiniWindow(), nullptr);
  frameMgr_->SendMessage(WM_HOTKEY_PRESSED, kF9, 0);
  EXPECT_EQ(Mode().GetState(), CFrameMiniMode::kHidden) << "a key that is no hot key";

  frameMgr_->SendMessage(WM_HOTKEY_PRESSED, kF2, 0);
  EXPECT_EQ(Mode().GetState(), CFrameMiniMode::kMini);
  EXPECT_EQ(Mode().GetPrevious(), CFrameMiniMode::kHidden);
  EXPECT_TRUE(TrayShown());
  ASSERT_NE(MiniWindow(), nullptr);
  EXPECT_TRUE(MiniWindow()->IsWindowVisible());
  EXPECT_EQ(VisibleFrames(), 0);

  // From the normal state the hide key comes back to the normal state.
  ASSERT_TRUE(Press(MiniWindow(), kF1, CFrameMiniMode::kNormal));
  ASSERT_TRUE(Press(frameMgr_->GetMainFrame(0), kF2, CFrameMiniMode::kHidden));
  EXPECT_FALSE(TrayShown());
  frameMgr_->SendMessage(WM_HOTKEY_PRESSED, kF2, 0);
  EXPECT_EQ(Mode().GetState(), CFrameMiniMode::kNormal);
  EXPECT_TRUE(TrayShown());
  EXPECT_EQ(VisibleFrames(), 2);
}

TEST_F(FrameMiniModeTest, AKeyChangedInTheMiniStateReachesTheMenusAfterTheReturn) {
  CMainFrame* frame = frameMgr_->GetMainFrame(0);
  CMenu* bar = frame->GetMenuBarMenu();
  const std::string before = bar->GetMenuString(kCmdDisplayMode1, MF_BYCOMMAND);
  ASSERT_NE(before.find("F1"), std::string::npos) << before;
  ASSERT_TRUE(Press(frame, kF1, CFrameMiniMode::kMini));

  EXPECT_TRUE(Mode().SetHotkey(0, kF9));
  EXPECT_TRUE(Mode().MenusNeedKeys());
  EXPECT_EQ(bar->GetMenuString(kCmdDisplayMode1, MF_BYCOMMAND), before) << "not while the frames are away";
  EXPECT_FALSE(Mode().SetHotkey(2, kF1));
  EXPECT_TRUE(Mode().GetHook().HasKey(kF9));
  EXPECT_FALSE(Mode().GetHook().HasKey(kF1));

  // The old key is no hot key any more; the new one is.
  EXPECT_TRUE(SendKeyToWindow(MiniWindow(), kF1));
  SpinFor(100);
  EXPECT_EQ(Mode().GetState(), CFrameMiniMode::kMini);
  ASSERT_TRUE(Press(MiniWindow(), kF9, CFrameMiniMode::kNormal));
  EXPECT_FALSE(Mode().MenusNeedKeys());
  for (int i = 0; i < 2; ++i) {
    const std::string text = frameMgr_->GetMainFrame(i)->GetMenuBarMenu()->GetMenuString(kCmdDisplayMode1, MF_BYCOMMAND);
    EXPECT_NE(text.find("F9"), std::string::npos) << text;
  }
  // And the change is kept for the next start.
  CFrameHotkeys kept;
  ASSERT_FALSE(frameMgr_->GetHotkeys().GetPath().empty());
  kept.Load(frameMgr_->GetHotkeys().GetPath());
  EXPECT_EQ(kept.GetHotkey(0), kF9);
}

TEST_F(FrameMiniModeTest, ASecondStartAndTheMiniWindowsDoubleClickBringTheFramesBack) {
  const struct {
    const char* name;
    int state;  // the state the way back starts from
    bool secondStart;  // else the mini window's double click
  } cases[] = {
      {"second start in the mini state", CFrameMiniMode::kMini, true},
      {"second start in the hidden state", CFrameMiniMode::kHidden, true},
      {"double click on the mini window", CFrameMiniMode::kMini, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Mode().SetState(c.state);
    ASSERT_EQ(VisibleFrames(), 0);
    const int frames = frameMgr_->GetMainFrameCount();
    if (c.secondStart) {
      EXPECT_EQ(frameMgr_->SendMessage(WM_OPEN_MAIN_FRAME, 0, 0), 1);
      EXPECT_EQ(frameMgr_->GetMainFrameCount(), frames + 1);
    } else {
      ASSERT_NE(MiniWindow(), nullptr);
      MiniWindow()->SendMessage(WM_LBUTTONDBLCLK, 0, 0);
      ASSERT_TRUE(SpinUntil([&] { return Mode().GetState() == CFrameMiniMode::kNormal; }));
    }
    EXPECT_EQ(Mode().GetState(), CFrameMiniMode::kNormal);
    EXPECT_EQ(Mode().GetMiniWindow(), nullptr);
    EXPECT_EQ(VisibleFrames(), frameMgr_->GetMainFrameCount());
    EXPECT_TRUE(TrayShown());
  }
}

TEST_F(FrameMiniModeTest, WithoutTheDataServiceOnlyTheStateChanges) {
  KvcMgr().GetMgrHq()->SetConnState(kConnDisconnected);
  ASSERT_TRUE(Press(frameMgr_->GetMainFrame(0), kF1, CFrameMiniMode::kMini));
  EXPECT_EQ(VisibleFrames(), 2);
  EXPECT_EQ(Mode().GetMiniWindow(), nullptr);
  EXPECT_EQ(frameMgr_->GetMiniModeState(), CFrameMiniMode::kMini);
}

}  // namespace

namespace {

// The demo as its user meets it: the frame's display-mode command hides the frames behind the mini window, and
// the mini key pressed in the mini window brings them back.
TEST(FrameMiniModeDemoTest, TheDisplayModeCommandAndTheMiniKeyThroughTheProgramsStartUp) {
  DemoProgram program{"mini-mode"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_TRUE(SpinUntil([&] {
    const int conn = KvcMgr().GetMgrHq()->GetConnState();
    return conn == kConnLoggedIn || conn == kConnConnected;
  }));
  frame->SendMessage(WM_COMMAND, kCmdDisplayMode1, 0);
  ASSERT_EQ(frameMgr->GetMiniMode().GetState(), CFrameMiniMode::kMini);
  EXPECT_FALSE(frame->IsWindowVisible());
  auto* mini = static_cast<CMiniModeWnd*>(CWnd::FromHandle(frameMgr->GetMiniMode().GetMiniWindow()));
  ASSERT_NE(mini, nullptr);
  EXPECT_TRUE(mini->IsWindowVisible());
  // The window is made from the program's own record: the demo's edition, its services and its settings.
  const mInitParameter& record = mini->GetParameter();
  EXPECT_EQ(record.owner, frame->GetSafeHwnd());
  EXPECT_EQ(record.editionCode, GetEditionCode());
  EXPECT_FALSE(record.editionCode.empty());
  EXPECT_EQ(record.stockMgr, static_cast<CStockMgrUtil*>(g_pStockMgr));
  EXPECT_EQ(record.symbolLists, g_pStockMgr->GetSymbolListMgr());
  EXPECT_EQ(record.showSimQuote, g_pSysParam->GetShowSimQuote());
  ASSERT_TRUE(SendKeyToWindow(mini, frameMgr->GetHotkeys().GetHotkey(0)));
  ASSERT_TRUE(SpinUntil([&] { return frameMgr->GetMiniMode().GetState() == CFrameMiniMode::kNormal; }));
  EXPECT_TRUE(frame->IsWindowVisible());
  EXPECT_EQ(frameMgr->GetMiniMode().GetMiniWindow(), nullptr);
}

}  // namespace
