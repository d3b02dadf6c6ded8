// The login notices: each answer's body as the broker's groups give it, and the whole pass against the
// simulated broker over https on loopback after a real trade login: the securities accounts asked one after the
// other, one block each in account order, an account whose query cannot be made skipped, the button asking again.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include <httplib.h>

#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/tests/TradePluginInstall.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/Wnd.h"
#include "services/LoginAlertDlg.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "services/TradeLoginConstants.h"
#include "services/tests/TestServiceHost.h"
#include "services/tests/TradeLoginTestSupport.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

namespace login_alert_test {

// One answer's body, group by group.
TEST(LoginAlertDlgTest, TheBodyOfAnAnswerFollowsItsGroups) {
  // The expected bodies below are built from resource strings, so the resources have to be loaded
  // before the first LoadString.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const std::string payments = LoadString(63009) + "\r\n";
  const std::string noPayments = LoadString(51634) + "\r\n";
  // The year is expected in the Republic of China calendar, the western year less 1911: 20240115
  // gives 113, 01 and 15. The sign of NetPay picks the format, 51633 for a negative amount or zero
  // and 63012 for a positive one; the amount itself is shown without its sign and with thousands
  // commas, so -1234 becomes "1,234".
  const auto payLine = [](const char* y, const char* m, const char* d, UINT format, const char* amount) {
    return LoadString(63017) + FormatResource(LoadString(51632), {y, m, d}) +
           FormatResource(LoadString(format), {amount}) + "\r\n";
  };
  struct Row {
    const char* name;
    const char* answer;
    // An empty body means the answer could not be used at all (not XML, or no Info root). An Info
    // without any groups is a valid answer and yields the no-payments line. In the row with
    // several groups the Type attribute decides, not the element's name or its place: the bank
    // group stands first in the answer but last in the body.
    std::string body;
  } rows[] = {
      {"a payment of 15 January 2024", R"(<Info><Data Type="0"><Row PayDate="20240115" NetPay="-1234"/></Data></Info>)",
       payments + payLine("113", "01", "15", 51633, "1,234")},
      {"a receivable of +500", R"(<Info><Data Type="0"><Row PayDate="20241231" NetPay="+500"/></Data></Info>)",
       payments + payLine("113", "12", "31", 63012, "500")},
      {"nothing to pay", R"(<Info><Data Type="0"><Row PayDate="20250102" NetPay="0"/></Data></Info>)",
       payments + payLine("114", "01", "02", 51633, "0")},
      {"no PayDate", R"(<Info><Data Type="0"><Row NetPay="-1"/><Row PayDate="" NetPay="5"/></Data></Info>)",
       noPayments},
      {"no groups", "<Info></Info>", noPayments},
      {"the first credit only, then the bank",
       R"(<Info><X Type="2"><R bamt="3,000"/></X><G Type="1"><R Credit="166"/><R Credit="1"/><R Credit="2"/></G>)"
       R"(<Data><Row PayDate="20240115" NetPay="9"/></Data><Data Type="7"><Row PayDate="20240115"/></Data></Info>)",
       noPayments + LoadString(63010) + "166%\r\n" + LoadString(51074) + ":3,000\r\n"},
      {"not XML", "<Info><Data Type=\"0\">", ""},
      {"no Info", R"(<Result><Data Type="0"/></Result>)", ""},
  };
  for (const Row& row : rows) EXPECT_EQ(LoginAlertDlg::FormatNotices(row.answer), row.body) << row.name;
}

constexpr const char* kTsid = "SIMB";
constexpr const char* kPassword = "Notice-Secret-512";

// Each test gets its own folder, broker and login, so orders booked in one test cannot show up in
// the notices of another.
class LoginAlertBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTradeLoginTest(dir_.Path());
    // A failed ASSERT inside the helper only leaves the helper; without this check SetUp would
    // carry on with a half-made environment.
    if (HasFatalFailure()) return;
    InstallTradePlugin(dir_.Path());
    SimLoginUser user;
    user.loginId = "A123456789";
    user.password = kPassword;
    user.uid = "A123456789";
    SimLoginAccount first{1, "9801234", "key1", "王小明一", "", 0, 0, false, ""};
    // The futures account stands between the two securities accounts, so the expected list also
    // shows that it is left out without disturbing the order of the others.
    SimLoginAccount futures{2, "F000123", "key2", "王小明期", "", 0, 0, false, ""};
    SimLoginAccount second{1, "9805678", "key3", "王小明二", "", 0, 0, false, ""};
    second.state = 3;
    user.accounts = {first, futures, second};
    sim_.LoginDesk().AddUser(user);
    // The broker starts before the server file is written, because the file has to name the port
    // it listens on. Its certificate is entered as the CAFile as well, for the https connection to
    // be checked against.
    ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    dir_.Write(HVP_SERVER_FILE, StrFormat("<TradeServers><Server TSID=\"%s\" Name=\"模擬券商\" "
                                          "Server=\"127.0.0.1:%d\" Path=\"trade\"><Value Name=\"Plugin\">tsVELT"
                                          "</Value><Value Name=\"CAFile\">%s</Value></Server></TradeServers>",
                                          kTsid, sim_.Port(), VK_TEST_CERT));
    CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
    // The settings are global to the process; assigning a fresh object clears whatever an earlier
    // test left in them.
    trade = CTradeLoginSettings();
    trade.method = kTradeMethodPID;
    trade.pid = "A123456789";
    trade.pidPwd = kPassword;
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    bridge_.SetHost(&host_);
    bridge_.SetMsgMgr(&msg_);
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    // Nobody is there to answer a box during the login, so a responder that says OK is in place
    // before Connect.
    SetModalResponder([](const ModalRequest&) { return IDOK; });
    ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1) << bridge_.GetLastError();
    ASSERT_NE(DealMgr(), nullptr);
    ASSERT_TRUE(DealMgr()->SetActService(0));
  }
  // GoogleTest calls this even after a fatal failure in SetUp, so a call here may meet a part that
  // was never started. The bridge is ended while its parent window and the broker still exist.
  void TearDown() override {
    SetModalResponder(nullptr);
    bridge_.TermPre();
    StopDealMgr();
    parent_.DestroyWindow();
    sim_.Stop();
    EndTradeLoginTest();
  }
  // An ASSERT that fails here returns from Book only; the calling test goes on and is reported as
  // failed.
  void Book(const std::string& page, const std::string& form) {
    httplib::SSLClient client("127.0.0.1", sim_.Port());
    client.set_ca_cert_path(VK_TEST_CERT);
    client.enable_server_certificate_verification(true);
    auto res = client.Post(("/trade/" + page).c_str(), form, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
  }
  // The dialog's notices once its pass ended (the button enabled again), and the boxes it showed.
  struct Shown {
    std::vector<std::string> accounts;
    std::string text;
    std::string again;  // after the button, when pressAgain
    std::vector<std::string> boxes;
  };
  // Runs the dialog modally with the responder in the user's place: it waits for the pass, copies
  // the results out, presses the button if asked to, and closes the dialog by returning IDOK.
  Shown RunDialog(bool pressAgain) {
    Shown shown;
    LoginAlertDlg dlg(&parent_);
    SetModalResponder([&](const ModalRequest& request) {
      // Any other modal request is a box raised on the way: its text is kept for the test to
      // check, and OK lets the pass continue.
      if (request.dialog != &dlg) {
        shown.boxes.push_back(request.text);
        return static_cast<int>(IDOK);
      }
      CWnd* button = dlg.GetDlgItem(LoginAlertDlg::kQueryButtonId);
      // An enabled button alone is not enough: as long as the text is still string 63015, the pass
      // does not count as ended.
      const auto passEnded = [&] {
        return button->IsWindowEnabled() != FALSE && dlg.NoticeText() != LoadString(63015);
      };
      EXPECT_TRUE(SpinUntil(passEnded, 30000));
      for (const AccInfo* account : dlg.Accounts()) shown.accounts.push_back(account->tradeId);
      shown.text = dlg.NoticeText();
      if (pressAgain) {
        dlg.GetDlgItemAs<CButton>(LoginAlertDlg::kQueryButtonId)->Click();
        // Checked straight after the click, before waiting. If the button were still enabled,
        // passEnded would be true at once on the old text, and "again" would hold the first pass's
        // result.
        EXPECT_FALSE(button->IsWindowEnabled()) << "disabled while the pass runs";
        EXPECT_TRUE(SpinUntil(passEnded, 30000));
        shown.again = dlg.NoticeText();
      }
      return static_cast<int>(IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    // The responder above refers to shown and dlg, which both end with this function; it must be
    // replaced before returning, or a later modal would reach into dead objects.
    SetModalResponder([](const ModalRequest&) { return IDOK; });
    return shown;
  }

  // Members are destroyed in reverse order, so the bridge goes first. It was given pointers to the
  // host, the message manager and the parent window, which therefore have to be declared before
  // it.
  TempFolder dir_;
  CSimBroker sim_{VK_TEST_TS_SECRETS};
  TestServiceHost host_;
  CWnd parent_;
  CMgrMsg msg_;
  CMgrHV2 bridge_;
};

// The two securities accounts are asked in order; the first's purchase of the day is a payment on its pay date,
// each shows its bank balance, the second's state adds its note.
TEST_F(LoginAlertBrokerTest, EachSecuritiesAccountIsAskedInOrderAndShowsItsBlock) {
  Book("eOrder.aspx", "p0=9801234&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580&u1=key1");  // the login's session
  // The buy order for two lots has a limit of 580 and is filled at 575: 2,000 x 575 = 1,150,000.
  // The fee of 1,638.75 loses its fraction, which makes the expected payment 1,151,638.
  sim_.MarketTrade("2330", 575, 2000);
  const Shown shown = RunDialog(true);
  EXPECT_EQ(shown.accounts, (std::vector<std::string>{"9801234", "9805678"}));
  EXPECT_TRUE(shown.boxes.empty());
  // 2,000 shares at 575 and the fee of 0.1425 %.
  const std::string first = LoadString(63016) + "王小明一\r\n" + LoadString(63009) + "\r\n" + LoadString(63017) +
                            "民國[0-9]+年[0-9]{2}月[0-9]{2}日" + FormatResource(LoadString(51633), {"1,151,638"}) +
                            "\r\n" + LoadString(51074) + ":3848362\r\n\r\n";
  // Nothing was bought on this account, so it shows the no-payments line. String 64921 follows
  // after the blank line because SetUp gave the account state 3.
  const std::string second = LoadString(63016) + "王小明二\r\n" + LoadString(51634) + "\r\n" + LoadString(51074) +
                             ":5000000\r\n\r\n" + LoadString(64921);
  // The text box gives its lines back ended with LF alone.
  const std::regex expected(std::regex_replace(first + second, std::regex("\r"), ""));
  // The whole text must match, so an extra block or a changed order fails. Only the pay date is
  // left open, since it depends on the day of the run.
  EXPECT_TRUE(std::regex_match(shown.text, expected)) << shown.text;
  // Matching the same pattern also shows that the second pass replaces the first one's text
  // instead of adding to it.
  EXPECT_TRUE(std::regex_match(shown.again, expected)) << "the button asks both again";
}

// An account whose query cannot be made (no trade id) is skipped with a log line; the pass goes on.
TEST_F(LoginAlertBrokerTest, AnAccountWhoseQueryCannotBeMadeIsSkipped) {
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(kTsid);
  ASSERT_NE(service, nullptr);
  ASSERT_GT(service->GetUserCount(), 0);
  // Value initialisation zeroes the record, which leaves the trade id empty; kind 1 makes it a
  // securities account that the dialog will pick up.
  AccInfo broken{};
  broken.kind = 1;
  std::strcpy(broken.uid, service->GetUserAcc(0)->GetUID().c_str());
  std::strcpy(broken.name, "無帳號");
  ASSERT_TRUE(service->AddAccInfo(broken));
  const Shown shown = RunDialog(false);
  // The account is still listed, last and with its empty id. It drops out only when its turn to be
  // asked comes, and the pass must nevertheless end, as RunDialog waits for that.
  ASSERT_EQ(shown.accounts.size(), 3u);
  EXPECT_EQ(shown.accounts.back(), "");
  EXPECT_NE(shown.text.find("王小明二"), std::string::npos) << shown.text;
  EXPECT_EQ(shown.text.find("無帳號"), std::string::npos) << shown.text;
  EXPECT_TRUE(shown.boxes.empty());
}

}  // namespace login_alert_test
