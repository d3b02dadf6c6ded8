// The user's settings kept per account (the program's default): the demo's login moves the user's folder to the
// account's own. A missing account folder starts as a copy of the shared user folder, which keeps everything;
// an account folder that exists is taken as it is. The pages of the demo's page numbers open after the move.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/MainFrame.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/TabReNameDlg.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/PageNoList.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "services/MgrAlert.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"

namespace {

std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(AccountFolderEndToEndTest, TheLoginMovesTheUserToTheAccountsFolderMadeFromTheSharedOneWhenMissing) {
  namespace fs = std::filesystem;
  const struct {
    bool accountFolderExists;
  } cases[] = {{false}, {true}};
  // The demo user's id, as the first run's login gives it; the second run's account folder is made under it.
  std::string userId;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.accountFolderExists ? "the account folder exists" : "no account folder yet");
    DemoProgram program{"account-folder"};
    const fs::path shared = program.Install() / "User";
    if (c.accountFolderExists) {
      ASSERT_FALSE(userId.empty());
    }
    const std::string sharedLists = ReadText(shared / "Data" / "SymbolList.xml");
    ASSERT_FALSE(sharedLists.empty());
    const std::string ownLists =
        "<SymbolLists Default=\"OWN\"><List ID=\"OWN\" Name=\"own\" Type=\"1\">2317.TW</List></SymbolLists>\n";
    if (c.accountFolderExists) {
      fs::create_directories(shared / userId / "Data");
      std::ofstream(shared / userId / "Data" / "SymbolList.xml", std::ios::binary) << ownLists;
    }
    CMainFrame* frame = program.StartLoggedIn();
    ASSERT_NE(frame, nullptr);
    if (!c.accountFolderExists) userId = g_pStockMgr->GetUserID();
    ASSERT_FALSE(userId.empty());
    ASSERT_EQ(g_pStockMgr->GetUserID(), userId);
    const fs::path accountFolder = shared / userId;

    // Every part of the program that keeps the user's files now names the account's folder.
    EXPECT_EQ(fs::path(CConfig::GetUserPath(TRUE)), accountFolder);
    const std::string accountData = (accountFolder / "Data").string();
    EXPECT_EQ(CConfig::GetUserDataPath(), accountData);
    EXPECT_EQ(g_pSysParam->GetFolder(), accountData);
    EXPECT_TRUE(g_pSysParam->GetSaveSettingByAcc()) << "the choice in force before the reload stays";
    EXPECT_EQ(kvRcGetUserPath(), accountData);
    EXPECT_EQ(KvcMgr().GetMgrAlert()->GetUserDataFolder(), accountData);
    EXPECT_EQ(KvcMgr().GetMgrAlert()->GetSoundFolder(), (accountFolder / "Sound").string() + "/");
    EXPECT_EQ(CPageNoList::GetFolder(), accountData);

    // Nothing of the shared folder is lost; a new account folder holds its copy, an old one keeps its own.
    EXPECT_EQ(ReadText(shared / "Data" / "SymbolList.xml"), sharedLists);
    EXPECT_TRUE(fs::exists(shared / "Page" / "Demo.kvp"));
    EXPECT_EQ(ReadText(accountFolder / "Data" / "SymbolList.xml"), c.accountFolderExists ? ownLists : sharedLists);
    EXPECT_EQ(fs::exists(accountFolder / "Page" / "Demo.kvp"), !c.accountFolderExists);
    // The stock manager holds the account's lists: its own, or the copy of the shared ones.
    CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
    EXPECT_EQ(lists->FindSymbolList(kListUser, "OWN") >= 0, c.accountFolderExists);
    EXPECT_EQ(lists->FindSymbolList(kListUser, "DEMO1") >= 0, !c.accountFolderExists);

    // The demo's page numbers follow the user; page 500 opens.
    std::string address, name;
    ASSERT_EQ(CPageNoList::Get(500, address, name), !c.accountFolderExists)
        << "an old account folder has the page numbers it kept (none here)";
    if (!c.accountFolderExists) {
      EXPECT_NE(frame->OpenPageURL(address), nullptr) << address;
    }
    // A demo page from the menu is the account's copy, made from the shared page when the folder has none.
    const UINT quotes = MenuBarCommand(frame->GetMenuBarMenu(), "報價表");
    ASSERT_NE(quotes, 0u);
    frame->SendMessage(WM_COMMAND, quotes, 0);
    const fs::path ownQuotes = accountFolder / "Page" / "Quotes.kvp";
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
          CkvDoc* shown = frame->GetActiveDocument();
          return shown != nullptr && fs::path(shown->GetTarget()) == ownQuotes;
        },
        kDemoWaitMs))
        << (frame->GetActiveDocument() != nullptr ? frame->GetActiveDocument()->GetTarget() : "none");
    EXPECT_EQ(frame->GetActiveDocument()->GetTitle(), "報價表");
    EXPECT_TRUE(ReadText(ownQuotes) == ReadText(shared / "Page" / "Quotes.kvp"));
  }
}

// The names of the page tabs the page window shows.
std::vector<std::string> TabNames(CPageViewWnd* page) {
  std::vector<std::string> names;
  for (int i = 0; i < page->GetTabCtrl()->GetItemCount(); ++i) names.push_back(page->GetTabCtrl()->GetItemText(i));
  return names;
}

// The names of the pages a page file holds, read as the program reads it (the file keeps its declared Big5).
std::vector<std::string> SavedPageNames(const std::filesystem::path& file) {
  std::vector<std::string> names;
  CkvDoc document;
  if (!document.OnOpenDocument("page://" + file.string())) return names;
  const CMultiPageData* set = document.GetMultiPageData();
  for (int i = 0; set != nullptr && set->GetPage(i) != nullptr; ++i) names.push_back(set->GetPage(i)->GetName());
  return names;
}

// A page is the account's own: the page number opens the account folder's copy, the user's rename of a page tab
// and save go there and the shared page stays as it was; another account's login then sees the shared page.
// A demo page from the menu opens the account's copy as well.
TEST(AccountFolderEndToEndTest, APageTheUserSavesChangesTheAccountsCopyOnlyAndAnotherLoginSeesTheSharedOne) {
  namespace fs = std::filesystem;
  const std::string renamed = "我的自選頁";
  // The other login is the quote edition's user of the same installation: its user folder is the first run's.
  DemoProgram other{"account-page-other", DemoEdition::Quote};
  std::string firstUser;
  std::vector<std::string> sharedTabs;
  std::string sharedPage;
  {
    DemoProgram program{"account-page"};
    const fs::path shared = program.Install() / "User";
    sharedPage = ReadText(shared / "Page" / "Demo.kvp");
    ASSERT_FALSE(sharedPage.empty());
    CMainFrame* frame = program.StartLoggedIn();
    ASSERT_NE(frame, nullptr);
    firstUser = g_pStockMgr->GetUserID();
    const fs::path accountPage = shared / firstUser / "Page" / "Demo.kvp";

    CPageViewWnd* page = OpenDemoPage(frame, "500");
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->GetDocument(), nullptr);
    EXPECT_EQ(fs::weakly_canonical(page->GetDocument()->GetTarget()), fs::weakly_canonical(accountPage));
    sharedTabs = TabNames(page);
    ASSERT_FALSE(sharedTabs.empty());
    ASSERT_NE(sharedTabs[0], renamed);

    // The user renames the first page tab through the page's command and saves the page.
    ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CTabReNameDlg*>(request.dialog);
      if (dialog == nullptr) return AnswerDemoStart(request);
      dialog->GetDlgItemAs<CEdit>(IDC_TAB_RENAME_EDIT)->SetWindowText(renamed);
      dialog->SendMessage(WM_COMMAND, IDOK, 0);
      return dialog->GetEndResult();
    });
    page->SendMessage(WM_PAGE_TAB_CHANGED, 0, 0);
    frame->SendMessage(WM_COMMAND, kCmdPageRename, 0);
    SetModalResponder(previous);
    ASSERT_EQ(TabNames(page)[0], renamed);
    frame->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);

    const std::vector<std::string> saved = SavedPageNames(accountPage);
    ASSERT_EQ(saved.size(), sharedTabs.size());
    EXPECT_EQ(saved[0], renamed) << "the account's copy holds the new name";
    EXPECT_TRUE(ReadText(shared / "Page" / "Demo.kvp") == sharedPage) << "the shared page changed";
    program.Stop();
    fs::remove_all(other.Install() / "User");
    fs::copy(shared, other.Install() / "User", fs::copy_options::recursive);
  }

  CMainFrame* frame = other.StartLoggedIn();
  ASSERT_NE(frame, nullptr);
  const std::string otherUser = g_pStockMgr->GetUserID();
  ASSERT_NE(otherUser, firstUser);
  const fs::path shared = other.Install() / "User";
  CPageViewWnd* page = OpenDemoPage(frame, "500");
  ASSERT_NE(page, nullptr);
  ASSERT_NE(page->GetDocument(), nullptr);
  EXPECT_EQ(fs::weakly_canonical(page->GetDocument()->GetTarget()),
            fs::weakly_canonical(shared / otherUser / "Page" / "Demo.kvp"));
  EXPECT_EQ(TabNames(page), sharedTabs) << "the other account sees the shared page";
  EXPECT_TRUE(ReadText(shared / "Page" / "Demo.kvp") == sharedPage) << "the shared page changed";
  EXPECT_EQ(SavedPageNames(shared / "Page" / "Demo.kvp"), sharedTabs);
  const std::vector<std::string> firstUsers = SavedPageNames(shared / firstUser / "Page" / "Demo.kvp");
  ASSERT_FALSE(firstUsers.empty());
  EXPECT_EQ(firstUsers[0], renamed) << "the first account keeps its own page";

  // A demo page from the menu is the account's copy too, under the menu's name.
  const UINT quotes = MenuBarCommand(frame->GetMenuBarMenu(), "報價表");
  ASSERT_NE(quotes, 0u);
  frame->SendMessage(WM_COMMAND, quotes, 0);
  const fs::path ownQuotes = fs::weakly_canonical(shared / otherUser / "Page" / "Quotes.kvp");
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        CkvDoc* shown = frame->GetActiveDocument();
        return shown != nullptr && fs::weakly_canonical(shown->GetTarget()) == ownQuotes;
      },
      kDemoWaitMs))
      << (frame->GetActiveDocument() != nullptr ? frame->GetActiveDocument()->GetTarget() : "none");
  EXPECT_EQ(frame->GetActiveDocument()->GetTitle(), "報價表");
}

}  // namespace
