// The certificate sign check after a trade login, through the demo's own start-up: the demo broker asks the
// demo user's securities certificate for a sign check; the bridge signs the login's text with the certificate
// plug-in and the signing component's demo signer, the broker verifies the signature (CMS, OpenSSL) and the
// sign-check window closes by itself. A wrong signer key, a broker without the certificate and three failing
// certificates show what went wrong, one line each. A certificate that two accounts share and that ends within
// the renewal days is checked once and asked about once.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/DemoCertificate.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/base/RcFile.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Icon.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "services/CASignCheck.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"

namespace {

// What one sign-check window did.
struct SignCheckRun {
  int result = 0;
  int messages = 0;
  std::string text;
  int labelHeights = 0;     // the label's height in label heights of the template
  int windowGrowth = 0;     // how much taller than the template the window became, in label heights
};

TEST(SignCheckEndToEndTest, TheDemoSignerPassesAndEachFailureSaysWhy) {
  DemoProgram program{"sign-check"};
  const std::string settings = (program.Install() / HVP_DEMO_SETTINGS_FILE).string();
  const std::string loginId = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "LoginID", std::string(), settings);
  const std::string password = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "Password", std::string(), settings);
  const std::vector<SimLoginCA> demo = ReadDemoCertificates(settings, program.Install().string());
  ASSERT_EQ(demo.size(), 1u) << "the demo settings name the demo signer";
  int logins = 0;
  std::vector<SignCheckRun> runs;
  std::vector<std::string> questions;
  bool pictured = false;
  ASSERT_TRUE(program.Start([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox && (request.type & MB_YESNO) == MB_YESNO) {
      questions.push_back(request.text);
      return IDNO;
    }
    if (auto* check = dynamic_cast<CCASignCheck*>(request.dialog)) {
      PumpMessagesUntil([&] { return !check->IsModalRunning() || check->GetMessageCount() > 0; }, kDemoWaitMs);
      SignCheckRun run;
      if (check->IsModalRunning()) {
        EXPECT_NE(GetWindowIcon(check, TRUE), nullptr) << "the program's icon, big";
        EXPECT_EQ(GetWindowIcon(check, FALSE), GetWindowIcon(check, TRUE)) << "and small";
      }
      run.messages = check->GetMessageCount();
      run.text = check->GetMessageText();
      if (check->IsModalRunning()) {
        const int label = check->GetTemplateMessageRect().Height();
        CRect shown, window;
        check->GetMessageCtrl().GetWindowRect(&shown);
        check->GetWindowRect(&window);
        run.labelHeights = label > 0 ? shown.Height() / label : 0;
        run.windowGrowth = label > 0 ? (window.Height() - check->GetTemplateWindowRect().Height()) / label : 0;
        if (!pictured) pictured = RenderToPng(check, (PictureFolder() / "sign-check.png").string());
        check->GetDlgItemAs<CButton>(IDCANCEL)->Click();
        PumpMessagesUntil([&] { return !check->IsModalRunning(); }, kDemoWaitMs);
      }
      run.result = check->IsModalRunning() ? -1 : check->GetEndResult();
      runs.push_back(run);
      return run.result;
    }
    if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog); login != nullptr && ++logins > 1) {
      login->SetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId, password);
      login->GetDlgItemAs<CButton>(IDOK)->Click();
      PumpMessagesUntil([&] { return !login->IsModalRunning(); }, kDemoWaitMs);
      return login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
    }
    return AnswerDemoStart(request);
  }));
  ASSERT_TRUE(PumpMessagesUntil([&] { return KVSIsLogin() != FALSE && !runs.empty(); }, kDemoWaitMs));
  CSimLoginDesk& desk = CDemoBroker::Get()->LoginDesk();
  // The demo signer: signed, sent, verified, nothing to say.
  EXPECT_EQ(runs[0].result, IDOK);
  EXPECT_EQ(runs[0].messages, 0) << runs[0].text;
  EXPECT_EQ(desk.SignChecksAccepted(), 1);

  auto with = [&](int type, const std::string& key, const std::string& file) {
    SimLoginCA ca = demo[0];
    ca.type = type;
    ca.signerKey = key;
    if (!file.empty()) ca.certificateFile = file;
    return ca;
  };
  const std::string missing = (program.Root() / "no-such.pem").string();
  const struct {
    const char* name;
    std::vector<SimLoginCA> records;
    int messages;
    const char* text;  // null: any text
    int accepted;      // the broker's accepted checks after the login
  } rows[] = {
      {"the demo signer again", {demo[0]}, 0, "", 2},
      {"a wrong signer key: the component refuses to sign", {with(1, "wrong-key", "")}, 1, nullptr, 2},
      {"the broker holds no certificate of the signer", {with(1, demo[0].signerKey, missing)}, 1,
       "憑證簽章驗證失敗[E_CA_SIGN]\r\n", 2},
      {"three failing certificates", {with(1, "wrong-1", ""), with(2, "wrong-2", ""), with(3, "wrong-3", "")}, 3,
       nullptr, 2},
  };
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  CFrameMgr* frameMgr = KvcMgr().GetFrameMgr();
  for (const auto& row : rows) {
    ASSERT_TRUE(desk.SetCertificates(loginId, row.records)) << row.name;
    const size_t before = runs.size();
    frameMgr->LogoutAndRelogin();
    ASSERT_TRUE(PumpMessagesUntil(
        [&] { return runs.size() > before && bridge->TradeConnState(0) == HVP_STATE_CONNECTED; }, kDemoWaitMs))
        << row.name;
    const SignCheckRun& run = runs.back();
    EXPECT_EQ(run.messages, row.messages) << row.name << ": " << run.text;
    if (row.text != nullptr) { EXPECT_EQ(run.text, row.text) << row.name; }
    EXPECT_EQ(run.result, row.messages == 0 ? IDOK : IDCANCEL) << row.name;
    EXPECT_EQ(desk.SignChecksAccepted(), row.accepted) << row.name;
    if (row.messages > 0) {
      EXPECT_EQ(run.labelHeights, row.messages) << row.name;
      EXPECT_EQ(run.windowGrowth, row.messages - 1) << row.name;
    }
  }
  EXPECT_TRUE(pictured);
  EXPECT_TRUE(questions.empty()) << "the demo signer's certificate is valid for a year: " << questions.front();

  // The signing component reports the certificate as ending in three days: the login asks once whether to renew
  // it, though both the securities and the futures account name it, and checks its signature once.
  {
    std::time_t soon = std::time(nullptr) + 3 * 86400;
    std::tm t{};
    localtime_r(&soon, &t);
    char nta[16];
    std::strftime(nta, sizeof nta, "%Y%m%d%H%M%S", &t);
    std::ofstream store(program.Install() / "SecuCompStore.json", std::ios::trunc);
    store << "{\"signers\": {\"" << demo[0].signer << "\": {\"certificate\": \"SecuCompStore/" << demo[0].signer
          << ".crt.pem\", \"privateKey\": \"SecuCompStore/" << demo[0].signer
          << ".key.pem\", \"suggestAction\": \"Renew\", \"nta\": \"" << nta << "\"}}}";
  }
  SimLoginCA futures = demo[0];
  futures.type = 2;
  ASSERT_TRUE(desk.SetCertificates(loginId, {demo[0], futures}));
  const int accepted = desk.SignChecksAccepted();
  const size_t runsBefore = runs.size();
  frameMgr->LogoutAndRelogin();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return runs.size() > runsBefore && bridge->TradeConnState(0) == HVP_STATE_CONNECTED; }, kDemoWaitMs));
  ASSERT_EQ(questions.size(), 1u);
  EXPECT_EQ(questions[0], FormatResource(LoadString(38241), {bridge->TradeUID(0)}));
  EXPECT_EQ(runs.back().result, IDOK) << runs.back().text;
  EXPECT_EQ(desk.SignChecksAccepted(), accepted + 1);

  // A certificate that asks for no sign check opens no window.
  SimLoginCA quiet = demo[0];
  quiet.require = 0;
  ASSERT_TRUE(desk.SetCertificates(loginId, {quiet}));
  const size_t before = runs.size();
  const int beforeLogins = logins;
  frameMgr->LogoutAndRelogin();
  ASSERT_TRUE(PumpMessagesUntil(
      [&] { return logins > beforeLogins && bridge->TradeConnState(0) == HVP_STATE_CONNECTED; }, kDemoWaitMs));
  PumpMessagesUntil([] { return false; }, 500);
  EXPECT_EQ(runs.size(), before);
}

}  // namespace
