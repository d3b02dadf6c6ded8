// The trade login dialog driven by control ids on the offscreen platform with the real bridge and proxy:
// refused input, the login method fields and options, a failed login that leaves the remembered id and
// password as they were, and logins over https to the simulated broker: the finish, and each failure a login
// meets followed by a retry in the same dialog.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "config/EnvironmentalTesting.h"
#include "config/KvNetworkSettingDlg.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DesktopBrowser.h"
#include "platform/ui/DlgControls.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "platform/ui/testing/ResponderScope.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/TradeSvcAccountVector.h"
#include "services/TradeSvcKvc2.h"
#include "services/TradeLoginConstants.h"
#include "services/tests/TestServiceHost.h"
#include "services/tests/TradeLoginTestSupport.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeRecords.h"
#include "platform/ui/Messages.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"

namespace {

class TradeLoginParentWnd : public CWnd {};

class LoginBLTTradeDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    HVFini();
    HVTestReset();
    HVSetProgramFolder(dir_.Path());
    g_pTradeSvcAccounts->RemoveAll();
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
    dir_.Write(HVP_SERVER_FILE, "<TradeServers>" + servers_ + "</TradeServers>");
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    for (int i = 0; bridge_.GetServer(i) != nullptr; ++i) ASSERT_TRUE(bridge_.GetServer(i)->InitTSObject(&bridge_));
    tradeLogin_.emplace(GetUserSettings().TradeLogin(), CTradeLoginSettings());
    CTradeLoginSettings& t = GetUserSettings().TradeLogin();
    t.pid = "A123456789";
    t.pidPwd = "oldpw";
    t.remPID = 1;
    t.keepPass = 1;
    t.bid = "9A95";
    t.ivacno = "0012345";
    t.remAcc = 1;
    t.keepAccPass = 0;
  }
  void TearDown() override {
    tradeLogin_.reset();
    bridge_.TermPre();
    parent_.DestroyWindow();
    HVFini();
    HVTestReset();
    HVSetProgramFolder(std::string());
    g_pTradeSvcAccounts->RemoveAll();
  }

  // Runs the dialog; act drives it by control ids. Message boxes are answered OK and their texts kept.
  int Run(const std::function<void(CLoginBLTTradeDlg&)>& act, int serverIndex = 0) {
    CLoginBLTTradeDlg dlg(bridge_, serverIndex);
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages_.push_back(request.text);
        return IDOK;
      }
      auto* d = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog);
      EXPECT_NE(d, nullptr);
      act(*d);
      return d->IsModalRunning() ? IDCANCEL : d->GetEndResult();
    });
    return static_cast<int>(dlg.DoModal());
  }
  static void Type(CDialog& dlg, int id, const std::string& text) { dlg.GetDlgItemAs<CEdit>(id)->TypeText(text); }
  static void Click(CDialog& dlg, int id) { dlg.GetDlgItemAs<CButton>(id)->Click(); }

  // The trade server list's entries; a fixture of its own may list more.
  std::string servers_ = "<Server TSID=\"VESKA\" Name=\"Veska\" Server=\"127.0.0.1:1\" Path=\"trade\"/>";
  TempFolder dir_;
  TradeLoginParentWnd parent_;
  CMgrHV2 bridge_;
  std::optional<ScopedGlobal<CTradeLoginSettings>> tradeLogin_;  // the user's trade login as the test found it
  std::vector<std::string> messages_;
};

TEST_F(LoginBLTTradeDlgTest, OpensWithTheRememberedIdMaskedAndLoadsEachMethodsFields) {
  Run([&](CLoginBLTTradeDlg& dlg) {
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kIdRadioId), BST_CHECKED);
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kLoginIdEditId), "A12****789");
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId), "oldpw");
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kIdLabelId), LoadString(51293));
    EXPECT_EQ(bridge_.TradeConnState(0), 0);

    Click(dlg, CLoginBLTTradeDlg::kAccountRadioId);
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kLoginIdEditId), "9A950012345");
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kPasswordEditId), "");  // not kept for this method
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kRememberIdId), LoadString(59392));
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kKeepPasswordId), BST_UNCHECKED);

    // Keeping the password remembers the id; forgetting the id forgets the password.
    Click(dlg, CLoginBLTTradeDlg::kRememberIdId);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kRememberIdId), BST_UNCHECKED);
    Click(dlg, CLoginBLTTradeDlg::kKeepPasswordId);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kRememberIdId), BST_CHECKED);
    Click(dlg, CLoginBLTTradeDlg::kRememberIdId);
    EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kKeepPasswordId), BST_UNCHECKED);
  });
}

TEST_F(LoginBLTTradeDlgTest, TheNetworkAndTestButtonsAreShownAndOpenTheirDialogs) {
  struct Case {
    int button;
    UINT caption;
    std::function<bool(CWnd*)> isItsDialog;
  };
  const Case cases[] = {
      {CLoginBLTTradeDlg::kNetworkButtonId, IDS_NETWORK_BUTTON,
       [](CWnd* dialog) { return dynamic_cast<CKvNetworkSettingDlg*>(dialog) != nullptr; }},
      {CLoginBLTTradeDlg::kTestButtonId, IDS_ENV_TEST_BUTTON,
       [](CWnd* dialog) { return dynamic_cast<CEnvironmentalTesting*>(dialog) != nullptr; }},
  };
  for (const Case& c : cases) {
    bool opened = false;
    Run([&](CLoginBLTTradeDlg& dlg) {
      CWnd* button = dlg.GetDlgItem(c.button);
      ASSERT_NE(button, nullptr);
      EXPECT_TRUE(button->IsWindowVisible());
      EXPECT_EQ(dlg.GetDlgItemText(c.button), LoadString(c.caption));
      ResponderScope opens([&](const ModalRequest& request) {
        opened = c.isItsDialog(request.dialog);
        return IDCANCEL;
      });
      Click(dlg, c.button);
      EXPECT_TRUE(dlg.IsModalRunning()) << "the login dialog stays open";
    });
    EXPECT_TRUE(opened) << c.button;
  }
}

TEST_F(LoginBLTTradeDlgTest, RefusedInputShowsItsMessageAndSendsNothing) {
  struct Case {
    int radio;
    const char* id;
    const char* password;
    std::string message;
  };
  const Case cases[] = {
      {CLoginBLTTradeDlg::kIdRadioId, "", "abcd", LoadString(59387)},
      {CLoginBLTTradeDlg::kAccountRadioId, "", "abcd", LoadString(59394)},
      {CLoginBLTTradeDlg::kIdRadioId, "B123456789", "", LoadString(59388)},
      {CLoginBLTTradeDlg::kIdRadioId, "B123456789", "ab cd", LoadString(47483)},
      {CLoginBLTTradeDlg::kIdRadioId, "B123456789", "abc", StrFormat(LoadString(47488).c_str(), 4)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id + std::string(" / ") + c.password);
    messages_.clear();
    Run([&](CLoginBLTTradeDlg& dlg) {
      Click(dlg, c.radio);
      Type(dlg, CLoginBLTTradeDlg::kLoginIdEditId, c.id);
      Type(dlg, CLoginBLTTradeDlg::kPasswordEditId, c.password);
      Click(dlg, IDOK);
      EXPECT_TRUE(dlg.IsModalRunning());
      EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kStatusId), "");
    });
    EXPECT_EQ(messages_, std::vector<std::string>{c.message});
    EXPECT_EQ(bridge_.TradeConnState(0), 0);
    EXPECT_EQ(GetUserSettings().TradeLogin().pid, "A123456789");
    EXPECT_EQ(GetUserSettings().TradeLogin().pidPwd, "oldpw");
  }
}

TEST_F(LoginBLTTradeDlgTest, AFailedLoginPutsTheRememberedIdAndPasswordBackAndLeavesTheDialogIdle) {
  // Without the proxy's channel the login request cannot start: the bridge reports a failure.
  HVTestSetFail(HvOp::Channel, true);
  int result = Run([&](CLoginBLTTradeDlg& dlg) {
    Type(dlg, CLoginBLTTradeDlg::kLoginIdEditId, "b223456789-2");
    Type(dlg, CLoginBLTTradeDlg::kPasswordEditId, "newpw1");
    Click(dlg, IDOK);
    EXPECT_TRUE(dlg.IsModalRunning());
    // The request's line, then the failure's text.
    std::string status = dlg.GetDlgItemText(CLoginBLTTradeDlg::kStatusId);
    const std::string failure = bridge_.GetLastError().empty() ? LoadString(37047) : bridge_.GetLastError();
    EXPECT_EQ(status.rfind(LoadString(37080), 0), 0u) << status;
    EXPECT_GT(status.size(), failure.size());
    EXPECT_EQ(status.substr(status.size() - failure.size()), failure);
    EXPECT_EQ(dlg.GetDlgItemText(CLoginBLTTradeDlg::kLoginIdEditId), "b22****789-2");
    EXPECT_EQ(dlg.GetDlgItem(IDOK)->GetWindowText(), LoadString(37074));
    EXPECT_TRUE(dlg.GetDlgItem(IDCANCEL)->IsWindowEnabled());
  });
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(bridge_.TradeConnState(0), 0);
  const CTradeLoginSettings& t = GetUserSettings().TradeLogin();
  EXPECT_EQ(t.pid, "A123456789");
  EXPECT_EQ(t.pidPwd, "oldpw");
  EXPECT_EQ(t.idSuffix, "");
  ASSERT_EQ(g_pTradeSvcAccounts->Find("VESKA")->GetUserCount(), 0);  // no account kept
}

// One server per simulation mode of its "TradeDefault" settings: none, 4, 8, 16, 32 and an unknown 5.
class LoginBLTTradeSimTypeTest : public LoginBLTTradeDlgTest {
 protected:
  LoginBLTTradeSimTypeTest() {
    servers_ = "<Server TSID=\"NOSIM\" Name=\"None\" Server=\"127.0.0.1:1\" Path=\"trade\"/>";
    for (int mode : {4, 8, 16, 32, 5})
      servers_ += StrFormat("<Server TSID=\"SIM%d\" Name=\"Sim\" Server=\"127.0.0.1:1\" Path=\"trade\">"
                            "<Value Name=\"TradeDefault\">&lt;TradeDefault EnableSim=\"%d\"/&gt;</Value></Server>",
                            mode, mode);
  }
};

// The simulation check each mode shows, and the simulated trade type the login hands the deal manager: 0 asks
// whether any is on, 1 and 2 ask for that type exactly.
TEST_F(LoginBLTTradeSimTypeTest, TheModeAndTheCheckGiveTheSimulatedTradeType) {
  struct Row {
    int server;  // index in the server list
    bool shown;  // the check is shown and enabled
    bool checkedAtOpen;
    bool check;  // the user checks it (a hidden one is set directly: its state must not matter)
    int type;
  };
  const Row rows[] = {
      {0, false, false, true, 0},  {1, false, false, true, 1},  {2, false, true, false, 2},
      {3, true, false, false, 0},  {3, true, false, true, 2},   {4, true, false, false, 1},
      {4, true, false, true, 2},   {5, false, false, true, 0},
  };
  ASSERT_EQ(DealMgr(), nullptr);
  CDealMgr* deal = StartDealMgr();
  HVTestSetFail(HvOp::Channel, true);  // the login fails at once, after the type was handed over
  for (const Row& row : rows) {
    SCOPED_TRACE(row.server * 10 + row.check);
    deal->SetTradeSimType(7);  // a type the dialog never gives: each row must replace it
    Run(
        [&](CLoginBLTTradeDlg& dlg) {
          CWnd* check = dlg.GetDlgItem(CLoginBLTTradeDlg::kSimCheckId);
          ASSERT_NE(check, nullptr);
          EXPECT_EQ(check->IsWindowVisible() != FALSE, row.shown);
          EXPECT_EQ(check->IsWindowEnabled() != FALSE, row.shown);
          EXPECT_EQ(dlg.IsDlgButtonChecked(CLoginBLTTradeDlg::kSimCheckId) == BST_CHECKED, row.checkedAtOpen);
          if (row.shown) { EXPECT_EQ(check->GetWindowText(), LoadString(37082)); }
          if (row.check && row.shown) Click(dlg, CLoginBLTTradeDlg::kSimCheckId);
          if (row.check && !row.shown) dlg.CheckDlgButton(CLoginBLTTradeDlg::kSimCheckId, BST_CHECKED);
          Type(dlg, CLoginBLTTradeDlg::kLoginIdEditId, "b223456789");
          Type(dlg, CLoginBLTTradeDlg::kPasswordEditId, "newpw1");
          Click(dlg, IDOK);
        },
        row.server);
    EXPECT_EQ(deal->IsTradeSimType(0) != FALSE, row.type != 0);
    EXPECT_EQ(deal->IsTradeSimType(1) != FALSE, row.type == 1);
    EXPECT_EQ(deal->IsTradeSimType(2) != FALSE, row.type == 2);
  }
  StopDealMgr();
}

// Servers with the broker's notices and web page: both notices, the own notice alone, and a web page that is no
// web address.
// The notices are browser windows: their engine's settings come before it starts.
const bool kNoticeEngineSettings = PrepareUiWebTests();

class LoginBLTTradeNoticeTest : public LoginBLTTradeDlgTest {
 protected:
  LoginBLTTradeNoticeTest() {
    servers_ =
        "<Server TSID=\"BOTH\" Name=\"b\" Server=\"127.0.0.1:1\" Path=\"trade\">"
        "<Value Name=\"LoginDBMessage\">&lt;p&gt;main&lt;/p&gt;</Value>"
        "<Value Name=\"LoginDBMessageCustom\"> &lt;p&gt;own notice&lt;/p&gt; </Value>"
        "<Value Name=\"WebSite\">https://broker.example/home</Value></Server>"
        "<Server TSID=\"OWN\" Name=\"o\" Server=\"127.0.0.1:1\" Path=\"trade\">"
        "<Value Name=\"LoginDBMessageCustom\">&lt;p&gt;own only&lt;/p&gt;</Value>"
        "<Value Name=\"WebSite\">file:///etc/passwd</Value></Server>";
  }
};

// The broker's own notice shows its text in window 9611, below the main notice when there is one; the logo's
// click opens the broker's web page in the desktop's browser, an address that is no web page is refused.
TEST_F(LoginBLTTradeNoticeTest, TheOwnNoticeShowsItsTextAndTheLogoOpensOnlyAWebPage) {
  std::vector<std::string> opened;
  const DesktopBrowserHandler previous = SetDesktopBrowserHandler([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  struct Row {
    int server;
    bool main;
    const char* own;
    std::vector<std::string> opened;
  } rows[] = {{0, true, "<p>own notice</p>", {"https://broker.example/home"}}, {1, false, "<p>own only</p>", {}}};
  for (const Row& row : rows) {
    opened.clear();
    Run(
        [&](CLoginBLTTradeDlg& dlg) {
          ASSERT_EQ(dlg.GetNotice() != nullptr, row.main) << row.server;
          CHtmlMessageWnd* own = dlg.GetCustomNotice();
          ASSERT_NE(own, nullptr) << row.server;
          EXPECT_EQ(own->GetDlgCtrlID(), CLoginBLTTradeDlg::kCustomNoticeId);
          EXPECT_EQ(own->GetShownHtml(), row.own);
          if (row.main) {
            CRect mainRect, ownRect;
            dlg.GetNotice()->GetWindowRect(&mainRect);
            own->GetWindowRect(&ownRect);
            EXPECT_LE(mainRect.bottom, ownRect.top) << "the own notice below the main one";
          }
          // What the logo control sends when it is clicked.
          dlg.SendMessage(WM_COMMAND, MAKEWPARAM(CLoginBLTTradeDlg::kLogoId, BN_CLICKED), 0);
        },
        row.server);
    EXPECT_EQ(opened, row.opened) << row.server;
  }
  SetDesktopBrowserHandler(previous);
}

// ---- Logins over https to the simulated broker ------------------------------------------------------------

class LoginBLTTradeDlgWireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTradeLoginTest(dir_.Path());
    if (HasFatalFailure()) return;
    user_.loginId = "A123456789";
    user_.password = "pw12";
    user_.uid = "A123456789";
    user_.accounts = {{1, "9801234", "key1", "王小明", "", 0, 500000, false, ""},
                      {2, "F000123", "key2", "王小明", "", 0, 0, false, ""}};
    sim_.LoginDesk().AddUser(user_);
    ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    dir_.Write(HVP_SERVER_FILE, StrFormat("<TradeServers><Server TSID=\"SIMB\" Name=\"模擬券商\" "
                                          "Server=\"127.0.0.1:%d\" Path=\"trade\"><Value Name=\"CAFile\">%s</Value>"
                                          "</Server></TradeServers>",
                                          sim_.Port(), VK_TEST_CERT));
    // The remembered id and password differ from the typed ones: a failure must put these back.
    tradeLogin_.emplace(GetUserSettings().TradeLogin(), CTradeLoginSettings());
    CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
    trade.method = kTradeMethodPID;
    trade.pid = "A123456789";
    trade.pidPwd = "oldpw1";
    trade.remPID = 1;
    trade.keepPass = 1;
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    ASSERT_TRUE(bridge_.GetServer(0)->InitTSObject(&bridge_));
  }
  void TearDown() override {
    tradeLogin_.reset();
    bridge_.TermPre();
    parent_.DestroyWindow();
    sim_.Stop();
    EndTradeLoginTest();
  }

  int Run(CLoginBLTTradeDlg& dlg, const std::function<void(CLoginBLTTradeDlg&)>& act) {
    ResponderScope scope([&](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages_.push_back(request.text);
        return IDOK;
      }
      auto* d = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog);
      EXPECT_NE(d, nullptr);
      if (d != nullptr) act(*d);
      return d != nullptr && !d->IsModalRunning() ? d->GetEndResult() : IDCANCEL;
    });
    return static_cast<int>(dlg.DoModal());
  }
  static void LogIn(CLoginBLTTradeDlg& dlg, const std::string& password, const std::string& id = "a123456789") {
    dlg.GetDlgItemAs<CEdit>(CLoginBLTTradeDlg::kLoginIdEditId)->TypeText(id);
    dlg.GetDlgItemAs<CEdit>(CLoginBLTTradeDlg::kPasswordEditId)->TypeText(password);
    dlg.GetDlgItemAs<CButton>(IDOK)->Click();
  }
  int ObjectAccounts() {
    ITSObject* object = bridge_.GetServerTSObject(0);
    return object != nullptr ? object->GetAccountCount() : 0;
  }
  static std::string LastStatusLine(const CLoginBLTTradeDlg& dlg) {
    std::string status = dlg.GetDlgItemText(CLoginBLTTradeDlg::kStatusId);
    size_t end = status.find_last_of("\r\n");
    return end == std::string::npos ? status : status.substr(end + 1);
  }

  TempFolder dir_;
  SimLoginUser user_;
  CSimBroker sim_{""};
  TradeLoginParentWnd parent_;
  CMgrHV2 bridge_;
  std::optional<ScopedGlobal<CTradeLoginSettings>> tradeLogin_;  // the user's trade login as the test found it
  std::vector<std::string> messages_;
};

// Outside a trade edition an accepted login finishes at once: state 2, the login account kept, IDOK; an
// account that must change its password first stops the finish with the login not done.
TEST_F(LoginBLTTradeDlgWireTest, AnAcceptedLoginFinishesWithState2AndTheLoginAccount) {
  SimLoginUser changing = user_;
  changing.loginId = changing.uid = "B123456789";
  changing.accounts[0].changePwd = 1;
  sim_.LoginDesk().AddUser(changing);
  for (int mustChange : {0, 1}) {
    SCOPED_TRACE(mustChange);
    CLoginBLTTradeDlg dlg(bridge_, 0);
    EXPECT_EQ(Run(dlg, [&](CLoginBLTTradeDlg& d) { LogIn(d, "pw12", mustChange ? "b123456789" : "a123456789"); }),
              IDOK);
    EXPECT_EQ(dlg.GetLoginDone(), mustChange ? 0 : 1);
    EXPECT_TRUE(messages_.empty()) << messages_.front();
    EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_CONNECTED);
    EXPECT_EQ(ObjectAccounts(), 2);
    const AccInfo* account = bridge_.GetLoginAccount(0);
    ASSERT_NE(account, nullptr);
    EXPECT_STREQ(account->tradeId, "9801234");
    EXPECT_EQ(GetUserSettings().TradeLogin().pidPwd, "pw12");

    ASSERT_EQ(bridge_.Connect(0, FALSE, TRUE), 1);
    EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
    EXPECT_EQ(bridge_.GetLoginAccount(0), nullptr);
    EXPECT_EQ(ObjectAccounts(), 0);
    ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  }
}

// Each failure ends with its text in the status box and a message, the dialog idle, state 0, no account kept
// and the remembered id and password as they were; a retry in the same dialog then succeeds.
TEST_F(LoginBLTTradeDlgWireTest, EachFailureLeavesTheDialogIdleAndARetrySucceeds) {
  enum class Kind { WrongPassword, BrokerStopped, NoAnswer, UserStop };
  struct Row {
    const char* name;
    Kind kind;
    std::string text;  // the status and message text; empty: any text
  };
  const Row rows[] = {
      {"wrong password", Kind::WrongPassword, ""},
      {"broker stopped", Kind::BrokerStopped, ""},
      {"no answer", Kind::NoAnswer, LoadString(IDS_HV_LOGIN_NO_ANSWER)},
      {"the user's stop", Kind::UserStop, LoadString(IDS_HV_LOGIN_STOPPED)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    messages_.clear();
    const int port = sim_.Port();
    if (row.kind == Kind::BrokerStopped) sim_.Stop();
    if (row.kind == Kind::NoAnswer || row.kind == Kind::UserStop)
      sim_.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
    if (row.kind == Kind::NoAnswer) CRequestTracker::SetTimeUnitMs(2);
    CLoginBLTTradeDlg dlg(bridge_, 0);
    int result = Run(dlg, [&](CLoginBLTTradeDlg& d) {
      std::thread click;
      if (row.kind == Kind::UserStop) {
        // The user clicks the button again while the login waits for its answer.
        const HWND hwnd = d.GetSafeHwnd();
        click = std::thread([this, hwnd] {
          for (int i = 0; i < 2000 && sim_.HeldCount() == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
          ::PostMessage(hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        });
      }
      LogIn(d, row.kind == Kind::WrongPassword ? "bad12" : "pw12");
      if (click.joinable()) click.join();
      CRequestTracker::SetTimeUnitMs(0);
      ASSERT_TRUE(d.IsModalRunning());
      const std::string text = LastStatusLine(d);
      EXPECT_FALSE(text.empty());
      if (!row.text.empty()) { EXPECT_EQ(text, row.text); }
      EXPECT_EQ(messages_, std::vector<std::string>{text});
      EXPECT_EQ(d.GetDlgItem(IDOK)->GetWindowText(), LoadString(37074));
      EXPECT_TRUE(d.GetDlgItem(IDCANCEL)->IsWindowEnabled());
      EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
      EXPECT_EQ(ObjectAccounts(), 0);
      EXPECT_EQ(g_pTradeSvcAccounts->GetUserCount("SIMB"), 0);
      EXPECT_EQ(bridge_.GetLoginAccount(0), nullptr);
      EXPECT_EQ(GetUserSettings().TradeLogin().pid, "A123456789");
      EXPECT_EQ(GetUserSettings().TradeLogin().pidPwd, "oldpw1");
      if (row.kind == Kind::NoAnswer || row.kind == Kind::UserStop) {
        // The late answer changes nothing.
        sim_.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, false);
        sim_.ReleaseHeld();
        EXPECT_TRUE(HVTestWaitChannelIdle(10000));
        EXPECT_EQ(ObjectAccounts(), 0);
        EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
      }
      if (row.kind == Kind::BrokerStopped) { ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY, port)); }
      LogIn(d, "pw12");
      EXPECT_FALSE(d.IsModalRunning());
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_CONNECTED);
    EXPECT_EQ(ObjectAccounts(), 2);
    ASSERT_EQ(bridge_.Connect(0, FALSE, TRUE), 1);
    ASSERT_TRUE(HVTestWaitChannelIdle(10000));
    GetUserSettings().TradeLogin().pidPwd = "oldpw1";
  }
}

// A trade edition whose login service cannot take the trade identity: its message, the server disconnected (its
// accounts gone, the broker told), the dialog idle and the remembered id and password back.
TEST_F(LoginBLTTradeDlgWireTest, ATradeEditionWhoseLoginServiceCannotBeAskedKeepsNothing) {
  struct TradeEditionHost : TestServiceHost {
    bool IsTradeEdition() const override { return true; }
  } host;
  bridge_.SetHost(&host);
  CLoginBLTTradeDlg dlg(bridge_, 0);  // given no login service
  Run(dlg, [&](CLoginBLTTradeDlg& d) {
    LogIn(d, "pw12");
    EXPECT_TRUE(d.IsModalRunning());
    EXPECT_EQ(messages_, std::vector<std::string>{LoadString(37077)});
    EXPECT_EQ(d.GetDlgItem(IDOK)->GetWindowText(), LoadString(37074));
    EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
    EXPECT_EQ(ObjectAccounts(), 0);
    EXPECT_EQ(g_pTradeSvcAccounts->GetUserCount("SIMB"), 0);
    EXPECT_EQ(GetUserSettings().TradeLogin().pidPwd, "oldpw1");
  });
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  EXPECT_EQ(sim_.LoginDesk().Logouts().size(), 1u);
  bridge_.SetHost(nullptr);
}

TEST(LoginBLTTradePermitConfigTest, TheServiceSettingsGiveTheListAndTheServer) {
  struct Case {
    const char* text;
    const char* list;
    const char* server;
  };
  const Case cases[] = {
      {"", "", ""},
      {"<YVPermitCheck><PermitCheck>MIT,YVAPI</PermitCheck><PermitServer>http://host/p/c.aspx</PermitServer>"
       "</YVPermitCheck>",
       "MIT,YVAPI", "host/p/c.aspx"},
      {"<YVPermitCheck PermitCheck=\"\" PermitServer=\"HTTP://h/x\"/>", "", "h/x"},
      {"<YVPermitCheck><PermitCheck>MIT</PermitCheck></YVPermitCheck>", "MIT", "NULL"},
      {"not xml", "NULL", "NULL"},
  };
  for (const Case& c : cases) {
    std::string list = "x";
    std::string server = "y";
    CLoginBLTTradeDlg::ParsePermitConfig(c.text, list, server);
    EXPECT_EQ(list, c.list) << c.text;
    EXPECT_EQ(server, c.server) << c.text;
  }
}

}  // namespace
