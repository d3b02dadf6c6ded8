// The View menu's navigation page in the demo, through the program's own start-up: module map 1000 in its two
// columns, and a chosen link opening its page through the frame's numbered function 50.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "controls/LinkGridConstants.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/NavigationViewWnd.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"

namespace fs = std::filesystem;

namespace {

CNavigationViewWnd* ShownNavigation(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CNavigationViewWnd*>(view->GetContentWnd()) : nullptr;
}

TEST(NavigationPageEndToEndTest, TheMenuItemShowsMap1000AndALinkOpensItsPage) {
  DemoProgram program("navigation-page");
  CMainFrame* frame = program.StartLoggedInSized(1400, 900);
  ASSERT_NE(frame, nullptr);
  const UINT item = MenuBarCommand(frame->GetMenuBarMenu(), "模組導覽");
  ASSERT_NE(item, 0u);
  frame->SendMessage(WM_COMMAND, item, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownNavigation(frame) != nullptr; }, kDemoWaitMs));
  CNavigationViewWnd* navigation = ShownNavigation(frame);
  CKVNavigateGridWnd& grid = navigation->GetGrid();
  EXPECT_EQ(navigation->GetColumns(), 2) << "map 1000's own columns";
  ASSERT_EQ(grid.GetItemCount(), 7);
  std::string name, address;
  ASSERT_TRUE(grid.GetItem(1, name, address));
  EXPECT_EQ(name, "權證分析");
  EXPECT_NE(address.find("Warrants.kvp"), std::string::npos) << address;
  EXPECT_FALSE(navigation->Refresh()) << "the same map is not built again";
  EXPECT_TRUE(frame->WriteScreenshot((PictureFolder() / "navigation-page.png").string()));

  // The grid's choice, as a click on the second link tells its window.
  LinkGridNotify notify{};
  notify.hdr.hwndFrom = grid.GetSafeHwnd();
  notify.hdr.idFrom = grid.GetDlgCtrlID();
  notify.index = 1;
  navigation->SendMessage(WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        CkvDoc* shown = frame->GetActiveDocument();
        return shown != nullptr && fs::path(shown->GetTarget()).filename() == "Warrants.kvp";
      },
      kDemoWaitMs))
      << (frame->GetActiveDocument() != nullptr ? frame->GetActiveDocument()->GetTarget() : "none");
}

}  // namespace
