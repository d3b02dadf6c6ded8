// The demo installation as a person meets it, offscreen: the demo user logs in, the frame manager opens its main
// frame with the application XML's menus, workspace 0 shows its start page (the demo page set), and
//  - a picture of the frame with its menu bar, one menu open, the tool bars with their pictures, the symbol box
//    and the status bar is written for a person to look at (main-frame.png in the working folder);
//  - every item of every menu of the frame is chosen as a user would: it either runs (and nothing on the
//    command road logs it as unknown) or its enabling rule greys it. Modal windows it opens are answered.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/UrlMacros.h"
#include "app/kvApp.h"
#include "app/tests/DemoCommandWalk.h"
#include "config/ColorSet.h"
#include "config/Config.h"
#include "config/ConfigXmlMgr.h"
#include "config/SysParam.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/UnknownCommands.h"
#include "pages/ModeNames.h"
#include "pages/PageNoList.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/modules/NullViewWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DistFolder.h"

namespace fs = std::filesystem;

namespace {

class DemoMainFrameTest : public ::testing::Test {
 protected:
  // The demo installation as an edition whose login goes to the login service: the start-up opens its login
  // dialog, which the demo user answers.
  DemoProgram program_{"demo-mainframe", DemoEdition::Quote};
};

// The walk, on the same logged-in frame (one login per process: the service managers start once).
void WalkEveryMenuItem(CMainFrame* frame) {
  std::vector<MenuCommand> commands;
  CollectMenuCommands(*frame->GetMenuBarMenu(), std::string(), commands);
  ASSERT_GT(commands.size(), 20u);

  // The commands that end the session (disconnection, exit) run last; every other one in menu order.
  const std::set<UINT> last = {1941, ID_APP_EXIT};
  std::vector<MenuCommand> order;
  for (const MenuCommand& c : commands)
    if (!last.count(c.id)) order.push_back(c);
  for (const MenuCommand& c : commands)
    if (last.count(c.id)) order.push_back(c);

  std::vector<std::string> modals;
  ResponderScope answer([&modals](const ModalRequest& request) {
    modals.push_back(request.kind == ModalRequest::Kind::MessageBox ? "box: " + request.text : "dialog");
    if (request.kind == ModalRequest::Kind::Dialog) return IDCANCEL;
    return (request.type & 0xF) == MB_YESNO || (request.type & 0xF) == MB_YESNOCANCEL ? IDNO : IDOK;
  });
  PostedMarkWnd marks;
  ASSERT_TRUE(marks.CreateHidden("DemoWalkMarks"));
  int ran = 0;
  int greyed = 0;
  const HWND frameWnd = frame->GetSafeHwnd();
  for (const MenuCommand& c : order) {
    if (!::IsWindow(frameWnd)) break;
    const std::vector<UINT> unknownBefore = GetUnknownCommands();
    const std::vector<std::string> namesBefore = GetUnknownCommandNames();
    CMenuBar* bar = frame->GetMenuBar();
    if (bar->Choose(c.id)) {
      ++ran;
    } else {
      // Not chosen: the frame's enabling rule greyed it.
      const UINT state = frame->GetMenuBarMenu()->GetMenuState(c.id, MF_BYCOMMAND);
      EXPECT_NE(state, static_cast<UINT>(-1)) << c.path;
      EXPECT_NE(state & (MF_GRAYED | MF_DISABLED), 0u) << c.path << " was not chosen but is not greyed";
      ++greyed;
    }
    // Posted follow-ups (command links, the frame manager's work) run before the next item.
    ASSERT_TRUE(marks.Drain()) << c.path;
    if (::IsWindow(frameWnd)) EndPreviewAndFullScreen(frame);
    EXPECT_EQ(GetUnknownCommands(), unknownBefore) << c.path << " (" << c.id << ") is unknown";
    EXPECT_EQ(GetUnknownCommandNames(), namesBefore) << c.path << " names an unknown command";
  }
  EXPECT_GT(ran, static_cast<int>(commands.size()) / 2) << "most items run while the user is logged in";
  EXPECT_GE(greyed, 1) << "connecting is greyed while connected";
  std::printf("menu walk: %d items ran, %d greyed, %zu modal windows answered\n", ran, greyed, modals.size());
  marks.DestroyWindow();
}


TEST_F(DemoMainFrameTest, TheLoggedInFrameRendersItsMenusBarsAndStartPageAndEveryMenuItemRunsOrIsGreyed) {
  CMainFrame* frame = program_.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  // Workspace 0 shows its start page: the demo page set with its page tabs.
  CkvDoc* document = frame->GetWorkspaceDocument(0);
  ASSERT_NE(document, nullptr);
  EXPECT_TRUE(document->IsPageDocument());
  EXPECT_NE(document->GetPageURL().GetTarget().find("Demo.kvp"), std::string::npos);
  ASSERT_NE(dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd()), nullptr);

  // The menu bar holds the configured menus by their captions.
  CMenu* menuBar = frame->GetMenuBarMenu();
  std::set<std::string> captions;
  for (int i = 0; i < menuBar->GetMenuItemCount(); ++i) captions.insert(menuBar->GetItem(i)->text);
  for (int i = 0; i < ConfigXmlMgr().GetMenuCount(); ++i)
    EXPECT_TRUE(captions.count(ConfigXmlMgr().GetMenuInfo(i)->GetText())) << ConfigXmlMgr().GetMenuInfo(i)->GetText();

  // The quick bar: the symbol box, and buttons that each show a picture or a caption.
  CKVToolBar* quick = frame->GetToolBar(kQuickBarSlot);
  ASSERT_NE(quick, nullptr);
  ASSERT_NE(frame->GetSymbolBox(), nullptr);
  int pictures = 0;
  for (UINT id : quick->GetCommandIds()) {
    if (id == 0 || !quick->IsButtonVisible(id) || quick->GetButtonText(id).empty()) continue;
    pictures += quick->HasButtonIcon(id) ? 1 : 0;
  }
  EXPECT_GT(pictures, 1) << "the quick bar's commands show their pictures";
  EXPECT_TRUE(frame->IsStatusBarShown());
  // Menu items draw their command's picture too: the configured save item has one, the pop-up switch none.
  struct ItemIconCase {
    const char* link;
    bool picture;
  };
  CCmdMgr& configured = frame->GetCmdMgr(CMainFrame::kRegMainMenu);
  for (const ItemIconCase& c : {ItemIconCase{"command://sz_Map_PageSave", true},
                                ItemIconCase{"command://sz_Map_ShowPopup", false}}) {
    UINT item = 0;
    for (UINT id = kMainMenuFirstId; id <= kMainMenuLastId && item == 0; ++id) {
      std::string link;
      if (configured.GetLink(id, link) && link == c.link) item = id;
    }
    ASSERT_NE(item, 0u) << c.link;
    EXPECT_EQ(frame->GetMenuBar()->HasItemIcon(item) != FALSE, c.picture) << c.link;
  }

  // The configured page menu open over the frame (clear of the symbol box), for a person to look at.
  int pageMenu = -1;
  for (int i = 0; i < menuBar->GetMenuItemCount() && pageMenu < 0; ++i)
    if (menuBar->GetItem(i)->controlId == kMenuBarPopupFirstId + 2) pageMenu = i;
  ASSERT_GE(pageMenu, 0);
  frame->GetSymbolBox()->SetEditText("2330");
  ASSERT_TRUE(frame->GetMenuBar()->OpenPopup(pageMenu));
  const std::string png = (fs::current_path() / "main-frame.png").string();
  ASSERT_TRUE(frame->WriteScreenshot(png));
  EXPECT_GT(fs::file_size(png), 10000u) << "a picture of a whole frame";
  frame->GetMenuBar()->ClosePopups();

  WalkEveryMenuItem(frame);
}


}  // namespace
