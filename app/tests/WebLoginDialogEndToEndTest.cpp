// The trade login through the broker's web site, in the demo program before its trade login: while the web
// login dialog runs, the broker's code 1 stores the identity its page handed over and the dialog shows it and
// lets the user go on; without the dialog the same code stores nothing.
#include <gtest/gtest.h>

#include <string>

#include "app/AppConstants.h"
#include "app/BrokerWebLogin.h"
#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "config/UserSettings.h"
#include "platform/core/WebAddress.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/LoginTradeWebDlg.h"
#include "testsupport/DemoProgram.h"

namespace web_login_dialog_test {

TEST(WebLoginDialogEndToEndTest, TheBrokersCodeOneFillsTheWebLoginDialogAndNothingElse) {
  DemoProgram program{"web-login-dialog"};
  ASSERT_NE(program.StartLoggedIn(), nullptr);
  CFrameMgr* frameMgr = program.FrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  // The demo logs in to trade at its start; the broker's web site logs the user out first (code 2), since code 1
  // fills the dialog only before a trade login.
  std::string self = "a=" + UrlEncode(GetUserSettings().LoginName());
  EXPECT_EQ(frameMgr->SendMessage(WM_BROKER_WEB_LOGIN, kWebLoginLogout, reinterpret_cast<LPARAM>(&self)), 1);
  ASSERT_TRUE(PumpMessagesUntil([] { return IsServiceConnected() == FALSE; }, kDemoWaitMs));
  const std::string before = GetUserSettings().LoginName();

  // No dialog: the identity is not taken.
  std::string stray = "a=Z900000001&c=STRAY";
  EXPECT_EQ(frameMgr->SendMessage(WM_BROKER_WEB_LOGIN, kWebLoginFillDialog, reinterpret_cast<LPARAM>(&stray)), 1);
  EXPECT_EQ(GetUserSettings().LoginName(), before);
  EXPECT_NE(GetUserSettings().WebLoginC(), "STRAY");

  struct Seen {
    bool okBefore = true, okAfter = false, loginUp = false;
    std::string shown, identity;
  } seen;
  const ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CLoginTradeWebDlg*>(request.dialog);
    if (dialog == nullptr) return IDCANCEL;
    seen.loginUp = frameMgr->IsLoginDialogUp(FALSE) != FALSE;
    seen.okBefore = dialog->GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
    std::string text = "a=A987654321&b=WEBB&c=WEBTOKEN";
    frameMgr->SendMessage(WM_BROKER_WEB_LOGIN, kWebLoginFillDialog, reinterpret_cast<LPARAM>(&text));
    seen.shown = dialog->GetDlgItemText(IDC_LOGIN_TRADE_WEB_ID);
    seen.identity = dialog->GetIdentity();
    seen.okAfter = dialog->GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
    return IDOK;
  });
  CLoginTradeWebDlg dialog(nullptr);
  EXPECT_EQ(frameMgr->RunModal(&dialog), IDOK);
  SetModalResponder(previous);

  EXPECT_TRUE(seen.loginUp) << "the frame manager counts it among the login dialogs";
  EXPECT_FALSE(seen.okBefore) << "nothing to log in with before the broker's page answered";
  EXPECT_EQ(seen.shown, "A987654321");
  EXPECT_EQ(seen.identity, "A987654321");
  EXPECT_TRUE(seen.okAfter);
  EXPECT_EQ(GetUserSettings().LoginName(), "A987654321");
  EXPECT_EQ(GetUserSettings().WebLoginB(), "WEBB");
  EXPECT_EQ(GetUserSettings().WebLoginC(), "WEBTOKEN");
  EXPECT_EQ(GetUserSettings().TradeBID(), "3501");
}

}  // namespace web_login_dialog_test
