// The demo's recent pages and trade menu button in the program's own main frame: pages the user opens from the
// menus become the File menu's recent pages (copies in the user's recent folder), an entry opens its copy, and the
// menu bar shows the trade menu button at its right end. A picture of the frame is kept (recent-pages.png).

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "config/Config.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradeMenuButton.h"
#include "pages/document/kvDoc.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/PictureFolder.h"

namespace fs = std::filesystem;

namespace recentpagesdemo_test {

// The captions of the menu bar's pop-up that holds the command, as they stand now.
std::vector<std::string> CaptionsAround(CMenu* menu, UINT command) {
  for (int i = 0; menu != nullptr && i < menu->GetMenuItemCount(); ++i) {
    CMenu* sub = menu->GetSubMenu(i);
    if (sub == nullptr || !sub->ContainsCommand(command)) continue;
    std::vector<std::string> captions;
    for (int j = 0; j < sub->GetMenuItemCount(); ++j)
      captions.push_back(sub->GetMenuString(static_cast<UINT>(j), MF_BYPOSITION));
    return captions;
  }
  return {};
}

TEST(RecentPagesDemoTest, OpenedPagesBecomeTheFileMenusRecentPagesAndTheBarShowsTheTradeButton) {
  DemoProgram program{"recent-pages-demo"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  frame->ShowWindow(SW_RESTORE);
  frame->MoveWindow(20, 20, 1100, 760);

  // The trade menu button stands at the menu bar's right end, shown.
  CTradeMenuButton* button = frame->GetTradeMenuButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(frame->GetMenuBar()->GetRightControl(), button);
  EXPECT_TRUE(button->IsWindowVisible());
  // Inside the frame, at its right edge beside the busy icon.
  CRect shown;
  button->GetWindowRect(&shown);
  CRect whole;
  frame->GetWindowRect(&whole);
  EXPECT_LE(shown.right, whole.right);
  EXPECT_GE(shown.left, whole.right - shown.Width() - kStatusAnimationSize - 24) << shown.left << " in " << whole.left << "-" << whole.right;

  // Two pages from the menus: the options page set, then the secondary bills rates' module page.
  CRecentFileMgr& recent = frame->GetRecentFiles();
  for (const char* caption : {"選擇權報價", "票券次級市場利率"}) {
    const UINT id = MenuBarCommand(frame->GetMenuBarMenu(), caption);
    ASSERT_NE(id, 0u) << caption;
    const std::string before = recent.GetAt(0);
    frame->SendMessage(WM_COMMAND, id, 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return recent.GetCount() > 0 && recent.GetAt(0) != before; }, kDemoWaitMs))
        << caption;
  }
  ASSERT_GE(recent.GetCount(), 2);
  const std::string folder = CConfig::GetRecentPath();
  for (int i = 0; i < recent.GetCount(); ++i) {
    EXPECT_EQ(recent.GetAt(i).rfind(folder + "/", 0), 0u) << recent.GetAt(i);
    EXPECT_TRUE(fs::exists(recent.GetAt(i))) << recent.GetAt(i);
  }
  // The File menu lists them where its recent-pages item stands; the second opens its copy.
  const std::string first = recent.GetAt(0);
  const std::string second = recent.GetAt(1);
  ASSERT_TRUE(frame->GetMenuBar()->Choose(kCmdRecentFileFirst + 1));
  const std::vector<std::string> file = CaptionsAround(frame->GetMenuBarMenu(), kCmdRecentFileFirst);
  for (const std::string& caption : {"&1 " + CRecentFileMgr::FileTitleOf(first),
                                     "&2 " + CRecentFileMgr::FileTitleOf(second)})
    EXPECT_NE(std::find(file.begin(), file.end(), caption), file.end()) << caption;
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return frame->GetActiveDocument() != nullptr &&
                   frame->GetActiveDocument()->GetPageURL().GetText().find(second) != std::string::npos; },
      kDemoWaitMs))
      << (frame->GetActiveDocument() != nullptr ? frame->GetActiveDocument()->GetPageURL().GetText() : "none");
  // Opened again, the copy is the newest recent page.
  EXPECT_EQ(recent.GetAt(0), second);

  const fs::path png = PictureFolder() / "recent-pages.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);
}

}  // namespace recentpagesdemo_test
