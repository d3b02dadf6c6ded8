// Full screen, the print preview's bars and the workspace bar layouts on a real offscreen main frame: 6251 twice
// gives back the frame's place, caption and bars; 6207 shows the full-screen tool bar, whose leave button ends
// it; a print preview hides the bars until it closes and keeps the full-screen commands off meanwhile; a
// fills-report or HTML workspace shows its own tool bar and a page workspace gets every bar back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "frame/BarStateStore.h"
#include "frame/KVStatusBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/TradePaneManager.h"
#include "frame/ZRPaneManager.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/dialogs/SyncDlg.h"
#include "pages/document/kvView.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "pages/modules/ChildFrame.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/PrintPreview.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/testing/Spin.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kFullScreenFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

// What a person sees of the frame: where it is, whether it has a caption, and which bars show.
struct FrameLook {
  CRect rect;
  bool caption = false;
  bool menuBar = false;
  bool statusBar = false;
  std::vector<UINT> toolBars;
  bool operator==(const FrameLook&) const = default;
};

struct LayoutLook {
  bool menuBar = false;
  bool tabs = false;
  bool helpPane = false;
  std::vector<UINT> toolBars;
  bool operator==(const LayoutLook&) const = default;
};

class FrameFullScreenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainFrameServices services;
    services.menus.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    services.login.appInitDone = [] { return false; };
    services.login.isServiceConnected = [] { return true; };
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.trade.tradeBarState = [] { return 1; };
    services.login.orderReturnAccountType = [] { return 1; };
    services.pages.resolvePageFile = [](const std::string& path, std::string& link) {
      link = "page://" + path;
      return true;
    };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    SetModalResponder([](const ModalRequest&) { return static_cast<int>(IDOK); });
  }
  void TearDown() override {
    if (frame_ != nullptr) frame_->DestroyWindow();
    SetModalResponder({});
    SetModalResponderRequired(false);
    SetMainFrameServices({});
  }
  // A first start shows the frame maximised; these tests start from a frame at a place of its own, which full
  // screen and the print preview must give back.
  CMainFrame* Open() {
    frame_ = ShowTestMainFrame(new CMainFrame(), 1, kFullScreenFrameKey);
    if (frame_ != nullptr) frame_->ShowWindow(SW_RESTORE);
    return frame_;
  }
  FrameLook Look() const {
    FrameLook look;
    frame_->GetWindowRect(&look.rect);
    look.caption = (frame_->GetStyle() & WS_CAPTION) != 0;
    look.menuBar = frame_->GetMenuBar() != nullptr && frame_->GetMenuBar()->IsVisible();
    look.statusBar = frame_->GetStatusBar() != nullptr && frame_->GetStatusBar()->IsWindowVisible();
    for (UINT id : {6992u, 7010u, 7011u, kBarFullScreen, 1013u})
      if (frame_->GetBarState().IsBarShown(id)) look.toolBars.push_back(id);
    return look;
  }

  // The bars a workspace layout changes: menu bar, status-bar tabs, help pane and every tool-bar slot.
  LayoutLook LayoutLookNow() const {
    LayoutLook look;
    look.menuBar = frame_->GetMenuBar() != nullptr && frame_->GetMenuBar()->IsVisible();
    look.tabs = frame_->GetStatusBar()->GetTabCtrl().IsWindowVisible();
    look.helpPane = frame_->GetDockingPaneManager() != nullptr &&
                    frame_->GetDockingPaneManager()->IsPaneShown(IDP_ZR_HELP_PANE);
    for (UINT id : kToolBarSlotIds)
      if (frame_->GetBarState().IsBarShown(id)) look.toolBars.push_back(id);
    return look;
  }

  MainFrameTestWorld world_{"frame-fullscreen-"};
  CMainFrame* frame_ = nullptr;
};

TEST_F(FrameFullScreenTest, BareFullScreenTwiceGivesBackThePlaceCaptionAndBars) {
  ASSERT_NE(Open(), nullptr);
  frame_->MoveWindow(40, 30, 900, 640);
  const FrameLook before = Look();
  ASSERT_TRUE(before.caption);
  ASSERT_TRUE(before.statusBar);

  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 2);
  EXPECT_TRUE(frame_->IsBareFullScreen());
  const FrameLook full = Look();
  EXPECT_FALSE(full.caption);
  EXPECT_FALSE(full.menuBar);
  EXPECT_FALSE(full.statusBar);
  EXPECT_TRUE(full.toolBars.empty()) << "not even the full-screen tool bar in the bare state";

  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 0);
  ASSERT_TRUE(SpinUntil([&] { return Look().rect == before.rect; }));
  EXPECT_EQ(Look(), before);
}

TEST_F(FrameFullScreenTest, FullScreenWithItsToolBarEndsWithTheLeaveButton) {
  ASSERT_NE(Open(), nullptr);
  const FrameLook before = Look();
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBars, 0);
  EXPECT_TRUE(frame_->IsFullScreen());
  EXPECT_EQ(Look().toolBars, std::vector<UINT>{kBarFullScreen});
  // From one full screen to the other only the tool bar changes.
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_TRUE(Look().toolBars.empty());
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenLeave, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 2) << "leave is a button of the full-screen tool bar only";
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBars, 0);
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenLeave, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 0);
  EXPECT_EQ(Look().caption, before.caption);
  EXPECT_EQ(Look().toolBars, before.toolBars);
}

TEST_F(FrameFullScreenTest, APrintPreviewHidesTheBarsUntilItClosesAndKeepsFullScreenOff) {
  ASSERT_NE(Open(), nullptr);
  const std::string file = (world_.dir() / "tw.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "tw").empty());
  ASSERT_TRUE(frame_->OpenPageURL(file, 0));
  CkvView* view = frame_->GetActiveView();
  ASSERT_NE(view, nullptr);
  const FrameLook before = Look();
  frame_->SendMessage(WM_COMMAND, 6007, 0);
  ASSERT_NE(view->GetPreviewWnd(), nullptr);
  EXPECT_TRUE(frame_->IsInPrintPreview());
  const FrameLook preview = Look();
  EXPECT_FALSE(preview.menuBar);
  EXPECT_FALSE(preview.statusBar);
  EXPECT_TRUE(preview.toolBars.empty());
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  EXPECT_EQ(frame_->GetFullScreenState(), 0) << "no full screen during a print preview";

  view->GetPreviewWnd()->GetButton(kPreviewCloseButton)->ClickAsUser();
  ASSERT_TRUE(SpinUntil([&] { return view->GetPreviewWnd() == nullptr; }));
  EXPECT_FALSE(frame_->IsInPrintPreview());
  EXPECT_EQ(Look(), before);
}

// Going full screen first ends what the page window is in the middle of: a running link dialog is cancelled, so
// nothing it did is kept as a change of the document.
TEST_F(FrameFullScreenTest, FullScreenCancelsARunningLinkDialog) {
  ASSERT_NE(Open(), nullptr);
  const std::string file = (world_.dir() / "links.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "links", {PM_TICK, PM_TICK}).empty());
  ASSERT_TRUE(frame_->OpenPageURL(file, 0));
  CkvView* view = frame_->GetActiveView();
  ASSERT_NE(view, nullptr);
  auto* page = dynamic_cast<CPageViewWnd*>(view->GetContentWnd());
  ASSERT_NE(page, nullptr);
  page->GetDocument()->SetModifiedLevel(0, FALSE, TRUE);
  int endedWith = -1;
  bool ranInside = false;
  SetModalResponder([&](const ModalRequest& request) {
    auto* link = dynamic_cast<CSyncDlg*>(request.dialog);
    if (link == nullptr) return static_cast<int>(IDOK);
    ranInside = page->IsLinkDialogRunning() != FALSE;
    frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
    endedWith = link->IsModalRunning() ? -1 : link->GetEndResult();
    return static_cast<int>(IDOK);  // too late: the dialog already ended
  });
  page->SendMessage(WM_COMMAND, kCmdPageLink, 0);
  EXPECT_TRUE(ranInside);
  EXPECT_EQ(endedWith, IDCANCEL);
  EXPECT_EQ(frame_->GetFullScreenState(), 2);
  EXPECT_FALSE(page->IsLinkDialogRunning());
  EXPECT_EQ(page->GetDocument()->GetModifiedLevel(), 0);
}

TEST_F(FrameFullScreenTest, EachLayoutShowsItsOwnBarAndAPageWorkspaceGetsTheBarsBack) {
  struct LayoutCase {
    const char* name;
    int kind;
    std::vector<UINT> bars;
    bool tabs;
  };
  // The fills report keeps the quick bar (slot 8); an HTML workspace takes it too, and the status bar's tabs.
  const LayoutCase cases[] = {
      {"fills report", kWorkspaceKindOrderReturn, {kBarQuick, kBarMatchReport}, true},
      {"HTML 4", 4, {kBarHtml}, false},
      {"HTML 6", 6, {kBarHtml}, false},
  };
  ASSERT_NE(Open(), nullptr);
  frame_->GetStatusBar()->ShowOrderReturnTab(TRUE);
  for (int kind = 4; kind <= 6; ++kind) frame_->GetStatusBar()->ShowServiceTab(kind, TRUE);
  const std::string page = WriteTestPageFile((world_.dir() / "ws.kvp").string(), "ws");
  ASSERT_FALSE(page.empty());
  // A page in each workspace first (its first document makes it current, layout and all), then back to 0.
  auto keyOf = [&](int kind) {
    int key = -1;
    for (int k = 0; k < 16; ++k)
      if (frame_->GetTabKind(k) == kind) key = k;
    return key;
  };
  for (const LayoutCase& c : cases) {
    ASSERT_GE(keyOf(c.kind), 0) << c.name;
    ASSERT_NE(frame_->OpenDocumentAt(page, keyOf(c.kind), 0), nullptr) << c.name;
    EXPECT_TRUE(frame_->GetBarState().IsBarShown(c.bars.back())) << c.name;
    frame_->ActivateWorkspace(0, FALSE, FALSE);
  }
  ASSERT_EQ(frame_->GetCurWorkspace(), 0);
  ASSERT_TRUE(frame_->ShowHelpPane(IDP_ZR_HELP_PANE, TRUE));
  const LayoutLook before = LayoutLookNow();
  ASSERT_TRUE(before.helpPane);
  ASSERT_TRUE(before.menuBar);

  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    const int key = keyOf(c.kind);
    frame_->ActivateWorkspace(key, FALSE, FALSE);
    ASSERT_EQ(frame_->GetCurWorkspace(), key);
    const LayoutLook inLayout = LayoutLookNow();
    EXPECT_FALSE(inLayout.menuBar);
    EXPECT_FALSE(inLayout.helpPane);
    EXPECT_TRUE(frame_->IsHelpPaneHiddenByLayout());
    EXPECT_EQ(inLayout.toolBars, c.bars) << "the page bars go";
    EXPECT_EQ(inLayout.tabs, c.tabs);
    // The same kind again changes nothing.
    frame_->ApplyWorkspaceLayout(key, TRUE);
    EXPECT_EQ(LayoutLookNow(), inLayout);

    frame_->ActivateWorkspace(0, FALSE, FALSE);
    ASSERT_EQ(frame_->GetCurWorkspace(), 0);
    EXPECT_EQ(LayoutLookNow(), before) << "the page bars, the menu bar, the tabs and the help pane come back";
    EXPECT_FALSE(frame_->IsHelpPaneHiddenByLayout());
  }
}

TEST_F(FrameFullScreenTest, LayoutsLeaveFullScreenAndAPreviewRemembersTheTradePanesOnlyWhileItLasts) {
  ASSERT_NE(Open(), nullptr);
  frame_->GetStatusBar()->ShowServiceTab(5, TRUE);
  frame_->SendMessage(WM_COMMAND, kCmdFullScreenBare, 0);
  ASSERT_EQ(frame_->GetFullScreenState(), kFullScreenAll);
  frame_->ApplyWorkspaceLayout(5, TRUE);
  EXPECT_EQ(frame_->GetFullScreenState(), kFullScreenOff);
  EXPECT_TRUE(frame_->GetBarState().IsBarShown(kBarHtml));

  EXPECT_EQ(CMainFrame::GetPreviewPaneFlag(kPreviewTradePane), -1);
  frame_->SetPrintPreviewBars(FALSE);
  EXPECT_EQ(CMainFrame::GetPreviewPaneFlag(kPreviewTradePane), 0) << "no trade pane was shown";
  EXPECT_EQ(CMainFrame::GetPreviewPaneFlag(kPreviewReportPane), 0);
  frame_->SetPrintPreviewBars(TRUE);
  EXPECT_EQ(CMainFrame::GetPreviewPaneFlag(kPreviewTradePane), -1);
  EXPECT_EQ(CMainFrame::GetPreviewPaneFlag(kPreviewReportPane), -1);
}

// The special split page asks the frame to put its trade pane away: a shown pane hides, and asking again never
// brings it back the way a toggle would.
TEST_F(FrameFullScreenTest, HidingTheTradeDockPaneHidesAShownPaneAndLeavesAHiddenOneHidden) {
  ASSERT_NE(Open(), nullptr);
  CTradePaneManager panes;
  ASSERT_TRUE(panes.InstallDockingPanes(frame_));
  ASSERT_TRUE(panes.AddPane(101, CTradePaneManager::kKindOrder, "Futures"));
  ASSERT_TRUE(frame_->GetStatusBar()->AddTradePanes(&panes));
  panes.ShowPane(101, TRUE);
  IPaneMainFrame* paneFrame = frame_;
  paneFrame->HideTradeDockPane();
  EXPECT_FALSE(panes.IsTradePaneShown(101));
  paneFrame->HideTradeDockPane();
  EXPECT_FALSE(panes.IsTradePaneShown(101)) << "a hidden pane stays hidden";
  frame_->DestroyWindow();  // before the pane manager it points to goes
  frame_ = nullptr;
}

}  // namespace
