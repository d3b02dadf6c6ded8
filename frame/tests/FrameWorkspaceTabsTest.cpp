// The workspace tabs of a real main frame's status bar (offscreen): choosing a tab switches the workspace, a
// switch made by the program moves the selection, a page workspace's tab carries its document's title, and a
// picture of the frame with its tabs for a person to look at.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ext/base/RegConfig.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/document/kvDoc.h"
#include "platform/core/CodePage.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kTabsFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

class WorkspaceTabsFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainFrameServices services;
    services.menus.loadString = [](UINT id) {
      if (id == IDS_TAB_PAGE_WORKSPACE) return std::string("頁面");
      if (id == IDS_TAB_TRADE) return std::string("交易");
      return StrFormat("<%u>", id);
    };
    services.login.appInitDone = [] { return false; };
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
  }
  void TearDown() override {
    SetModalResponderRequired(false);
    SetMainFrameServices({});
  }
  static void ClickTab(CKVStatusBar* bar, int index) {
    const CRect rect = bar->GetTabCtrl().GetItemRect(index);
    ASSERT_FALSE(rect.IsRectEmpty());
    bar->GetTabCtrl().SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(rect.left + rect.Width() / 2, rect.top + 3));
  }
  MainFrameTestWorld world_{"frame-tabs-"};
  const fs::path& dir_ = world_.dir();
};

TEST_F(WorkspaceTabsFrameTest, TheSecondTabSwitchesToWorkspaceOneAndCarriesItsDocumentsTitle) {
  CMainFrame* frame = ShowTestMainFrame(new CMainFrame(), 1, kTabsFrameKey);
  ASSERT_NE(frame, nullptr);
  CKVStatusBar* bar = frame->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->GetTabCount(), 3);
  EXPECT_EQ(bar->GetTabCaption(0), " 頁面 1 ");
  EXPECT_EQ(bar->GetTabCaption(1), " 頁面 2 ");
  EXPECT_EQ(bar->GetTabCaption(2), "交易");
  EXPECT_EQ(frame->GetTabKind(0), kWorkspaceKindPage);
  EXPECT_EQ(frame->GetTabKind(3), kWorkspaceKindTrade);
  EXPECT_EQ(frame->GetTabKind(2), 0);
  EXPECT_EQ(frame->GetCurWorkspace(), 0);
  ASSERT_TRUE(SpinUntil([&] { return !bar->GetTabCtrl().GetItemRect(1).IsRectEmpty(); }));

  ClickTab(bar, 1);  // sends 9451 to the frame
  EXPECT_EQ(frame->GetCurWorkspace(), 1);
  EXPECT_EQ(bar->GetCurTabKey(), 1);
  EXPECT_EQ(frame->GetCurrentTabKind(), kWorkspaceKindPage);

  // A page opened in the workspace gives its tab the document's title, cut to 16 Big5 bytes.
  const std::string page = WriteTestPageFile((dir_ / "tw.kvp").string(), "tw");
  ASSERT_TRUE(frame->OpenPageURL(page, 0));
  CkvDoc* document = frame->GetWorkspaceDocument(1);
  ASSERT_NE(document, nullptr);
  ASSERT_FALSE(document->GetTitle().empty());
  EXPECT_EQ(bar->GetTabCaption(1), CutToCodePageBytes(document->GetTitle(), CodePage::Big5, kTabCaptionMaxBytes));
  EXPECT_EQ(bar->GetTabCaption(0), " 頁面 1 ") << "the other workspace keeps its caption";

  // A switch by the program moves the selection; the trade tab has no workspace here, so nothing switches.
  frame->ActivateWorkspace(0, FALSE, FALSE);
  EXPECT_EQ(bar->GetCurTabKey(), 0);
  ClickTab(bar, 2);
  EXPECT_EQ(frame->GetCurWorkspace(), 0);

  const std::string png = (dir_ / "frame-workspace-tabs.png").string();
  ASSERT_TRUE(frame->WriteScreenshot(png));
  EXPECT_GT(fs::file_size(png), 0u);
  fs::copy_file(png, fs::current_path() / "frame-workspace-tabs.png", fs::copy_options::overwrite_existing);
  frame->DestroyWindow();
}

}  // namespace
