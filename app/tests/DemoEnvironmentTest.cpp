// The environment report through the program's own start-up: the login dialog's test button (6851) opens it
// before the login, with this machine's system and memory and each of the seven server rows saying that no
// login is connected, and its support link opens the installation's support page (kv.ini [Web] SupportPage); the
// login then goes on as before.
#include <gtest/gtest.h>

#include <sys/utsname.h>

#include <string>
#include <vector>

#include "config/EnvironmentalTesting.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "platform/core/Profile.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/MessageBox.h"
#include "services/LoginBLTTradeDlg.h"
#include "testsupport/DemoProgram.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"

namespace demo_environment_test {

TEST(DemoEnvironmentTest, TheLoginDialogsTestButtonShowsTheReportWithoutServersBeforeTheLogin) {
  DemoProgram program{"demo-environment"};
  ASSERT_TRUE(WritePrivateProfileStringA("Web", "SupportPage", "https://support.demo.invalid/environment.htm",
                                         (program.Install() / "kv.ini").string()));
  std::vector<std::string> opened;
  const DesktopBrowserHandler previous = SetDesktopBrowserHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  std::vector<std::string> values;
  bool loggedInThen = true;
  bool clicked = false;
  static_assert(IDC_LOGIN_TEST == CLoginBLTTradeDlg::kTestButtonId);
  ASSERT_NE(program.StartLoggedIn([&](const ModalRequest& request) {
    if (auto* report = dynamic_cast<CEnvironmentalTesting*>(request.dialog)) {
      loggedInThen = KVSIsLogin() != FALSE;
      for (int row = 0; row < report->GetList().GetItemCount(); ++row)
        values.push_back(report->GetList().GetItemText(row, 1));
      report->GetList().ClickAsUser(5, 1);
      return static_cast<int>(IDOK);
    }
    // The login dialog of either edition: both carry the button under one number.
    CDialog* login = dynamic_cast<CLoginDlg*>(request.dialog);
    if (login == nullptr) login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog);
    if (login != nullptr && !clicked) {
      clicked = true;
      EXPECT_TRUE(login->GetDlgItem(IDC_LOGIN_TEST)->IsWindowVisible());
      login->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_LOGIN_TEST, BN_CLICKED), 0);
    }
    return AnswerDemoStart(request);
  }),
            nullptr);
  SetDesktopBrowserHandler(previous);
  ASSERT_TRUE(clicked) << "the login dialog showed";
  EXPECT_EQ(opened, std::vector<std::string>{"https://support.demo.invalid/environment.htm"});
  EXPECT_FALSE(loggedInThen);
  ASSERT_EQ(values.size(), 14u);
  struct utsname name {};
  ASSERT_EQ(::uname(&name), 0);
  EXPECT_EQ(values[4], std::string(name.sysname) + " " + name.release);
  for (int row = 6; row < 13; ++row) EXPECT_EQ(values[static_cast<size_t>(row)], LoadString(47838)) << row;
  EXPECT_TRUE(KVSIsLogin()) << "the login went on";
}

}  // namespace demo_environment_test
