// The user-information window through the program's own start-up after the demo login: command 1921 opens it
// with the login name; the authorisation page lists every exchange of the market data, checked as the demo's
// login authorises it, a list the user can neither check nor select but can sort by its headings; the news
// providers' list is one click away; the applications page lists this installation with its version.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameMgr.h"
#include "app/UserAuthDlg.h"
#include "app/UserInfoDlg.h"
#include "app/UserInfoIds.h"
#include "app/UserUpDlg.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "ext/marketdata/HQNewsSources.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"

namespace demo_user_info_test {

std::vector<std::string> Column(CSizedListCtrl& list, int column) {
  std::vector<std::string> texts;
  for (int row = 0; row < list.GetItemCount(); ++row) texts.push_back(list.GetItemText(row, column));
  return texts;
}

TEST(DemoUserInfoTest, TheAuthorisationsListEveryExchangeCheckedAsTheLoginAllowsAndOnlyShowIt) {
  DemoProgram program{"demo-user-info"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  ASSERT_TRUE(WaitForDataService());
  CFrameMgr* manager = theApp.GetFrameMgr();
  ASSERT_NE(manager, nullptr);
  EXPECT_TRUE(manager->IsCommandEnabled(ID_CMD_USER_INFO));
  manager->SendMessage(WM_COMMAND, ID_CMD_USER_INFO, 0);
  CUserInfoDlg* dlg = manager->GetUserInfoDlg();
  ASSERT_NE(dlg, nullptr);
  ASSERT_TRUE(dlg->IsWindowVisible());
  EXPECT_EQ(dlg->GetDlgItemText(IDC_USER_NAME), GetUserSettings().LoginName());
  EXPECT_FALSE(dlg->GetDlgItemText(IDC_USER_NAME).empty());

  auto* auth = dynamic_cast<CUserAuthDlg*>(dlg->GetPage(0));
  ASSERT_NE(auth, nullptr);
  CSizedListCtrl& list = auth->GetList();
  HQExchange* exchanges = nullptr;
  int count = 0;
  ASSERT_TRUE(HQGetExch(&exchanges, &count, kUserAuthExchangeFlag));
  std::unique_ptr<HQExchange[]> owned(exchanges);
  ASSERT_GT(count, 2);
  ASSERT_EQ(list.GetItemCount(), count);
  // The demo's login authorises exchanges 1, 3, the Hong Kong exchange 7 (its page shows a Hong Kong stock) and
  // the statistics exchange 10 from 2020 to 2099 (System/KvsService.xml).
  const auto isAuthorised = [](int id) { return id == 1 || id == 3 || id == 7 || id == 10; };
  int checked = 0;
  for (int row = 0; row < count; ++row) {
    const bool authorised = isAuthorised(exchanges[row].id);
    EXPECT_EQ(list.GetItemText(row, kUserAuthColumnName), exchanges[row].name);
    EXPECT_EQ(list.GetCheck(row) != FALSE, authorised) << exchanges[row].name;
    EXPECT_EQ(list.GetItemText(row, kUserAuthColumnStart), authorised ? "2020/01/01 00:00" : "");
    EXPECT_EQ(list.GetItemText(row, kUserAuthColumnEnd), authorised ? "2099/12/31 00:00" : "");
    checked += list.GetCheck(row) ? 1 : 0;
  }
  EXPECT_EQ(checked, 4);
  // The picture once the window has painted its rows.
  EXPECT_TRUE(PumpMessagesUntil([&] { return WriteWindowPicture(dlg, "user-info.png"); }, kDemoWaitMs));

  // The user can neither check nor select a row.
  const int unchecked = isAuthorised(exchanges[0].id) ? 1 : 0;
  const BOOL before = list.GetCheck(unchecked);
  list.ClickCheckBoxAsUser(unchecked);
  EXPECT_EQ(list.GetCheck(unchecked), before);
  list.ClickAsUser(unchecked, kUserAuthColumnName);
  EXPECT_EQ(list.GetSelectedCount(), 0u);

  // The heading sorts by its texts: ascending, then descending.
  std::vector<std::string> names = Column(list, kUserAuthColumnName);
  std::vector<std::string> ascending = names;
  std::sort(ascending.begin(), ascending.end());
  list.ClickHeaderAsUser(kUserAuthColumnName);
  EXPECT_EQ(Column(list, kUserAuthColumnName), ascending);
  list.ClickHeaderAsUser(kUserAuthColumnName);
  EXPECT_EQ(Column(list, kUserAuthColumnName), std::vector<std::string>(ascending.rbegin(), ascending.rend()));

  // The news providers' list.
  auth->GetMenu().SelectAsUser(kUserAuthNews);
  std::vector<HQNewsProviderInfo> providers;
  ASSERT_TRUE(HQGetNewsProviderInfos(&providers));
  ASSERT_EQ(list.GetItemCount(), static_cast<int>(providers.size()));
  for (int row = 0; row < list.GetItemCount(); ++row) {
    const std::string& code = providers[static_cast<size_t>(row)].code;
    EXPECT_EQ(list.GetCheck(row) != FALSE, code == "1" || code == "2") << code;
  }
  EXPECT_NE(auth->GetDlgItemText(IDC_USER_AUTH_TITLE).find(auth->GetMenu().GetText(kUserAuthNews)), std::string::npos);

  // The applications page: this installation, recorded at its start, with its version.
  ASSERT_TRUE(dlg->SelectPage(1));
  auto* up = dynamic_cast<CUserUpDlg*>(dlg->GetPage(1));
  ASSERT_NE(up, nullptr);
  ASSERT_GE(up->GetApps().GetCount(), 1);
  const std::string history = up->GetDlgItemText(IDC_USER_APPS_HISTORY);
  EXPECT_NE(history.find(theApp.GetVersionLong()), std::string::npos) << history;

  // The close button hides the window; the command shows it again.
  dlg->GetDlgItemAs<CButton>(IDOK)->Click();
  EXPECT_FALSE(dlg->IsWindowVisible());
  manager->SendMessage(WM_COMMAND, ID_CMD_USER_INFO, 0);
  EXPECT_TRUE(dlg->IsWindowVisible());
}

// The log sending (12002) starts the program folder's tool with the login name as one argument of its own; without
// the tool the command is greyed.
TEST(DemoUserInfoTest, TheLogSendingToolGetsTheLoginNameAsOneArgument) {
  DemoProgram program{"demo-log-sending"};
  const std::filesystem::path told = program.Root() / "told";
  const std::filesystem::path tool = program.Install() / "kvUlvar";
  {
    std::ofstream(tool) << "#!/bin/sh\nprintf '[%s]' \"$@\" > '" << told.string() << ".part'\nmv '" << told.string()
                        << ".part' '" << told.string() << "'\n";
  }
  std::filesystem::permissions(tool, std::filesystem::perms::owner_all);
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* manager = theApp.GetFrameMgr();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetLogSenderPath(), tool.string());
  ASSERT_TRUE(manager->IsCommandEnabled(ID_CMD_LOG_SENDING));
  manager->SendMessage(WM_COMMAND, ID_CMD_LOG_SENDING, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return std::filesystem::exists(told); }, kDemoWaitMs));
  std::ifstream in(told);
  const std::string args((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(args, "[/UserID=" + GetUserSettings().LoginName() + "]");

  // A tool that is not an executable file is not started: the command is greyed.
  std::filesystem::permissions(tool, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_FALSE(manager->IsCommandEnabled(ID_CMD_LOG_SENDING));
}

}  // namespace demo_user_info_test
