// The quote-service login dialog run by the login-service manager, driven by control ids on the offscreen
// platform against the real login service: a good login, a wrong password, a backup server after an
// unreachable one, a typed address, and stopping a running login.

#include <string>
#include <vector>

#include "config/AppRegConfig.h"
#include "config/EnvironmentalTesting.h"
#include "config/KvNetworkSettingDlg.h"
#include "platform/ui/Dialog.h"
#include "services/tests/MgrKvsTestFixture.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"

namespace {

class MgrKvsLoginDlgTest : public MgrKvsTest {
 protected:
  void SetUp() override {
    MgrKvsTest::SetUp();
    GetUserSettings().SetAutoLoginMode(kAutoLoginOff);
  }

  static CLoginDlg* Dialog(const ModalRequest& request) { return dynamic_cast<CLoginDlg*>(request.dialog); }
  static void Fill(CDialog* dlg, const std::string& user, const std::string& password) {
    dlg->SetDlgItemText(IDC_LOGIN_USER, user);
    dlg->SetDlgItemText(IDC_LOGIN_PASSWORD, password);
  }
  static void Press(CDialog* dlg, int id) { dlg->GetDlgItemAs<CButton>(id)->Click(); }
  // Lets the dialog run until it ended or pred holds.
  static bool RunUntil(CDialog* dlg, const std::function<bool()>& pred) {
    return Until([&] { return !dlg->IsModalRunning() || pred(); });
  }
  static bool Ended(CDialog* dlg) { return Until([&] { return !dlg->IsModalRunning(); }); }
};

TEST_F(MgrKvsLoginDlgTest, GoodLoginStoresTheUserAndCloses) {
  Start();
  bool secondRefused = false;
  bool networkShown = false;
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    EXPECT_NE(dlg, nullptr);
    if (dlg == nullptr) return IDCANCEL;
    EXPECT_EQ(dlg->GetTemplateId(), IDD_LOGIN);
    // A second login dialog is refused while this one is open.
    secondRefused = !mgr.Connect(TRUE, 0);
    // The network settings and environment test buttons are there with their captions.
    networkShown = dlg->GetDlgItem(IDC_LOGIN_NETWORK)->IsWindowVisible() &&
                   dlg->GetDlgItemText(IDC_LOGIN_NETWORK) == LoadString(IDS_NETWORK_BUTTON) &&
                   dlg->GetDlgItem(IDC_LOGIN_TEST)->IsWindowVisible() &&
                   dlg->GetDlgItemText(IDC_LOGIN_TEST) == LoadString(IDS_ENV_TEST_BUTTON);
    EXPECT_EQ(dlg->GetDlgItemText(IDOK), LoadString(IDS_LOGIN_LOGIN));
    EXPECT_EQ(dlg->GetDlgItemAs<CComboBox>(IDC_LOGIN_SERVER)->GetLBText(0), "Main");
    Fill(dlg, "  demo ", "Demo-Pass-1");
    Press(dlg, IDOK);
    EXPECT_TRUE(Ended(dlg));
    return IDCANCEL;  // too late: the dialog ended itself
  };
  EXPECT_TRUE(mgr.Connect(TRUE, 0));
  EXPECT_TRUE(secondRefused);
  EXPECT_TRUE(networkShown);
  EXPECT_TRUE(KVSIsLogin());
  EXPECT_EQ(mgr.GetConnState(), kConnLoggedIn);
  EXPECT_EQ(GetUserSettings().LoginName(), "demo");  // trimmed
  EXPECT_EQ(GetUserSettings().ExchID(), "1,2");
  EXPECT_TRUE(boxes.empty());
  EXPECT_EQ(warningLists, 1) << "the login ends with the entitlements' warnings";
  // Connected already: no second dialog.
  dialogAnswer = nullptr;
  EXPECT_FALSE(mgr.Connect(TRUE, 0));
}

TEST_F(MgrKvsLoginDlgTest, WrongPasswordShowsItsTextAndStaysIdle) {
  Start();
  std::string status;
  std::string okCaption;
  bool cancelEnabled = false;
  int stateWhileIdle = -1;
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    Fill(dlg, "demo", "not-the-password");
    Press(dlg, IDOK);
    EXPECT_TRUE(RunUntil(dlg, [&] { return dlg->GetLastState() != 0; }));
    Settle();
    status = dlg->GetDlgItemText(IDC_LOGIN_STATUS);
    okCaption = dlg->GetDlgItemText(IDOK);
    cancelEnabled = dlg->GetDlgItem(IDCANCEL)->IsWindowEnabled() != FALSE;
    stateWhileIdle = mgr.GetConnState();
    EXPECT_TRUE(dlg->IsModalRunning());
    Press(dlg, IDCANCEL);
    return IDCANCEL;
  };
  EXPECT_FALSE(mgr.Connect(TRUE, 0));
  EXPECT_EQ(status, LoadString(37048));
  EXPECT_FALSE(status.empty());
  EXPECT_EQ(okCaption, LoadString(IDS_LOGIN_LOGIN));
  EXPECT_TRUE(cancelEnabled);
  EXPECT_EQ(stateWhileIdle, 0);
  EXPECT_FALSE(KVSIsLogin());
  // A wrong password is no connection failure: no offer of a backup server.
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MgrKvsLoginDlgTest, EmptyFieldsAreRefusedWithoutARequest) {
  Start();
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    Fill(dlg, "demo", "   ");
    Press(dlg, IDOK);
    EXPECT_FALSE(KVSTestIsLoginRunning());
    EXPECT_EQ(dlg->GetFocusedCtrl(), dlg->GetDlgItem(IDC_LOGIN_PASSWORD));
    return IDCANCEL;
  };
  EXPECT_FALSE(mgr.Connect(TRUE, 0));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], LoadString(IDS_LOGIN_EMPTY_FIELDS));
}

TEST_F(MgrKvsLoginDlgTest, BackupServerAfterAnUnreachableOne) {
  Start({{"10.0.0.1:80", "Main", false}, {"10.0.0.2:80", "Spare", true}});
  KVSTestSetServerDown("10.0.0.1:80", true);
  boxAnswer = [&](const ModalRequest& request) {
    EXPECT_EQ(request.type & MB_TYPEMASK, static_cast<UINT>(MB_YESNO));
    EXPECT_EQ(request.type & MB_DEFMASK, static_cast<UINT>(MB_DEFBUTTON2));
    return IDYES;
  };
  std::string backupText;
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    // Only the primary server is in the box; the backup is offered after a connection failure.
    EXPECT_EQ(dlg->GetDlgItemAs<CComboBox>(IDC_LOGIN_SERVER)->GetCount(), 1);
    Fill(dlg, "demo", "Demo-Pass-1");
    Press(dlg, IDOK);
    EXPECT_TRUE(Ended(dlg));
    backupText = dlg->GetDlgItemText(IDC_LOGIN_SERVER);
    return IDCANCEL;
  };
  EXPECT_TRUE(mgr.Connect(TRUE, 0));
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0], LoadString(IDS_LOGIN_ASK_BACKUP));
  EXPECT_TRUE(KVSIsLogin());
  // The box names the backup server in use.
  EXPECT_EQ(backupText, LoadString(IDS_LOGIN_BACKUP_IN_USE) + "(10.0.0.2:80-kvssvr)");
  EXPECT_EQ(mgr.GetSelectedIndex(), 1);
  std::string server;
  std::string path;
  ASSERT_TRUE(mgr.GetServerText(server, path));
  EXPECT_EQ(server, "10.0.0.2:80");
}

TEST_F(MgrKvsLoginDlgTest, NoBackupWhenTheUserSaysNo) {
  Start({{"10.0.0.1:80", "Main", false}, {"10.0.0.2:80", "Spare", true}});
  KVSTestSetServerDown("10.0.0.1:80", true);
  boxAnswer = [](const ModalRequest&) { return IDNO; };
  std::string status;
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    Fill(dlg, "demo", "Demo-Pass-1");
    Press(dlg, IDOK);
    EXPECT_TRUE(RunUntil(dlg, [&] { return !boxes.empty(); }));
    Settle();
    status = dlg->GetDlgItemText(IDC_LOGIN_STATUS);
    EXPECT_FALSE(KVSTestIsLoginRunning());
    return IDCANCEL;
  };
  EXPECT_FALSE(mgr.Connect(TRUE, 0));
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(status, LoadString(37046));
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(mgr.GetSelectedIndex(), 0);
}

TEST_F(MgrKvsLoginDlgTest, BackupServersAreTriedFromTheLastOne) {
  Start({{"10.0.0.1:80", "Main", false}, {"10.0.0.2:80", "Spare1", true}, {"10.0.0.3:80", "Spare2", true}});
  for (const char* address : {"10.0.0.1:80", "10.0.0.2:80", "10.0.0.3:80"}) KVSTestSetServerDown(address, true);
  std::vector<std::string> refusedAtAsk;  // the server that had just failed when the user was asked
  boxAnswer = [&](const ModalRequest&) {
    refusedAtAsk.push_back(KVSLastError());
    return IDYES;
  };
  std::string lastError;
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    Fill(dlg, "demo", "Demo-Pass-1");
    Press(dlg, IDOK);
    // Three refusals: the main server, then the second backup, then the first.
    EXPECT_TRUE(RunUntil(dlg, [&] {
      return refusedAtAsk.size() == 2 && !KVSTestIsLoginRunning() && !KVSLastError().empty() &&
             KVSLastError() != refusedAtAsk.back() && dlg->GetDlgItem(IDCANCEL)->IsWindowEnabled();
    }));
    Settle();
    lastError = KVSLastError();
    EXPECT_TRUE(dlg->IsModalRunning());  // no further server: the dialog waits, idle
    Press(dlg, IDCANCEL);
    return IDCANCEL;
  };
  EXPECT_FALSE(mgr.Connect(TRUE, 0));
  ASSERT_EQ(refusedAtAsk.size(), 2u);
  EXPECT_NE(refusedAtAsk[0].find("10.0.0.1:80"), std::string::npos);
  EXPECT_NE(refusedAtAsk[1].find("10.0.0.3:80"), std::string::npos);
  EXPECT_NE(lastError.find("10.0.0.2:80"), std::string::npos);
  EXPECT_FALSE(KVSIsLogin());
}

TEST_F(MgrKvsLoginDlgTest, TypedAddressNeedsFourNumbers) {
  // Only a backup server in the list: the box is empty and the user types an address.
  Start({{"10.0.0.2:80", "Spare", true}});
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    EXPECT_FALSE(dlg->GetDlgItem(IDC_LOGIN_SERVER)->IsWindowVisible());
    EXPECT_TRUE(dlg->GetDlgItem(IDC_LOGIN_TYPED_SERVER)->IsWindowVisible());
    Fill(dlg, "demo", "Demo-Pass-1");
    struct Row {
      const char* typed;
      bool accepted;
    };
    for (Row row : {Row{"", false}, Row{"1.2.3", false}, Row{"a.b.c.d", false}, Row{" 1.2.3.4x ", true}}) {
      SCOPED_TRACE(row.typed);
      boxes.clear();
      dlg->SetDlgItemText(IDC_LOGIN_TYPED_SERVER, row.typed);
      Press(dlg, IDOK);
      if (row.accepted) {
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(mgr.GetSelectedIndex(), -1);
        EXPECT_EQ(mgr.GetTypedAddress(), "1.2.3.4x");
      } else {
        EXPECT_EQ(boxes, std::vector<std::string>{LoadString(IDS_LOGIN_BAD_ADDRESS)});
        EXPECT_FALSE(KVSTestIsLoginRunning());
      }
    }
    EXPECT_TRUE(Ended(dlg));
    return IDCANCEL;
  };
  // The typed server uses the manual path, which the service accepts.
  EXPECT_TRUE(mgr.Connect(TRUE, 0));
  EXPECT_TRUE(KVSIsLogin());
}

TEST_F(MgrKvsLoginDlgTest, StopEndsARunningLoginAndIgnoresLateAnswers) {
  Start();
  KVSTestHoldLogin(true);
  std::string busyCaption;
  bool cancelDisabledWhileBusy = false;
  int busyState = -1;
  std::string idleCaption;
  bool stillRunningAfterLateAnswer = false;
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    Fill(dlg, "demo", "Demo-Pass-1");
    Press(dlg, IDOK);
    EXPECT_TRUE(Until([] { return KVSTestIsLoginRunning(); }));
    busyCaption = dlg->GetDlgItemText(IDOK);
    cancelDisabledWhileBusy = dlg->GetDlgItem(IDCANCEL)->IsWindowEnabled() == FALSE;
    busyState = mgr.GetConnState();
    Press(dlg, IDOK);  // stop
    EXPECT_FALSE(KVSTestIsLoginRunning());
    idleCaption = dlg->GetDlgItemText(IDOK);
    // A state that arrives after the stop is ignored.
    dlg->PostMessage(WM_KVS_NOTIFY, 0, 0);
    Settle();
    stillRunningAfterLateAnswer = dlg->IsModalRunning() != FALSE;
    Press(dlg, IDCANCEL);
    return IDCANCEL;
  };
  EXPECT_FALSE(mgr.Connect(TRUE, 0));
  KVSTestHoldLogin(false);
  EXPECT_EQ(busyCaption, LoadString(IDS_LOGIN_STOP));
  EXPECT_TRUE(cancelDisabledWhileBusy);
  EXPECT_EQ(busyState, kLoginConnBusy);
  EXPECT_EQ(idleCaption, LoadString(IDS_LOGIN_LOGIN));
  EXPECT_TRUE(stillRunningAfterLateAnswer);
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(mgr.GetConnState(), 0);
  // The application init state "stopped" was reported to the service.
  int state = 0;
  ASSERT_TRUE(KVSGetAppInitState(&state));
  EXPECT_EQ(state, kLoginAppInitStopped);
}

TEST_F(MgrKvsLoginDlgTest, AutomaticLoginStartsOnlyWithAStoredPassword) {
  Start();
  GetUserSettings().SetAutoLoginMode(kAutoLoginTicked);
  GetUserSettings().LoginName("demo");
  GetUserSettings().Password("Demo-Pass-1");
  bool autoChecked = false;
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    autoChecked = dlg->IsDlgButtonChecked(IDC_LOGIN_AUTO) == BST_CHECKED;
    // Nobody presses anything: the posted OK logs in.
    EXPECT_TRUE(Ended(dlg));
    return IDCANCEL;
  };
  EXPECT_TRUE(mgr.Connect(TRUE, 0));
  EXPECT_TRUE(autoChecked);
  EXPECT_TRUE(KVSIsLogin());
  // The check box closed ticked keeps the mode on.
  EXPECT_EQ(GetUserSettings().GetAutoLoginMode(), kAutoLoginTicked);
}

TEST_F(MgrKvsLoginDlgTest, InstalledAutomaticUserKeepsItsModeAndTheBoxIsWritten) {
  Start();
  GetUserSettings().SetAutoLoginMode(kAutoLoginInstalled);
  bool checkLocked = false;
  bool passwordLocked = false;
  dialogAnswer = [&](const ModalRequest& request) {
    CLoginDlg* dlg = Dialog(request);
    checkLocked = !dlg->GetDlgItem(IDC_LOGIN_AUTO)->IsWindowEnabled();
    passwordLocked = !dlg->GetDlgItem(IDC_LOGIN_PASSWORD)->IsWindowEnabled();
    // The stored password logs in by itself; the dialog then closes.
    EXPECT_TRUE(Ended(dlg));
    return IDCANCEL;
  };
  GetUserSettings().LoginName("demo");
  GetUserSettings().Password("Demo-Pass-1");
  EXPECT_TRUE(mgr.Connect(TRUE, 0));
  EXPECT_TRUE(checkLocked);
  EXPECT_TRUE(passwordLocked);
  EXPECT_EQ(GetUserSettings().GetAutoLoginMode(), kAutoLoginInstalled);
  CAppRegConfig reg;
  ASSERT_TRUE(reg.Open(-1));
  EXPECT_EQ(reg.RegConfigLoadInt(kLoginRegSettings, kLoginRegAutoPro, -1), 1);
  // The chosen server is remembered for the next start.
  EXPECT_EQ(reg.RegConfigLoadInt(kLoginRegSetting, kLoginRegLastHostIdx, -1), 0);
  EXPECT_EQ(reg.RegConfigLoadString(kLoginRegSettings, "LastServer", ""), "10.1.1.1:80");
}

}  // namespace
