// The bottom news bar of the program's own main frame, started and logged in as the demo, while the simulated
// market's clock runs: command 6253 shows and hides it (and the choice survives a restart), it lists the ten newest
// headlines of the store and follows new ones, a click shows the story in the frame's news detail bar, and the
// settings dialog of command 6254 filters it at once on OK and changes nothing on Cancel.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "data/NewsArray.h"
#include "data/NewsCage.h"
#include "data/NewsItem.h"
#include "data/StockMgr.h"
#include "frame/MainFrame.h"
#include "news/NewsBarGrid.h"
#include "news/NewsBarTitleWnd.h"
#include "news/NewsBarWnd.h"
#include "news/NewsGrid.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SetNewsBarDlg.h"
#include "pages/model/NewsBarModeData.h"
#include "pages/panes/DockNewsBar.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TreeCtrl.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "web/DockNewsBar.h"
#include "web/KvNewsBar.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kNewsBarMarketSeed = 31;
constexpr int kNewsBarMarketRate = 5;
constexpr int kNewsBarStepMs = 60 * 1000;

CDockNewsBar* DockOf(CMainFrame* frame) { return dynamic_cast<CDockNewsBar*>(frame->GetDockNewsBar()); }

// A press of the user on a tree item's label, by the tree's own mouse path.
bool PressTreeItem(CNewsTree& tree, const std::string& text) {
  for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItemInOrder(item)) {
    if (tree.GetItemText(item) != text) continue;
    CRect label;
    if (!tree.EnsureVisible(item) || !tree.GetItemRect(item, &label, TRUE)) return false;
    tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(label.left + 1, label.top + label.Height() / 2));
    return true;
  }
  return false;
}

TEST(DemoNewsBarTest, TheBottomBarFollowsTheHeadlinesShowsAStoryAndTakesItsSettings) {
  DemoMarketClock market(kNewsBarMarketSeed, kNewsBarMarketRate);
  DemoProgram program{"news-bar"};
  CMainFrame* frame = program.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(WaitForDataService());
  frame->MoveWindow(20, 20, 1100, 760);
  CDockNewsBar* dock = DockOf(frame);
  ASSERT_NE(dock, nullptr) << "start-up hands the frames the bottom news bar";
  CNewsBarWnd* bar = dock->GetBarWnd();
  ASSERT_NE(bar, nullptr);

  // 6253 toggles the bar and its check.
  const BOOL before = dock->IsBarVisible();
  frame->SendMessage(WM_COMMAND, kCmdShowBottomNewsBar, 0);
  EXPECT_NE(dock->IsBarVisible(), before);
  frame->SendMessage(WM_COMMAND, kCmdShowBottomNewsBar, 0);
  EXPECT_EQ(dock->IsBarVisible(), before);
  if (!dock->IsBarVisible()) frame->SendMessage(WM_COMMAND, kCmdShowBottomNewsBar, 0);
  ASSERT_TRUE(dock->IsBarVisible());
  EXPECT_TRUE(frame->IsBottomNewsBarWanted());

  CNewsCage* cage = g_pStockMgr->GetNewsCage();
  ASSERT_NE(cage, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return bar->GetNewsArray() != nullptr && bar->GetNewsArray()->GetCount() > 0; },
                                kDemoWaitMs));
  EXPECT_EQ(bar->GetNewsArray()->GetCount(), std::min(CNewsBarWnd::kMaxItems, cage->GetItemCount()));
  EXPECT_EQ(bar->GetNewsArray()->GetItemPtr(0)->Key, cage->GetItems().begin()->second->Key) << "the newest first";

  // Headlines of the running market reach the bar's first row.
  const std::string head = bar->GetNewsArray()->GetItemPtr(0)->Key;
  market.Run(30, kNewsBarStepMs);
  ASSERT_TRUE(PumpMessagesUntil([&] { return bar->GetNewsArray()->GetItemPtr(0)->Key != head; }, kDemoWaitMs));
  EXPECT_EQ(bar->GetNewsArray()->GetItemPtr(0)->Key, cage->GetItems().begin()->second->Key);
  EXPECT_EQ(bar->GetNewsArray()->GetCount(), CNewsBarWnd::kMaxItems);

  // A click on a row shows its story in the frame's news detail bar.
  CNewsBarGrid* grid = bar->GetTitleWnd()->GetGrid();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        frame->UpdateWindow();
        return !grid->GetCellEntry(CNewsGrid::kColTime, 1).IsRectEmpty();
      },
      kDemoWaitMs))
      << "the second row is drawn";
  const CRect cell = grid->GetCellEntry(CNewsGrid::kColTime, 1);
  grid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  auto* detail = dynamic_cast<CKvNewsBar*>(frame->GetNewsBar());
  ASSERT_NE(detail, nullptr);
  EXPECT_NE(detail->GetShownPage().find(bar->GetNewsArray()->GetItemPtr(1)->Headline()), std::string::npos);
  const fs::path png = PictureFolder() / "news-bar.png";
  ASSERT_TRUE(frame->WriteScreenshot(png.string()));
  EXPECT_GT(fs::file_size(png), 0u);

  // 6254: Cancel changes nothing; OK with one provider and one category filters the bar at once.
  const int rowsBefore = frame->GetNewsBarModeData()->GetRows();
  int dialogs = 0;
  {
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CSetNewsBarDlg*>(request.dialog);
      if (dlg == nullptr) return IDCANCEL;
      ++dialogs;
      dlg->GetDlgItemAs<CComboBox>(IDC_NEWSBAR_ROWS)->SelectAsUser(7);
      dlg->GetDlgItemAs<CButton>(IDCANCEL)->Click();
      return IDCANCEL;
    });
    frame->SendMessage(WM_COMMAND, kCmdBottomNewsBarSettings, 0);
  }
  EXPECT_EQ(frame->GetNewsBarModeData()->GetRows(), rowsBefore);
  EXPECT_FALSE(bar->GetModeData().GetFilterProvider());
  {
    ResponderScope scope([&](const ModalRequest& request) {
      auto* dlg = dynamic_cast<CSetNewsBarDlg*>(request.dialog);
      if (request.kind == ModalRequest::Kind::MessageBox) ADD_FAILURE() << "message: " << request.text;
      if (dlg == nullptr) return IDOK;
      ++dialogs;
      // One provider and one category: the dialog refuses a filter that lets nothing through.
      EXPECT_TRUE(PressTreeItem(dlg->GetProviderTree(), "模擬證券日報"));
      EXPECT_TRUE(PressTreeItem(dlg->GetCategoryTree(), "上市公司"));
      dlg->GetDlgItemAs<CButton>(IDOK)->Click();
      return IDOK;
    });
    frame->SendMessage(WM_COMMAND, kCmdBottomNewsBarSettings, 0);
  }
  ASSERT_EQ(dialogs, 2) << "each command ran the settings dialog";
  EXPECT_TRUE(frame->GetNewsBarModeData()->GetFilterProvider()) << "the frame keeps what the dialog gave";
  EXPECT_TRUE(bar->GetModeData().GetFilterProvider());
  ASSERT_GT(bar->GetNewsArray()->GetCount(), 0);
  for (int i = 0; i < bar->GetNewsArray()->GetCount(); ++i)
    EXPECT_EQ(bar->GetNewsArray()->GetItemPtr(i)->ProviderCode(), "2") << i;

  // The shown bar and its filter survive a restart of the program.
  program.Stop();
  CMainFrame* again = program.StartLoggedIn();
  ASSERT_NE(again, nullptr);
  EXPECT_TRUE(again->IsBottomNewsBarWanted());
  ASSERT_NE(DockOf(again), nullptr);
  EXPECT_TRUE(DockOf(again)->IsBarVisible());
  EXPECT_TRUE(again->GetNewsBarModeData()->GetFilterProvider());
  EXPECT_EQ(again->GetNewsBarModeData()->GetProviders(), std::vector<std::string>{"2"});
}

}  // namespace
