// The certificate service's message after a trade login, through the demo's own start-up: when the broker's
// login answers a certificate record with a message, the trade login shows the message's body in that
// certificate's message window, a tool window of the frame manager, and a later login shows the same window
// again with the new message.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "platform/core/Profile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/MsgCADlg.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"

namespace {

TEST(CertificateMessageEndToEndTest, TheLoginShowsEachCertificatesMessageInItsOwnWindow) {
  DemoProgram program{"ca-message"};
  const std::string settings = (program.Install() / HVP_DEMO_SETTINGS_FILE).string();
  const std::string loginId = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "LoginID", std::string(), settings);
  const std::string password = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "Password", std::string(), settings);
  int logins = 0;
  ASSERT_TRUE(program.Start([&](const ModalRequest& request) {
    if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog); login != nullptr && ++logins > 1) {
      login->SetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId, password);
      login->GetDlgItemAs<CButton>(IDOK)->Click();
      PumpMessagesUntil([&] { return !login->IsModalRunning(); }, kDemoWaitMs);
      return login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
    }
    return AnswerDemoStart(request);
  }));
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  CFrameMgr* frameMgr = KvcMgr().GetFrameMgr();
  ASSERT_NE(frameMgr, nullptr);
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(bridge->GetTSID(0));
  ASSERT_NE(service, nullptr);
  const std::string owner = service->GetMainUID();
  // The demo's login answers no certificate record: no window.
  EXPECT_EQ(bridge->GetCAMessageWindow(1, owner), nullptr);

  const std::vector<std::string> notices = {"憑證將於 30 天後到期，請儘速更新。", "憑證已更新，謝謝。"};
  CMsgCADlg* window = nullptr;
  for (const std::string& notice : notices) {
    SimLoginCA record;
    record.type = 1;
    record.message = "<HTML><HEAD><TITLE>CA</TITLE></HEAD><BODY><P>" + notice + "</P></BODY></HTML>";
    ASSERT_TRUE(CDemoBroker::Get()->LoginDesk().SetCertificates(loginId, {record}));
    const int before = logins;
    frameMgr->LogoutAndRelogin();
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return logins > before && bridge->TradeConnState(0) == HVP_STATE_CONNECTED; }, kDemoWaitMs));
    CMsgCADlg* shown = bridge->GetCAMessageWindow(1, owner);
    ASSERT_NE(shown, nullptr);
    if (window != nullptr) { EXPECT_EQ(shown, window) << "one window per certificate, kept"; }
    window = shown;
    ASSERT_NE(window->GetSafeHwnd(), nullptr);
    EXPECT_TRUE(window->IsWindowVisible());
    EXPECT_EQ(window->GetHtml(), "<BODY><P>" + notice + "</P></BODY>");
    ASSERT_NE(window->GetView(), nullptr);
    EXPECT_EQ(window->GetView()->GetShownHtml(), window->GetHtml());
    // The user closes it; the next message shows it again.
    window->GetDlgItemAs<CButton>(IDCANCEL)->Click();
    EXPECT_FALSE(window->IsWindowVisible());
  }
  window->ShowWindow(SW_SHOW);
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_TRUE(RenderToPng(window, (PictureFolder() / "certificate-message.png").string()));
}

}  // namespace
