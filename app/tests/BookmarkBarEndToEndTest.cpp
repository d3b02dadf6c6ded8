// The main frame's bookmark bar in the demo, through the program's own start-up: a new user's bar shows the
// configured group, opens its pages with a click, takes the shown page through the add-page dialog, drops a
// folder's entries down and opens them, keeps its group and visibility, and stands aside in the trade workspace.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "frame/BookmarkBarIds.h"
#include "frame/CommandIcons.h"
#include "frame/KVToolBar.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/bookmarks/BookMarkAdd.h"
#include "pages/bookmarks/BookMarkAddPageDlg.h"
#include "pages/bookmarks/BookMarkSetCur.h"
#include "pages/bookmarks/BookMarkSetSequ.h"
#include "pages/bookmarks/BookMarkDlgIds.h"
#include "pages/bookmarks/BookMarkStore.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneMessages.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/IconTheme.h"
#include "platform/ui/Menu.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"

namespace fs = std::filesystem;

namespace {

bool ShowsPage(CMainFrame* frame, const std::string& fileName) {
  return PumpMessagesUntil(
      [&] {
        CkvDoc* shown = frame->GetActiveDocument();
        return shown != nullptr && fs::path(shown->GetTarget()).filename() == fileName;
      },
      kDemoWaitMs);
}

std::string Shown(CMainFrame* frame) {
  CkvDoc* shown = frame->GetActiveDocument();
  return shown != nullptr ? shown->GetTarget() : "none";
}

class BookmarkBarEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedInSized(1400, 900);
    ASSERT_NE(frame_, nullptr);
    bar_ = frame_->GetBookmarkBar();
    ASSERT_NE(bar_, nullptr);
  }

  DemoProgram program_{"bookmark-bar"};
  CMainFrame* frame_ = nullptr;
  CKVToolBar* bar_ = nullptr;
};

TEST_F(BookmarkBarEndToEndTest, TheBarOpensAddsAndDropsDownTheUsersBookmarks) {
  // A new user's file: the demo's configured group first, then the five empty ones.
  ASSERT_TRUE(fs::exists(BMGetFilePath()));
  ASSERT_EQ(frame_->GetBookmarkGroups().size(), 6u);
  EXPECT_EQ(frame_->GetBookmarkGroups()[0], "示範頁面");
  EXPECT_EQ(frame_->GetBookmarkGroup(), 0);
  EXPECT_EQ(bar_->GetButtonText(kCmdBookmarkEntryFirst), "示範頁面組");
  EXPECT_EQ(bar_->GetButtonText(kCmdBookmarkEntryFirst + 1), "報價表");
  EXPECT_EQ(bar_->GetButtonTip(kCmdBookmarkEntryFirst + 5), "個股基本資料");

  // Hidden at first ("Visible" 0); the View menu's command shows it.
  EXPECT_FALSE(frame_->IsBookmarkBarShown());
  frame_->SendMessage(WM_COMMAND, kCmdToggleBookmarkBar, 0);
  ASSERT_TRUE(frame_->IsBookmarkBarShown());

  // The bookmark menu's button is live; 6217 is checked while the bar shows.
  bar_->UpdateCommandUI();
  EXPECT_TRUE(bar_->IsButtonEnabled(kCmdBookmarkMenu));
  CCmdUI toggle;
  toggle.m_nID = kCmdToggleBookmarkBar;
  frame_->UpdateCommand(toggle);
  EXPECT_TRUE(toggle.m_enabled && toggle.m_checked);
  // A click on a bookmark opens its page.
  ASSERT_TRUE(bar_->ClickButton(kCmdBookmarkEntryFirst + 1));
  ASSERT_TRUE(ShowsPage(frame_, "Quotes.kvp")) << Shown(frame_);

  // The demo's folder drops down its pages and a folder of its own, which reads its entries as it opens.
  const UINT demoFolder = kCmdBookmarkEntryFirst + 6;
  EXPECT_EQ(bar_->GetButtonText(demoFolder), "更多頁面");
  ASSERT_TRUE(bar_->HasButtonDropDown(demoFolder));
  {
    CMenu folder;
    ASSERT_TRUE(bar_->FillDropDownMenu(demoFolder, folder));
    ASSERT_EQ(folder.GetMenuItemCount(), 3);
    EXPECT_EQ(folder.GetMenuItemID(1), kCmdBookmarkPopupFirst + 1);
    EXPECT_EQ(folder.GetItem(2)->text, "交易");
    EXPECT_EQ(folder.GetItem(2)->icon, GetCommandIconName(kBMFolderIcon));
    ASSERT_TRUE(folder.NotifyPopup(2, TRUE));
    CMenu* trading = folder.GetSubMenu(2);
    ASSERT_EQ(trading->GetMenuItemCount(), 2);
    EXPECT_EQ(trading->GetMenuString(0, MF_BYPOSITION), "委託");
    const UINT orders = trading->GetMenuItemID(0);
    EXPECT_EQ(orders, kCmdBookmarkPopupFirst + 3);
    ASSERT_TRUE(folder.NotifyPopup(2, FALSE));
    frame_->SendMessage(WM_COMMAND, orders, 0);
    ASSERT_TRUE(ShowsPage(frame_, "Orders.kvp")) << Shown(frame_);
  }
  ASSERT_TRUE(bar_->ClickButton(kCmdBookmarkEntryFirst + 1));
  ASSERT_TRUE(ShowsPage(frame_, "Quotes.kvp")) << Shown(frame_);

  // 25343 takes the shown page through the add-page dialog; its title is taken in the group, so "(1)" follows.
  std::string proposed;
  {
    ResponderScope answers([&](const ModalRequest& request) -> int {
      auto* dialog = dynamic_cast<CBookMarkAddPageDlg*>(request.dialog);
      if (dialog == nullptr) return IDCANCEL;
      proposed = dialog->GetName();
      dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      return dialog->GetEndResult();
    });
    bar_->UpdateCommandUI();
    ASSERT_TRUE(bar_->IsButtonEnabled(kCmdBookmarkAddPage));
    ASSERT_TRUE(bar_->ClickButton(kCmdBookmarkAddPage));
  }
  EXPECT_EQ(proposed, "報價表(1)");
  const UINT added = kCmdBookmarkEntryFirst + 7;
  ASSERT_EQ(bar_->GetButtonText(added), "報價表(1)") << "every frame rebuilt its bar";

  // Another page first, then the new bookmark opens Quotes again.
  ASSERT_TRUE(bar_->ClickButton(kCmdBookmarkEntryFirst + 2));
  ASSERT_TRUE(ShowsPage(frame_, "Ticks.kvp")) << Shown(frame_);
  ASSERT_TRUE(bar_->ClickButton(added));
  ASSERT_TRUE(ShowsPage(frame_, "Quotes.kvp")) << Shown(frame_);

  // The organiser (25350) files the page into a new folder and drops the loose bookmark: a folder made at the
  // end of the group, the page picked from the user's pages into it, the old entry deleted, OK.
  std::vector<std::string> sourceTexts;
  {
    ResponderScope answers([&](const ModalRequest& request) -> int {
      if (auto* name = dynamic_cast<CBookMarkAdd*>(request.dialog)) {
        name->SetDlgItemText(kBMNameEdit, "我的頁面");
        name->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return name->GetEndResult();
      }
      auto* organiser = dynamic_cast<CBookMarkSetCur*>(request.dialog);
      if (organiser == nullptr) return IDCANCEL;
      CTreeCtrl& source = organiser->GetSourceTree();
      CTreeCtrl& bookmarks = organiser->GetBookmarkTree();
      auto find = [](CTreeCtrl& tree, const std::string& text) -> HTREEITEM {
        for (HTREEITEM item = tree.GetRootItem(); item != nullptr; item = tree.GetNextItemInOrder(item))
          if (tree.GetItemText(item) == text) return item;
        return nullptr;
      };
      for (HTREEITEM item = source.GetRootItem(); item != nullptr; item = source.GetNextItemInOrder(item))
        sourceTexts.push_back(source.GetItemText(item));
      organiser->SendMessage(WM_COMMAND, MAKEWPARAM(kBMNewFolderButton, BN_CLICKED), 0);
      EXPECT_EQ(bookmarks.GetItemText(bookmarks.GetSelectedItem()), "我的頁面");
      if (HTREEITEM quotes = find(source, "Quotes")) source.ClickItemAsUser(quotes);
      organiser->SendMessage(WM_COMMAND, MAKEWPARAM(kBMAddButton, BN_CLICKED), 0);
      if (HTREEITEM loose = find(bookmarks, "報價表(1)")) bookmarks.ClickItemAsUser(loose);
      organiser->SendMessage(WM_COMMAND, MAKEWPARAM(kBMDeleteButton, BN_CLICKED), 0);
      CBitmap picture;
      EXPECT_TRUE(RenderWindowToBitmap(organiser, &picture) &&
                  picture.SaveToFile((PictureFolder() / "bookmark-organiser.png").string()));
      organiser->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
      return organiser->GetEndResult();
    });
    bar_->UpdateCommandUI();
    frame_->SendMessage(WM_COMMAND, kCmdBookmarkOrganise, 0);
  }
  EXPECT_NE(std::find(sourceTexts.begin(), sourceTexts.end(), "Quotes"), sourceTexts.end())
      << "the user's pages are offered";
  BMCategories categories;
  BMLoadCategories(categories);
  ASSERT_EQ(categories[0].children.size(), 8u);
  ASSERT_EQ(categories[0].children.back()->kind, kBMKindFolder) << "the file holds the folder";
  const auto& filed = static_cast<const TBBOOKMARKFOLDER&>(*categories[0].children.back());
  ASSERT_EQ(filed.children.size(), 1u);
  const std::string filedUrl = static_cast<const TBBOOKMARKITEM&>(*filed.children[0]).url;
  EXPECT_EQ(filedUrl.rfind("page://[VESKA.INSTALLFOLDER]/User/", 0), 0u) << filedUrl << ": the folders as macros";
  EXPECT_EQ(fs::path(filedUrl).filename(), "Quotes.kvp");
  ASSERT_EQ(bar_->GetButtonText(added), "我的頁面") << "every bar follows the organiser";
  ASSERT_TRUE(bar_->HasButtonDropDown(added));
  CMenu dropped;
  dropped.CreatePopupMenu();
  ASSERT_TRUE(bar_->FillDropDownMenu(added, dropped));
  ASSERT_EQ(dropped.GetMenuItemCount(), 1);
  EXPECT_EQ(dropped.GetMenuString(0, MF_BYPOSITION), "Quotes");
  EXPECT_EQ(dropped.GetMenuItemID(0), kCmdBookmarkPopupFirst);
  EXPECT_EQ(dropped.GetItem(0)->icon, GetCommandIconName(kBMItemIcon));
  EXPECT_TRUE(HasThemeIcon(dropped.GetItem(0)->icon)) << "the bookmark's picture is drawn";
  ASSERT_TRUE(bar_->ClickButton(kCmdBookmarkEntryFirst + 2));
  ASSERT_TRUE(ShowsPage(frame_, "Ticks.kvp")) << Shown(frame_);
  frame_->SendMessage(WM_COMMAND, dropped.GetMenuItemID(0), 0);
  ASSERT_TRUE(ShowsPage(frame_, "Quotes.kvp")) << Shown(frame_);
  EXPECT_TRUE(frame_->WriteScreenshot((PictureFolder() / "bookmark-bar.png").string()));
}

TEST_F(BookmarkBarEndToEndTest, TheBarKeepsItsGroupAndStandsAsideInTheTradeWorkspace) {
  CAppRegConfig& config = frame_->GetRegConfig();
  const struct {
    const char* name;
    int saved;
    int selected;
  } rows[] = {{"a saved group", 1, 1}, {"a group beyond the list", 9, 0}, {"a negative group", -1, 0}};
  for (const auto& row : rows) {
    ASSERT_TRUE(config.RegConfigSaveInt("BMBar", "LastGroup", row.saved));
    ASSERT_TRUE(config.RegConfigSaveInt("BMBar", "Visible", 1));
    frame_->SendMessage(WM_BOOKMARKS_CHANGED);
    EXPECT_EQ(frame_->GetBookmarkGroup(), row.selected) << row.name;
    EXPECT_TRUE(frame_->IsBookmarkBarShown()) << row.name;
  }

  frame_->SendMessage(WM_COMMAND, kCmdActivateWorkspaceFirst + kTradeWorkspaceKey, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return frame_->GetCurWorkspace() == kTradeWorkspaceKey; }, kDemoWaitMs));
  EXPECT_FALSE(frame_->IsBookmarkBarShown()) << "the trade workspace shows no bookmark bar";
  frame_->SendMessage(WM_BOOKMARKS_CHANGED);
  EXPECT_FALSE(frame_->IsBookmarkBarShown()) << "whatever Visible says";
  frame_->SendMessage(WM_COMMAND, kCmdActivateWorkspaceFirst, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return frame_->GetCurWorkspace() == 0; }, kDemoWaitMs));
  EXPECT_TRUE(frame_->IsBookmarkBarShown());

  // Hidden by the user and kept so at the frame's close.
  frame_->SendMessage(WM_COMMAND, kCmdToggleBookmarkBar, 0);
  EXPECT_FALSE(frame_->IsBookmarkBarShown());
  frame_->SaveFrameState();
  EXPECT_EQ(config.RegConfigLoadInt("BMBar", "Visible", 9), 0);
  EXPECT_EQ(config.RegConfigLoadInt("BMBar", "LastGroup", 9), 0);
}

TEST_F(BookmarkBarEndToEndTest, TheBookmarkMenuAddsRenamesOrdersAndDeletesGroups) {
  frame_->SendMessage(WM_COMMAND, kCmdToggleBookmarkBar, 0);
  ASSERT_TRUE(frame_->IsBookmarkBarShown());
  // The menu drops down from the button; the organiser and the group commands are live.
  CMenu menu;
  menu.CreatePopupMenu();
  ASSERT_TRUE(bar_->FillDropDownMenu(kCmdBookmarkMenu, menu));
  std::vector<std::pair<UINT, bool>> items;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
    const UINT id = menu.GetMenuItemID(i);
    if (id != 0) items.emplace_back(id, (menu.GetMenuState(i, MF_BYPOSITION) & MF_GRAYED) == 0);
  }
  const std::vector<std::pair<UINT, bool>> expected = {{kCmdBookmarkOrganise, true},
                                                       {kCmdBookmarkNewGroup, true},
                                                       {kCmdBookmarkRenameGroup, true},
                                                       {kCmdBookmarkDeleteGroup, true},
                                                       {kCmdBookmarkOrderGroups, true}};
  EXPECT_EQ(items, expected);
  EXPECT_EQ(menu.GetMenuString(kCmdBookmarkOrderGroups, MF_BYCOMMAND), "類別排序");

  // The dialogs answered as a user answers them: a typed name, the shown group moved down, yes to deleting.
  std::string typed;
  int questions = 0;
  ResponderScope answers([&](const ModalRequest& request) -> int {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      ++questions;
      return IDYES;
    }
    auto* dialog = dynamic_cast<CDialog*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    if (auto* order = dynamic_cast<CBookMarkSetSequ*>(dialog)) {
      order->GetList().SelectAsUser(0);
      order->SendMessage(WM_COMMAND, MAKEWPARAM(kBMMoveDownButton, BN_CLICKED), 0);
    } else {
      dialog->SetDlgItemText(kBMNameEdit, typed);
    }
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    return dialog->IsModalRunning() ? IDCANCEL : dialog->GetEndResult();
  });

  // Order: the demo's group goes second, and the bar keeps showing it there.
  frame_->SendMessage(WM_COMMAND, kCmdBookmarkOrderGroups, 0);
  ASSERT_EQ(frame_->GetBookmarkGroups().size(), 6u);
  EXPECT_EQ(frame_->GetBookmarkGroups()[1], "示範頁面");
  EXPECT_EQ(frame_->GetBookmarkGroup(), 1);
  EXPECT_EQ(bar_->GetButtonText(kCmdBookmarkEntryFirst + 1), "報價表");

  // New group: appended and shown at once, with an empty bar.
  typed = "我的群組";
  frame_->SendMessage(WM_COMMAND, kCmdBookmarkNewGroup, 0);
  ASSERT_EQ(frame_->GetBookmarkGroups().size(), 7u);
  EXPECT_EQ(frame_->GetBookmarkGroups()[6], "我的群組");
  EXPECT_EQ(frame_->GetBookmarkGroup(), 6);
  EXPECT_LT(bar_->CommandToIndex(kCmdBookmarkEntryFirst), 0);

  // Rename the shown group; a name another group has is refused with its message.
  typed = "我的頁面";
  frame_->SendMessage(WM_COMMAND, kCmdBookmarkRenameGroup, 0);
  EXPECT_EQ(frame_->GetBookmarkGroups()[6], "我的頁面");
  typed = "示範頁面";
  questions = 0;
  frame_->SendMessage(WM_COMMAND, kCmdBookmarkRenameGroup, 0);
  EXPECT_EQ(questions, 1);
  EXPECT_EQ(frame_->GetBookmarkGroups()[6], "我的頁面");

  // Delete after the question: the group is gone and the bar falls back to the first group.
  questions = 0;
  frame_->SendMessage(WM_COMMAND, kCmdBookmarkDeleteGroup, 0);
  EXPECT_EQ(questions, 1);
  ASSERT_EQ(frame_->GetBookmarkGroups().size(), 6u);
  EXPECT_EQ(frame_->GetBookmarkGroup(), 0);
  BMCategories categories;
  BMLoadCategories(categories);
  ASSERT_EQ(categories.size(), 6u);
  EXPECT_EQ(categories[1].name, "示範頁面");
  EXPECT_EQ(categories[1].children.size(), 7u) << "the moved group keeps its bookmarks";
}

// A window in a page's place of a K-chart pane: it counts the refreshes it hears and keeps the last flag.
class KChartRefreshCounter : public CWnd {
 public:
  int count = 0;
  WPARAM flag = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_KCHART_REFRESH) {
      ++count;
      flag = wParam;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST_F(BookmarkBarEndToEndTest, AWorkspaceSwitchRefreshesTheKChartsOfTheShownPageOnly) {
  auto shownPage = [this] {
    CkvView* view = frame_->GetActiveView();
    return view != nullptr ? view->GetContentWnd() : nullptr;
  };
  auto activate = [this](int key) {
    frame_->SendMessage(WM_COMMAND, kCmdActivateWorkspaceFirst + key, 0);
    return PumpMessagesUntil([&] { return frame_->GetCurWorkspace() == key; }, kDemoWaitMs) != FALSE;
  };
  CWnd* firstPage = shownPage();
  ASSERT_NE(firstPage, nullptr);
  KChartRefreshCounter first;
  ASSERT_TRUE(first.Create("VkKChartRefreshCounter", "", WS_CHILD, CRect(0, 0, 10, 10), firstPage, 1));
  ASSERT_TRUE(activate(1));
  CWnd* secondPage = shownPage();
  ASSERT_NE(secondPage, nullptr);
  ASSERT_NE(secondPage, firstPage);
  EXPECT_EQ(first.count, 0) << "the page left is not refreshed";
  // Two levels down, as a pane's chart sits in its pane frame.
  CWnd holder;
  ASSERT_TRUE(holder.Create("VkKChartHolder", "", WS_CHILD, CRect(0, 0, 20, 20), secondPage, 2));
  KChartRefreshCounter second;
  ASSERT_TRUE(second.Create("VkKChartRefreshCounter", "", WS_CHILD, CRect(0, 0, 10, 10), &holder, 3));

  ASSERT_TRUE(activate(0));
  EXPECT_EQ(first.count, 1);
  EXPECT_EQ(first.flag, static_cast<WPARAM>(TRUE));
  EXPECT_EQ(second.count, 0);
  ASSERT_TRUE(activate(1));
  EXPECT_EQ(second.count, 1);
  EXPECT_EQ(first.count, 1);
  // From the workspace above 1 (the demo's trade workspace) back to an earlier one: only the page returned to
  // hears it, and the bar the trade workspace hid comes back with it.
  frame_->SendMessage(WM_COMMAND, kCmdToggleBookmarkBar, 0);
  ASSERT_TRUE(frame_->IsBookmarkBarShown());
  const struct {
    int from;
    int to;
    int firstCount;
    int secondCount;
  } returns[] = {{kTradeWorkspaceKey, 1, 1, 2}, {kTradeWorkspaceKey, 0, 2, 2}};
  for (const auto& back : returns) {
    ASSERT_TRUE(activate(back.from)) << back.from;
    ASSERT_TRUE(activate(back.to)) << back.from << " to " << back.to;
    EXPECT_EQ(first.count, back.firstCount) << back.from << " to " << back.to;
    EXPECT_EQ(second.count, back.secondCount) << back.from << " to " << back.to;
    EXPECT_TRUE(frame_->IsBookmarkBarShown()) << back.from << " to " << back.to;
  }
  second.DestroyWindow();
  holder.DestroyWindow();
  first.DestroyWindow();
}

}  // namespace
