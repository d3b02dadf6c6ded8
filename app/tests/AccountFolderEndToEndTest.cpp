// The user's settings kept per account (the program's default): the demo's login moves the user's folder to the
// account's own. A missing account folder starts as a copy of the shared user folder, which keeps everything;
// an account folder that exists is taken as it is. The pages of the demo's page numbers open after the move.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/KvcMgr.h"
#include "config/Config.h"
#include "config/SysParam.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/MainFrame.h"
#include "pages/PageNoList.h"
#include "services/MgrAlert.h"
#include "testsupport/DemoProgram.h"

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
    if (c.accountFolderExists) { ASSERT_FALSE(userId.empty()); }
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
    if (!c.accountFolderExists) { EXPECT_NE(frame->OpenPageURL(address), nullptr) << address; }
  }
}

}  // namespace
