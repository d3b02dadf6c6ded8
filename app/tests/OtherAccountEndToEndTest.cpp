// Logging in with another account of the trade service, through the demo's own start-up: after the trade login
// the trade menu's "登入其他帳號" (6422) opens the re-login dialog over the frame, which lists the broker's
// branches of the chosen account kind; the demo user's account at a branch logs in at the simulated broker beside
// the first login (the same person), its short number padded, and its account joins the trade service. Missing
// fields, a wrong password and an account already logged in keep the dialog open and, but for the wrong
// password, send nothing. The futures account dialog (11069) shows the login's name and restores its buttons
// after a refused login.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/DemoIdentities.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/core/Profile.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Icon.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wait.h"
#include "services/LoginfutureDlg.h"
#include "services/MgrHV2.h"
#include "services/RecordField.h"
#include "services/ZIVReLoginDlg.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"

namespace {

// Drives the two account dialogs of the running demo program through its modal hook. A test stores
// a lambda in the shared run_, sends the menu command to the frame, and Answer passes the opened
// dialog to that lambda, which types, clicks and returns the dialog's result. Handling is
// synchronous, so the locals a lambda fills are checked right after SendMessage returns. Outcomes
// are read from the recorded message boxes, the broker's login count, the stored trade login
// settings and the accounts of the trade service.
struct OtherAccountRun {
  std::vector<std::string> boxes;
  std::function<int(ZIVReLoginDlg&)> relogin;
  std::function<int(CLoginfutureDlg&)> futures;
};

// The null check sits in the loop condition, so a missing combo box gives an empty list that fails
// a comparison instead of being dereferenced here.
std::vector<std::string> ComboTexts(CComboBox* combo) {
  std::vector<std::string> texts;
  for (int i = 0; combo != nullptr && i < combo->GetCount(); ++i) texts.push_back(combo->GetLBText(i));
  return texts;
}

class OtherAccountEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string settings = (program_.Install() / HVP_DEMO_SETTINGS_FILE).string();
    // The default is empty, so a missing section or key is caught by the assertion below and not
    // later as a puzzling login refusal.
    password_ = GetPrivateProfileStringA(HVP_DEMO_OTHER_ACCOUNT_SECTION, "Password", std::string(), settings);
    ASSERT_FALSE(password_.empty());
    // Has to lie between Install and Start: the installed files exist by now, and the program has
    // not yet been started on them.
    BeforeStart();
    // The hook is in place from start-up on. While run_ holds no handlers, the start-up dialogs
    // fall through Answer to AnswerDemoStart.
    ASSERT_TRUE(program_.Start([this](const ModalRequest& request) { return Answer(request); }));
    ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
    bridge_ = KvcMgr().GetMgrHV2();
    frameMgr_ = KvcMgr().GetFrameMgr();
    ASSERT_NE(bridge_, nullptr);
    ASSERT_NE(frameMgr_, nullptr);
    // The trade connection is awaited separately from the login above. The tests count further
    // logins and check that this first connection survives them.
    ASSERT_TRUE(PumpMessagesUntil([&] { return bridge_->TradeConnState(0) == HVP_STATE_CONNECTED; }, kDemoWaitMs));
  }

  // What a test changes in its copy of the installation before the program starts.
  virtual void BeforeStart() {}

  // Also called while a test's lambda is still running: a click inside the lambda can raise a
  // message box, which is recorded here before the click returns.
  int Answer(const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      run_.boxes.push_back(request.text);
      return IDOK;
    }
    // The cast gives null for any other dialog, and an unset handler is skipped, so a test needs
    // to supply only the handler for the dialog it opens.
    if (auto* dlg = dynamic_cast<ZIVReLoginDlg*>(request.dialog); dlg != nullptr && run_.relogin)
      return run_.relogin(*dlg);
    if (auto* dlg = dynamic_cast<CLoginfutureDlg*>(request.dialog); dlg != nullptr && run_.futures)
      return run_.futures(*dlg);
    return AnswerDemoStart(request);
  }

  // Compares the whole id text, so a branch account must be given with its prefix, as in
  // "9A95-0012345". Without a trade service object the answer is false.
  bool ServiceHasAccount(const std::string& tradeId) const {
    ITSObject* object = bridge_->GetServerTSObject(0);
    for (int i = 0; object != nullptr && i < object->GetAccountCount(); ++i) {
      AccInfo account{};
      if (object->GetAccount(i, &account) && RecordFieldText(account.tradeId, sizeof account.tradeId) == tradeId)
        return true;
    }
    return false;
  }

  // A running total that also rises for refused logins and already holds the first login, so tests
  // compare it before and after a step.
  static int Logins() { return CDemoBroker::Get()->LoginDesk().LoginCount(); }

  DemoProgram program_{"other-account"};
  OtherAccountRun run_;
  CMgrHV2* bridge_ = nullptr;
  CFrameMgr* frameMgr_ = nullptr;
  std::string password_;
};

TEST_F(OtherAccountEndToEndTest, AnAccountAtABranchLogsInBesideTheFirstLogin) {
  ASSERT_TRUE(frameMgr_->IsCommandEnabled(ID_CMD_LOGIN_OTHER_ACCOUNT));
  EXPECT_FALSE(frameMgr_->IsCommandEnabled(ID_CMD_FUTURES_PASSWORD)) << "the demo broker names no futures password page";
  // What the user types, try by try, and what each try gives.
  struct Try {
    const char* name;
    const char* account;
    bool rightPassword;
    // Takes precedence over rightPassword when the password field is filled.
    bool emptyPassword;
    UINT message;  // 0: the broker's own refusal text, or none when the login goes through
    bool sends;
  };
  // The order matters: the successful try ends the dialog, so it comes last, and each earlier one
  // must leave the dialog open for the next.
  const Try tries[] = {
      {"no account", "", true, false, IDS_RELOGIN_NO_ACCOUNT, false},
      {"no password", "12345", false, true, IDS_RELOGIN_NO_PASSWORD, false},
      {"wrong password", "12345", false, false, 0, true},
      {"the account", "12345", true, false, 0, true},
  };
  std::vector<std::string> stockBranches;
  std::vector<std::string> futuresBranches;
  std::string shownAccount;
  // Neither IDOK nor IDCANCEL, so the check after the command also fails if the dialog never
  // opened.
  int result = -1;
  run_.relogin = [&](ZIVReLoginDlg& dialog) {
    EXPECT_NE(GetWindowIcon(&dialog, TRUE), nullptr) << "the program's icon, big";
    EXPECT_EQ(GetWindowIcon(&dialog, FALSE), GetWindowIcon(&dialog, TRUE)) << "and small";
    auto* kinds = dialog.GetDlgItemAs<CComboBox>(IDC_RELOGIN_KIND);
    auto* branches = dialog.GetDlgItemAs<CComboBox>(IDC_RELOGIN_BRANCH);
    EXPECT_EQ(ComboTexts(kinds), (std::vector<std::string>{LoadString(IDS_RELOGIN_STOCK_KIND),
                                                            LoadString(IDS_RELOGIN_FUTURES_KIND)}));
    stockBranches = ComboTexts(branches);
    // Changing the kind refills the branch list. The securities kind is chosen again before the
    // tries, because they log in at a securities branch.
    kinds->SelectAsUser(1);
    futuresBranches = ComboTexts(branches);
    kinds->SelectAsUser(0);
    EXPECT_EQ(ComboTexts(branches), stockBranches) << "the securities branches again";
    for (const Try& t : tries) {
      SCOPED_TRACE(t.name);
      // Start-up or the previous try may have left boxes; the exact comparisons below need those
      // of this try alone.
      run_.boxes.clear();
      const int before = Logins();
      dialog.SetDlgItemText(IDC_RELOGIN_ACCOUNT, t.account);
      dialog.SetDlgItemText(IDC_RELOGIN_PASSWORD, t.emptyPassword ? "" : t.rightPassword ? password_ : "Wrong1234");
      // True for the last row alone: "no account" also has the right password but expects a
      // message. The picture is taken before the click, which ends the dialog.
      if (t.message == 0 && t.rightPassword) {
        EXPECT_TRUE(RenderToPng(&dialog, (PictureFolder() / "other-account-login.png").string()));
      }
      dialog.GetDlgItemAs<CButton>(IDOK)->Click();
      EXPECT_EQ(Logins() > before, t.sends);
      if (t.message != 0) {
        EXPECT_EQ(run_.boxes, std::vector<std::string>{LoadString(t.message)});
      }
      // The refusal text comes from the broker and not from the program's resources, so only one
      // word of it is looked for.
      if (!t.rightPassword && !t.emptyPassword) {
        EXPECT_EQ(run_.boxes.size(), 1u) << "the broker's refusal is shown";
        EXPECT_TRUE(!run_.boxes.empty() && run_.boxes[0].find("密碼") != std::string::npos);
      }
      if (dialog.IsModalRunning()) continue;
      EXPECT_STREQ(t.name, "the account") << "only the right login ends the dialog";
      // The dialog has ended but its controls can still be read inside the handler. The typed
      // "12345" now reads "0012345", padded to seven digits.
      shownAccount = dialog.GetDlgItemText(IDC_RELOGIN_ACCOUNT);
    }
    // A dialog still open after the last try reports IDCANCEL, which fails the IDOK check below.
    result = dialog.IsModalRunning() ? IDCANCEL : dialog.GetEndResult();
    return result;
  };
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_LOGIN_OTHER_ACCOUNT, 0);
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(stockBranches, (std::vector<std::string>{"台北分公司-9A95", "新竹分公司-9A96"}));
  EXPECT_EQ(futuresBranches, std::vector<std::string>{"期貨部-F020"});
  EXPECT_EQ(shownAccount, "0012345");
  const CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  // The settings keep the padded number and the bare branch code: "台北分公司-9A95" in the list becomes
  // "9A95" here.
  EXPECT_EQ(trade.ivacno, "0012345");
  EXPECT_EQ(trade.bid, "9A95");
  EXPECT_EQ(trade.method, static_cast<DWORD>(kReLoginKindStock));
  EXPECT_TRUE(ServiceHasAccount("9A95-0012345")) << "the account joined the trade service";
  EXPECT_TRUE(ServiceHasAccount("9801234")) << "beside the first login's";
  EXPECT_EQ(bridge_->TradeConnState(0), HVP_STATE_CONNECTED);

  // The same account again: the identity has it already, nothing is sent and the dialog stays.
  bool stayed = false;
  const int before = Logins();
  run_.boxes.clear();
  run_.relogin = [&](ZIVReLoginDlg& dialog) {
    dialog.SetDlgItemText(IDC_RELOGIN_ACCOUNT, "12345");
    dialog.SetDlgItemText(IDC_RELOGIN_PASSWORD, password_);
    dialog.GetDlgItemAs<CButton>(IDOK)->Click();
    // Read before the cancel click, which ends the dialog and would hide whether the refusal kept
    // it open.
    stayed = dialog.IsModalRunning();
    dialog.GetDlgItemAs<CButton>(IDCANCEL)->Click();
    return dialog.IsModalRunning() ? IDCANCEL : dialog.GetEndResult();
  };
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_LOGIN_OTHER_ACCOUNT, 0);
  EXPECT_TRUE(stayed);
  EXPECT_EQ(Logins(), before);
  EXPECT_EQ(run_.boxes, std::vector<std::string>{LoadString(IDS_RELOGIN_ALREADY_IN)});
}

TEST_F(OtherAccountEndToEndTest, TheFuturesDialogShowsTheLoginsNameAndRestoresItsButtonsAfterARefusal) {
  ASSERT_TRUE(frameMgr_->IsCommandEnabled(ID_CMD_LOGIN_OTHER_FUTURES));
  std::string account;
  // The starting values of this flag and the next are the opposite of what is expected, so a
  // handler that never ran cannot pass.
  bool accountEnabled = true;
  bool okEnabled = false;
  std::string okCaption;
  std::string cancelCaption;
  int sent = 0;
  int result = -1;
  run_.futures = [&](CLoginfutureDlg& dialog) {
    account = dialog.GetDlgItemText(IDC_LOGIN_FUTURE_ACCOUNT);
    accountEnabled = dialog.GetDlgItem(IDC_LOGIN_FUTURE_ACCOUNT)->IsWindowEnabled() != FALSE;
    // The captions are taken before the login attempt, so the later comparison shows they were put
    // back, whatever their wording.
    okCaption = dialog.GetDlgItemText(IDOK);
    cancelCaption = dialog.GetDlgItemText(IDCANCEL);
    const int before = Logins();
    dialog.SetDlgItemText(IDC_LOGIN_FUTURE_PASSWORD, "Wrong1234");
    dialog.GetDlgItemAs<CButton>(IDOK)->Click();
    sent = Logins() - before;
    okEnabled = dialog.GetDlgItem(IDOK)->IsWindowEnabled() != FALSE;
    EXPECT_EQ(dialog.GetDlgItemText(IDOK), okCaption);
    EXPECT_EQ(dialog.GetDlgItemText(IDCANCEL), cancelCaption);
    EXPECT_TRUE(RenderToPng(&dialog, (PictureFolder() / "other-account-futures.png").string()));
    dialog.GetDlgItemAs<CButton>(IDCANCEL)->Click();
    // Yields -1 if the cancel click did not close the dialog, so the IDCANCEL check below covers
    // that too.
    result = dialog.IsModalRunning() ? -1 : dialog.GetEndResult();
    return result;
  };
  run_.boxes.clear();
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_LOGIN_OTHER_FUTURES, 0);
  EXPECT_EQ(account, GetUserSettings().LoginName());
  EXPECT_FALSE(account.empty());
  EXPECT_FALSE(accountEnabled);
  EXPECT_EQ(sent, 1);
  ASSERT_EQ(run_.boxes.size(), 1u) << "the broker's refusal";
  EXPECT_TRUE(okEnabled);
  EXPECT_EQ(result, IDCANCEL);
  // The account name is stored even though the broker refused the login and the dialog was
  // cancelled.
  EXPECT_EQ(GetUserSettings().TradeLogin().foid, account);
  EXPECT_EQ(bridge_->TradeConnState(0), HVP_STATE_CONNECTED) << "the first login stays";
}

TEST_F(OtherAccountEndToEndTest, AFuturesAccountOfTheReLoginKeepsTheTypedPasswordAsTheFuturesPassword) {
  int sent = 0;
  run_.relogin = [&](ZIVReLoginDlg& dialog) {
    // Index 1 is the futures kind. Its branch list has the single entry "期貨部-F020", which is why
    // the stored branch below is "F020".
    dialog.GetDlgItemAs<CComboBox>(IDC_RELOGIN_KIND)->SelectAsUser(1);
    dialog.SetDlgItemText(IDC_RELOGIN_ACCOUNT, "456");
    // The blanks around the password are deliberate: the stored futures password is expected
    // without them.
    dialog.SetDlgItemText(IDC_RELOGIN_PASSWORD, " Fut0ption9 ");
    const int before = Logins();
    dialog.GetDlgItemAs<CButton>(IDOK)->Click();
    sent = Logins() - before;
    dialog.GetDlgItemAs<CButton>(IDCANCEL)->Click();
    return dialog.IsModalRunning() ? IDCANCEL : dialog.GetEndResult();
  };
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_LOGIN_OTHER_ACCOUNT, 0);
  // The broker knows no such futures account: the login went out with the typed futures password and failed.
  EXPECT_EQ(sent, 1);
  const CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
  EXPECT_EQ(trade.method, static_cast<DWORD>(kReLoginKindFutures));
  EXPECT_EQ(trade.bid, "F020");
  // The typed "456" is padded with four zeros to seven digits, as the securities number is.
  EXPECT_EQ(trade.foid, "0000456");
  EXPECT_EQ(trade.futOptPass, "Fut0ption9");
  EXPECT_EQ(bridge_->TradeConnState(0), HVP_STATE_CONNECTED) << "the first login stays";
}

// A broker that names its futures password page: the tray's 1936 opens it in the desktop browser.
class FuturesPasswordPageTest : public OtherAccountEndToEndTest {
 protected:
  // Adds the page's address to the installed server list, ahead of the first anchor element. The
  // trailing newline and spaces keep that element on its own line.
  void BeforeStart() override {
    const std::string path = (program_.Install() / "System" / "TradeServers.xml").string();
    std::string xml;
    ASSERT_TRUE(ReadFileContent(path, &xml));
    const std::string anchor = "<Text Kind=\"3\">";
    const size_t at = xml.find(anchor);
    // Without this stop, insert would throw std::out_of_range for an anchor that was not found.
    ASSERT_NE(at, std::string::npos);
    xml.insert(at, "<Value Name=\"FutChgPwdUrl.Url\">https://web.broker.example/futures/password</Value>\n    ");
    ASSERT_TRUE(WriteFileAtomic(path, xml));
  }
};

TEST_F(FuturesPasswordPageTest, TheFuturesPasswordCommandOpensTheBrokersPage) {
  std::vector<std::string> opened;
  // Stands in for the desktop browser, so the address is recorded and no browser opens. The lambda
  // refers to the local list, so the previous handler is put back before the test ends.
  const DesktopBrowserHandler previous = SetDesktopBrowserHandler([&opened](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // The first test expects this command disabled with the unedited server list; the added address
  // is what enables it.
  ASSERT_TRUE(frameMgr_->IsCommandEnabled(ID_CMD_FUTURES_PASSWORD));
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_FUTURES_PASSWORD, 0);
  SetDesktopBrowserHandler(previous);
  EXPECT_EQ(opened, std::vector<std::string>{"https://web.broker.example/futures/password"});
}

}  // namespace
