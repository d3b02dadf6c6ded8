// The trade password change of the demo, through the program's own start-up: after the demo's trade login the
// frame manager's password command (1927) opens the password dialog; what the user types there goes to the
// simulated broker, which checks the old password; the change is kept in the user settings and the next login
// of the trade server goes through with the new password, while the old one is refused. A refused change
// stores nothing, and a refusal that gives no reason shows the dialog's own failure text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/core/Profile.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/PswDlg.h"
#include "services/TradeLoginConstants.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"

namespace {

constexpr const char* kChangedTradePassword = "Fresh2024pw";

struct TradePasswordRun {
  std::string oldPassword;
  std::string newPassword;
  std::vector<std::string> boxes;
  int dialogs = 0;
  bool noticeShown = true;
  // The password the next trade login dialog is sent with (empty: as the dialog shows it).
  std::string loginPassword;
  // The user closes the password dialog without a change.
  bool cancelPasswordDialog = false;
  int loginDialogs = 0;
};

// Types into the password dialog as a user does and presses the change button.
int AnswerTradePasswordDialog(CPswDlg& dlg, TradePasswordRun& run) {
  ++run.dialogs;
  CWnd* notice = dlg.GetDlgItem(IDC_PSW_NOTICE);
  run.noticeShown = notice != nullptr && notice->IsWindowVisible();
  if (run.cancelPasswordDialog) return IDCANCEL;
  dlg.GetDlgItemAs<CEdit>(IDC_PSW_OLD)->SetText(run.oldPassword);
  dlg.GetDlgItemAs<CEdit>(IDC_PSW_NEW)->SetText(run.newPassword);
  dlg.GetDlgItemAs<CEdit>(IDC_PSW_CONFIRM)->SetText(run.newPassword);
  dlg.GetDlgItemAs<CButton>(IDOK)->Click();
  // A refused change leaves the dialog open: the user then closes it.
  if (dlg.IsModalRunning()) return IDCANCEL;
  return dlg.GetEndResult();
}

int AnswerTradePasswordRun(const ModalRequest& request, TradePasswordRun& run) {
  if (request.kind == ModalRequest::Kind::MessageBox) {
    run.boxes.push_back(request.text);
    return (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
  }
  if (auto* dlg = dynamic_cast<CPswDlg*>(request.dialog)) return AnswerTradePasswordDialog(*dlg, run);
  if (dynamic_cast<CLoginBLTTradeDlg*>(request.dialog) != nullptr) ++run.loginDialogs;
  if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog); login != nullptr && !run.loginPassword.empty()) {
    login->SetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId, run.loginPassword);
    const size_t before = run.boxes.size();
    login->GetDlgItemAs<CButton>(IDOK)->Click();
    // A refused login keeps the dialog open and says why in a message; the user then closes the dialog.
    PumpMessagesUntil([&] { return !login->IsModalRunning() || run.boxes.size() > before; }, kDemoWaitMs);
    return login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
  }
  return AnswerDemoStart(request);
}

bool TradePasswordShown(const TradePasswordRun& run, UINT id) {
  const std::string text = LoadString(id);
  for (const std::string& box : run.boxes)
    if (box.find(text) != std::string::npos) return true;
  return false;
}

class TradePasswordEndToEndTest : public ::testing::Test {
 protected:
  void Start() {
    run_.oldPassword = GetPrivateProfileStringA("Trade", "Password", std::string(),
                                                (program_.Install() / HVP_DEMO_SETTINGS_FILE).string());
    ASSERT_FALSE(run_.oldPassword.empty());
    ASSERT_TRUE(program_.Start([this](const ModalRequest& request) { return AnswerTradePasswordRun(request, run_); }));
    ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
    bridge_ = KvcMgr().GetMgrHV2();
    ASSERT_NE(bridge_, nullptr);
    ASSERT_EQ(bridge_->TradeConnState(0), HVP_STATE_CONNECTED);
    broker_ = CDemoBroker::Get();
    ASSERT_NE(broker_, nullptr);
  }
  void RunCommand() {
    CFrameMgr* frameMgr = KvcMgr().GetFrameMgr();
    ASSERT_NE(frameMgr, nullptr);
    ASSERT_TRUE(frameMgr->IsCommandEnabled(ID_CMD_CHANGE_PASSWORD));
    frameMgr->SendMessage(WM_COMMAND, ID_CMD_CHANGE_PASSWORD, 0);
  }
  // Logs server 0 out and in again: silently with the stored login settings (an empty password), else through its
  // login dialog with the password typed.
  bool ReLogin(const std::string& typed) {
    run_.loginPassword = typed;
    bridge_->Connect(0, FALSE, TRUE);
    if (bridge_->TradeConnState(0) != 0) return false;
    bridge_->Connect(0, TRUE, typed.empty() ? TRUE : FALSE);
    return PumpMessagesUntil([this] { return bridge_->TradeConnState(0) == HVP_STATE_CONNECTED; }, 2000);
  }

  DemoProgram program_{"trade-password"};
  TradePasswordRun run_;
  CMgrHV2* bridge_ = nullptr;
  CSimBroker* broker_ = nullptr;
};

TEST_F(TradePasswordEndToEndTest, TheChangedPasswordIsTheNextLoginsAndTheOldOneIsRefused) {
  Start();
  run_.newPassword = kChangedTradePassword;
  RunCommand();
  EXPECT_EQ(run_.dialogs, 1);
  EXPECT_FALSE(run_.noticeShown) << "the user asked for the change: no notice";
  EXPECT_TRUE(TradePasswordShown(run_, IDS_PSW_CHANGED));
  EXPECT_EQ(broker_->LoginDesk().PasswordChanges(), 1);
  EXPECT_EQ(GetUserSettings().TradeLogin().MethodPassword(), kChangedTradePassword);
  // The broker's record of the request keeps neither password.
  for (const auto& request : broker_->Requests())
    for (const auto& [name, value] : request.form)
      if (name == "OldPassword" || name == "NewPassword") { EXPECT_TRUE(value.empty()) << name; }

  // The next login takes the stored password, the new one; typed in the login dialog, the old one is refused
  // and the new one logs in.
  run_.boxes.clear();
  EXPECT_TRUE(ReLogin(std::string()));
  EXPECT_FALSE(ReLogin(run_.oldPassword));
  EXPECT_FALSE(run_.boxes.empty()) << "the refusal is shown";
  {
    // The broker had the login and found its password wrong.
    const auto requests = broker_->Requests();
    int refused = 0;
    for (const auto& request : requests) refused += request.passwordChecked && !request.passwordOk ? 1 : 0;
    EXPECT_EQ(refused, 1);
  }
  EXPECT_TRUE(ReLogin(kChangedTradePassword));
}

TEST_F(TradePasswordEndToEndTest, ARefusedChangeStoresNothingAndAReasonlessRefusalShowsTheDialogsOwnText) {
  Start();
  const std::string stored = GetUserSettings().TradeLogin().MethodPassword();
  struct Row {
    const char* reason;  // the broker's reason; empty: none
    bool dialogText;     // the dialog's own failure text is shown
  } rows[] = {{"新密碼不符券商規定", false}, {"", true}};
  for (const Row& row : rows) {
    broker_->LoginDesk().SetSwitch(SimLoginSwitch::RefuseChangePwd, true, row.reason);
    run_.boxes.clear();
    run_.newPassword = kChangedTradePassword;
    RunCommand();
    EXPECT_EQ(broker_->LoginDesk().PasswordChanges(), 0) << row.reason;
    EXPECT_EQ(GetUserSettings().TradeLogin().MethodPassword(), stored) << row.reason;
    EXPECT_FALSE(TradePasswordShown(run_, IDS_PSW_CHANGED)) << row.reason;
    EXPECT_EQ(TradePasswordShown(run_, IDS_PSW_CHANGE_FAILED), row.dialogText) << row.reason;
    if (!row.dialogText) {
      bool named = false;
      for (const std::string& box : run_.boxes) named = named || box.find(row.reason) != std::string::npos;
      EXPECT_TRUE(named) << row.reason;
    }
  }
}

TEST_F(TradePasswordEndToEndTest, AnAccountThatMustChangeItsPasswordOpensTheDialogAfterTheLoginAndCancellingAsksForANewLogin) {
  Start();
  // The broker now answers the demo user's accounts with the change-password flag.
  broker_->LoginDesk().SetSwitch(SimLoginSwitch::MustChangePwd, true);
  run_.cancelPasswordDialog = true;
  bridge_->Connect(0, FALSE, TRUE);
  ASSERT_EQ(bridge_->TradeConnState(0), 0);
  const int loginsBefore = broker_->LoginDesk().LoginCount();
  run_.loginPassword = run_.oldPassword;
  bridge_->Connect(0, TRUE, FALSE);
  // The login dialog's finish asked for the password dialog, which opens with the broker's notice.
  ASSERT_TRUE(PumpMessagesUntil([this] { return run_.dialogs > 0; }, kDemoWaitMs));
  EXPECT_EQ(broker_->LoginDesk().LoginCount(), loginsBefore + 1);
  EXPECT_TRUE(run_.noticeShown);
  EXPECT_EQ(broker_->LoginDesk().PasswordChanges(), 0);
  // Cancelled, the flow asks for a new login of the service: the connection switch asks to disconnect the
  // server, or opens its login dialog again when the server is down.
  broker_->LoginDesk().SetSwitch(SimLoginSwitch::MustChangePwd, false);
  const int loginDialogs = run_.loginDialogs;
  const std::string question = LoadString(IDS_HV_DISCONNECT_ASK);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        for (const std::string& box : run_.boxes)
          if (box.find(question) != std::string::npos) return true;
        return run_.loginDialogs > loginDialogs;
      },
      kDemoWaitMs));
  EXPECT_EQ(run_.dialogs, 1) << "one password dialog";
}

}  // namespace
