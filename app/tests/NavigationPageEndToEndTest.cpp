// The View menu's navigation page in the demo, through the program's own start-up: module map 1000 in its two
// columns, and a chosen link opening its page through the frame's numbered function 50.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "config/BaseXMLInfo.h"
#include "frame/CmdMgr.h"
#include "frame/ConfigMenuBuilder.h"
#include "frame/FrameMenuServices.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "controls/LinkGridConstants.h"
#include "frame/MainFrame.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "ext/login/KvsConstants.h"
#include "pages/modules/NavigationViewWnd.h"
#include "pages/modules/NavigationWnd.h"
#include "frame/MainFrameIds.h"
#include "frame/tests/LoginNotices.h"
#include "frame/tests/MenuDescribe.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/PostedMarkWnd.h"

namespace fs = std::filesystem;

namespace {

CNavigationViewWnd* ShownNavigation(CMainFrame* frame) {
  CkvView* view = frame->GetActiveView();
  return view != nullptr ? dynamic_cast<CNavigationViewWnd*>(view->GetContentWnd()) : nullptr;
}

// The View menu's item chosen as a user chooses it; the navigation window it showed, or null.
CNavigationViewWnd* OpenFromMenu(CMainFrame* frame, const char* text) {
  const UINT item = MenuBarCommand(frame->GetMenuBarMenu(), text);
  if (item == 0) return nullptr;
  frame->SendMessage(WM_COMMAND, item, 0);
  PumpMessagesUntil([&] { return ShownNavigation(frame) != nullptr; }, kDemoWaitMs);
  return ShownNavigation(frame);
}

TEST(NavigationPageEndToEndTest, TheMenuItemShowsMap1000AndALinkOpensItsPage) {
  DemoProgram program("navigation-page");
  CMainFrame* frame = program.StartLoggedInSized(1400, 900);
  ASSERT_NE(frame, nullptr);
  CNavigationViewWnd* navigation = OpenFromMenu(frame, "模組導覽");
  ASSERT_NE(navigation, nullptr);
  CKVNavigateGridWnd& grid = navigation->GetGrid();
  EXPECT_EQ(navigation->GetColumns(), 2) << "map 1000's own columns";
  ASSERT_EQ(grid.GetItemCount(), 8);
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

TEST(NavigationPageEndToEndTest, ALoginNoticeFiltersTheLinksAgain) {
  DemoProgram program("navigation-login");
  CMainFrame* frame = program.StartLoggedInSized(1400, 900);
  ASSERT_NE(frame, nullptr);
  CNavigationViewWnd* navigation = OpenFromMenu(frame, "模組導覽");
  ASSERT_NE(navigation, nullptr);
  CKVNavigateGridWnd& grid = navigation->GetGrid();
  // A rebuild puts the selection back on the first link: a notice that rebuilds nothing leaves it on the fourth.
  const struct {
    const char* name;
    int kind;
    std::string text;
    int selection;
  } rows[] = {{"logged in", kKvsKindLoginState, "2 Main", 0},
              {"logged in again", kKvsKindLoginState, "3 Main", 0},
              {"logged out", kKvsKindLoginState, "0 Main", 3},
              {"another kind", kKvsKindMenus, "2 Main", 3},
              {"no state", kKvsKindLoginState, "Main", 3}};
  for (const auto& row : rows) {
    ASSERT_TRUE(grid.SetSelection(3));
    std::vector<BYTE> notice = LoginStateNotice(row.text, row.kind);
    navigation->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(notice.data()));
    EXPECT_EQ(grid.GetSelection(), row.selection) << row.name;
  }
}

TEST(NavigationPageEndToEndTest, TheWorkspaceNavigationTakesSymbolsAndKeepsItsPageOnEscape) {
  DemoProgram program("navigation-workspace");
  CMainFrame* frame = program.StartLoggedInSized(1400, 900);
  ASSERT_NE(frame, nullptr);
  auto* navigation = dynamic_cast<CNavigationWnd*>(OpenFromMenu(frame, "導覽（可輸入商品）"));
  ASSERT_NE(navigation, nullptr);
  EXPECT_EQ(navigation->GetGrid().GetItemCount(), 8);
  EXPECT_EQ(navigation->GetColumns(), 2);
  EXPECT_TRUE(navigation->AcceptsSymbolEntry());
  // Refreshed with the same links it rebuilds nothing but is laid out again.
  EXPECT_FALSE(navigation->Refresh());

  // In a page workspace there is no workspace of its own to leave: Escape keeps the page instead of going back.
  PostedMarkWnd marks;
  ASSERT_TRUE(marks.CreateHidden("NavigationEscapeMarks"));
  frame->SendMessage(WM_COMMAND, kCmdEscapeKey, 0);
  ASSERT_TRUE(marks.Drain()) << "what the Escape posted has run";
  EXPECT_EQ(ShownNavigation(frame), navigation);
  EXPECT_EQ(frame->GetCurWorkspace(), 0);
}

}  // namespace

namespace navigation_page_e2e_news {

// A broker's configured menu with a news entry (kind 2) lists the data service's news providers after "all",
// in a pop-up of its own, through the program's own menu context.
TEST(NavigationPageEndToEndTest, AConfiguredNewsEntryListsTheDataServicesProviders) {
  DemoProgram program("navigation-news-menu");
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  ASSERT_TRUE(WaitForDataService());
  ASSERT_TRUE(GetFrameMenuServices().menuContext);
  MenuBuildContext context;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        context = GetFrameMenuServices().menuContext();
        return !context.newsProviders.empty();
      },
      kDemoWaitMs))
      << "the news providers come with the data service";
  CBaseXMLInfo root;
  root.SetText("root");
  auto news = std::make_unique<CBaseXMLInfo>();
  news->SetText("news");
  news->SetUrl("page://News.kvp?p=%s");
  news->SetExtType(2);
  root.AddChild(std::move(news));
  CCmdMgr registry;
  registry.SetRange(kMainMenuFirstId, kMainMenuLastId);
  CConfigMenuBuilder builder;
  CMenu menu;
  ASSERT_TRUE(menu.CreatePopupMenu());
  ASSERT_TRUE(builder.BuildMenu(registry, root, menu, context));
  // The demo user is entitled to two of the market's three news wires.
  EXPECT_EQ(DescribeMenu(menu), "新聞{全部來源|模擬財經通訊社|模擬證券日報}|-");
}

}  // namespace navigation_page_e2e_news
