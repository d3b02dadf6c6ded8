// The login-service manager's handling of the service's notifications: what is relayed to the stock managers,
// what the user is shown, and the message string of each login state code.

#include <cstring>
#include <string>
#include <vector>

#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/FrameMgrCommandIds.h"
#include "services/tests/MgrKvsTestFixture.h"

namespace {

class MgrKvsNotifyTest : public MgrKvsTest {
 protected:
  void SetUp() override {
    MgrKvsTest::SetUp();
    GetUserSettings().SetAutoLoginMode(kAutoLoginOff);
  }
};

// A type-0 notification: how it is made, whether the user sees a notice and which text.
struct LoginStateRow {
  const char* name;
  int code;
  bool throughLogin;  // a refused (or accepted) login of the service; otherwise raised by the service directly
  bool notice;
  UINT textId;        // 0: the service's own text (KVSLastError)
  int connState;      // the manager's connection state afterwards
};

TEST_F(MgrKvsNotifyTest, LoginStatesAreRelayedAndRefusalsShown) {
  const LoginStateRow rows[] = {
      {"no change only relays", KVS_STATE_NO_CHANGE, false, false, 0, kConnLoggedOut},
      {"service text", KVS_STATE_SERVICE_TEXT, true, true, 0, kConnLoggedOut},
      {"wrong password", KVS_STATE_BAD_PASSWORD, true, true, 37048, kConnLoggedOut},
      {"unreachable", KVS_STATE_UNREACHABLE, true, true, 37046, kConnLoggedOut},
      {"unmapped code", 42, false, true, 37047, kConnLoggedOut},
      {"logged in", KVS_STATE_LOGGED_IN, true, false, 0, kConnLoggedIn},
  };
  Start();
  for (const LoginStateRow& row : rows) {
    SCOPED_TRACE(row.name);
    tradeStockMgr.received.clear();
    boxes.clear();
    KVSLogout(nullptr);
    mgr.SetConnState(kConnLoggedOut);
    if (row.throughLogin) {
      // A wrong password and an unreachable server are the service's own answers; the service text is forced.
      if (row.code == KVS_STATE_SERVICE_TEXT) KVSTestSetLoginCode(row.code);
      KVSTestSetServerDown("10.1.1.1:80", row.code == KVS_STATE_UNREACHABLE);
      ASSERT_TRUE(mgr.HandleConn("demo", row.code == KVS_STATE_BAD_PASSWORD ? "wrong" : "Demo-Pass-1", nullptr, ""));
    } else {
      ASSERT_TRUE(KVSTestRaiseNotify(KVS_NOTIFY_LOGIN, row.code));
    }
    ASSERT_TRUE(Until([&] { return !tradeStockMgr.Of(WM_KVS_NOTIFY).empty(); }));
    Settle();
    KVSTestSetLoginCode(0);
    KVSTestSetServerDown("10.1.1.1:80", false);
    auto relayed = tradeStockMgr.Of(WM_KVS_NOTIFY);
    ASSERT_EQ(relayed.size(), 1u);
    EXPECT_EQ(relayed[0].wParam, static_cast<WPARAM>(KVS_NOTIFY_LOGIN));
    EXPECT_EQ(relayed[0].value, row.code);  // the state code travels in the payload
    if (row.notice) {
      ASSERT_EQ(boxes.size(), 1u);
      const std::string expected = row.textId == 0 ? KVSLastError() : LoadString(row.textId);
      EXPECT_FALSE(expected.empty());
      EXPECT_EQ(boxes[0], expected);
    } else {
      EXPECT_TRUE(boxes.empty());
    }
    EXPECT_EQ(mgr.GetConnState(), row.connState);
  }
}

// Types the manager acts on itself and never relays, next to types it relays.
struct TypeRow {
  int type;
  bool relayed;
  UINT parentMessage;  // what the frame manager's window receives (0: nothing)
  WPARAM parentWParam;
  UINT noticeId;       // 0: no notice
};

TEST_F(MgrKvsNotifyTest, ServiceTypesReachTheStockManagersOnlyWhenMeantFor) {
  std::vector<BYTE> command(KVS_NOTIFY_SIZE, 0);
  const int alertSetup = 6;
  std::memcpy(command.data() + KVS_NOTIFY_COMMAND_OFFSET, &alertSetup, sizeof(alertSetup));
  const TypeRow rows[] = {
      {KVS_NOTIFY_DUPUSER, false, 0, 0, 37050},
      {KVS_NOTIFY_AUTHORITY, false, 0, 0, 0},
      {KVS_NOTIFY_CONFIG, false, 0, 0, 0},
      {KVS_NOTIFY_VERSION, false, 0, 0, 0},
      {KVS_NOTIFY_MESSAGE, false, 0, 0, 0},
      {KVS_NOTIFY_HQKEYERROR, false, 0, 0, 0},
      {KVS_NOTIFY_OFFLINE, false, WM_OFFLINE_LOGOUT, 0, 0},
      {KVS_NOTIFY_COMMAND, true, WM_COMMAND, ID_CMD_SETUP_ALERT, 0},
      {9, true, 0, 0, 0},
  };
  Start();
  for (const TypeRow& row : rows) {
    SCOPED_TRACE(row.type);
    tradeStockMgr.received.clear();
    parent.received.clear();
    boxes.clear();
    ASSERT_TRUE(KVSTestRaiseNotify(row.type, 0, command));
    // Every notification is handled once its handle was pulled or its value acted on.
    ASSERT_TRUE(Until([] { return KVSTestPendingNotifies().empty(); }));
    Settle();
    EXPECT_EQ(tradeStockMgr.Of(WM_KVS_NOTIFY).size(), row.relayed ? 1u : 0u);
    if (row.parentMessage != 0) {
      auto got = parent.Of(row.parentMessage);
      ASSERT_EQ(got.size(), 1u);
      EXPECT_EQ(got[0].wParam, row.parentWParam);
    } else {
      EXPECT_TRUE(parent.received.empty());
    }
    if (row.noticeId != 0) {
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_EQ(boxes[0], LoadString(row.noticeId));
    } else {
      EXPECT_TRUE(boxes.empty());
    }
  }
}

TEST_F(MgrKvsNotifyTest, TheOrderReportSettingsCommandHandsItsTextToTheFrameManager) {
  std::vector<std::string> texts;
  CMgrKvs::FrameLinks links;
  links.actReportSettings = [&texts](const std::string& text) { texts.push_back(text); };
  mgr.SetFrameLinks(std::move(links));
  Start();
  std::vector<BYTE> command(KVS_NOTIFY_SIZE, 0);
  const int code = 35;
  std::memcpy(command.data() + KVS_NOTIFY_COMMAND_OFFSET, &code, sizeof(code));
  std::memcpy(command.data() + KVS_NOTIFY_TEXT_OFFSET, "10", 2);
  ASSERT_TRUE(KVSTestRaiseNotify(KVS_NOTIFY_COMMAND, 0, command));
  ASSERT_TRUE(Until([&] { return !texts.empty(); }));
  EXPECT_EQ(texts, std::vector<std::string>{"10"});
  // The text is no frame-manager command and still reaches the stock managers.
  EXPECT_TRUE(parent.Of(WM_COMMAND).empty());
  EXPECT_EQ(tradeStockMgr.Of(WM_KVS_NOTIFY).size(), 1u);
}

TEST_F(MgrKvsNotifyTest, PulledTypeThatDiffersIsDropped) {
  Start();
  // A failing pull is what a mismatched or unknown handle gives: nothing is relayed.
  KVSTestSetFail(KvsOp::GetNotify, true);
  ASSERT_TRUE(KVSTestRaiseNotify(9, 0, std::vector<BYTE>(KVS_NOTIFY_SIZE, 0)));
  Settle();
  EXPECT_TRUE(tradeStockMgr.Of(WM_KVS_NOTIFY).empty());
  KVSTestSetFail(KvsOp::GetNotify, false);
}

TEST_F(MgrKvsNotifyTest, NothingIsHandledAfterTermination) {
  Start();
  HWND window = mgr.GetSafeHwnd();
  ASSERT_TRUE(mgr.TermPos());
  EXPECT_EQ(::SendMessage(window, WM_KVS_NOTIFY, KVS_NOTIFY_OFFLINE, 0), 0);
  EXPECT_EQ(::SendMessage(window, WM_KVS_NOTIFY, KVS_NOTIFY_LOGIN, KVS_STATE_BAD_PASSWORD), 0);
  Settle();
  EXPECT_TRUE(tradeStockMgr.received.empty());
  EXPECT_TRUE(parent.received.empty());
  EXPECT_TRUE(boxes.empty());
}

struct MessageIdRow {
  int code;
  int id;
  int fatal;
};

TEST(MgrKvsMessageIdTest, EveryStateCodeMapsToItsString) {
  const MessageIdRow rows[] = {
      {1, 37048, 0},   {2, 37049, 0},   {3, 37050, 0},   {4, 37051, 0},   {5, 37052, 0},
      {6, 37053, 0},   {50, 37210, 0},  {98, 37026, 1},  {99, 37054, 1},  {100, 37046, 1},
      {0, 37047, 1},   {7, 37047, 1},   {10, 37047, 1},  {49, 37047, 1},  {101, 37047, 1},
      {999, 37047, 1}, {-1, 37047, 1},
  };
  for (const MessageIdRow& row : rows) {
    int fatal = -5;
    EXPECT_EQ(CMgrKvs::GetKvsNotifyMessageIDOf(row.code, &fatal), row.id) << row.code;
    EXPECT_EQ(fatal, row.fatal) << row.code;
    EXPECT_EQ(CMgrKvs::GetKvsNotifyMessageIDOf(row.code, nullptr), row.id) << row.code;
  }
}

TEST_F(MgrKvsNotifyTest, ServerTextAndBackupSelection) {
  Start({{"10.0.0.1:80", "P1", false},
         {"10.0.0.2:80", "B1", true},
         {"10.0.0.3:80", "P2", false},
         {"10.0.0.4:80", "B2", true}});
  ASSERT_EQ(mgr.GetServerCount(), 4);
  struct Row {
    int backupNumber;
    BOOL ok;
    int index;  // the current index afterwards
  };
  const Row rows[] = {{1, TRUE, 1}, {2, TRUE, 3}, {3, FALSE, 3}, {0, FALSE, 3}, {-1, FALSE, 3}};
  for (const Row& row : rows) {
    EXPECT_EQ(mgr.SelectBackupServer(row.backupNumber), row.ok) << row.backupNumber;
    EXPECT_EQ(mgr.GetSelectedIndex(), row.index) << row.backupNumber;
  }
  std::string server;
  std::string path;
  ASSERT_TRUE(mgr.GetServerText(server, path));
  EXPECT_EQ(server, "10.0.0.4:80");
  EXPECT_EQ(path, "kvssvr");
  mgr.SetSelectedIndex(7);
  EXPECT_FALSE(mgr.GetServerText(server, path));
  mgr.SetSelectedIndex(-1);
  EXPECT_FALSE(mgr.GetServerText(server, path));  // no typed address
  mgr.SetTypedAddress("192.168.1.9");
  ASSERT_TRUE(mgr.GetServerText(server, path));
  EXPECT_EQ(server, "192.168.1.9");
  EXPECT_EQ(path, KVS_DEFAULT_PATH);
  // Without a current server the login request is refused before it reaches the service.
  mgr.SetTypedAddress("");
  EXPECT_FALSE(mgr.HandleConn("demo", "Demo-Pass-1", nullptr, ""));
  EXPECT_FALSE(KVSTestIsLoginRunning());
}

class MgrKvsNoExchangeTest : public MgrKvsNotifyTest {
 protected:
  std::string ServiceXml() const override {
    return R"(<KvsService><Account Name="demo"><Info Item="0"> </Info><Info Item="31">AB/C</Info>
      </Account></KvsService>)";
  }
};

TEST_F(MgrKvsNoExchangeTest, LoginWithoutExchangesLogsOutQuietly) {
  Start();
  ASSERT_TRUE(mgr.HandleConn("demo", "Demo-Pass-1", nullptr, ""));
  ASSERT_TRUE(Until([&] { return !tradeStockMgr.Of(WM_KVS_NOTIFY).empty(); }));
  Settle();
  // The user is logged out and shown as logged out (never as logged in), without a message.
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(mgr.GetConnState(), kConnLoggedOut);
  EXPECT_TRUE(boxes.empty());
}

TEST_F(MgrKvsNotifyTest, AcceptedLoginCopiesTheLoginInformation) {
  Start();
  ASSERT_TRUE(mgr.HandleConn("demo", "Demo-Pass-1", nullptr, ""));
  ASSERT_TRUE(Until([&] { return !tradeStockMgr.Of(WM_KVS_NOTIFY).empty(); }));
  EXPECT_TRUE(KVSIsLogin());
  EXPECT_EQ(GetUserSettings().ExchID(), "1,2");
  EXPECT_EQ(GetUserSettings().Key(), "KEY1");
  EXPECT_EQ(mgr.GetConnState(), kConnLoggedIn);
}

// A trade edition's login service takes the trade identity after the trade login handed its key to the data,
// trade and message libraries: that key stays. Elsewhere the login service's key is the one.
struct TradeEditionHost : TestServiceHost {
  bool IsTradeEdition() const override { return true; }
};

TEST_F(MgrKvsNotifyTest, TheLoginServicesKeyReplacesNoTradeLoginsKey) {
  const struct {
    const char* name;
    bool tradeEdition;
    const char* storedKey;  // what a trade login (or an earlier login) left in the settings
    const char* key;        // the settings', the data library's and the message library's key after the login
  } kCases[] = {
      {"other editions", false, "OLD-KEY", "KEY1"},
      {"trade edition after its trade login", true, "TRADE-KEY", "TRADE-KEY"},
  };
  Start();
  TradeEditionHost tradeHost;
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    mgr.SetHost(c.tradeEdition ? static_cast<IServiceHost*>(&tradeHost) : &host);
    GetUserSettings().Key(c.storedKey);
    HQMsgSetAuth(c.storedKey);
    tradeStockMgr.received.clear();
    ASSERT_TRUE(mgr.HandleConn("demo", "Demo-Pass-1", nullptr, ""));
    ASSERT_TRUE(Until([&] { return !tradeStockMgr.Of(WM_KVS_NOTIFY).empty(); }));
    ASSERT_EQ(mgr.GetConnState(), kConnLoggedIn);
    EXPECT_EQ(GetUserSettings().Key(), c.key);
    EXPECT_EQ(HQTestAuthKey(), c.key);
    EXPECT_EQ(HQTestMsgAuthKey(), c.key);
    mgr.Connect(FALSE, 1);  // silently
    Settle();
  }
  mgr.SetHost(&host);
}

}  // namespace

// A service message's line in the notice: the date and time from a time text longer than 14 characters, the title
// whole up to 24 bytes of Big5 and cut there (never inside a character) with "..." after.
TEST(MgrKvsMessageLineTest, TheTitleIsCutAt24BytesAndTheTimeShownWhenGiven) {
  const std::string twelve = "系統公告明日停機維護時間變"; // 13 characters of two bytes each
  const struct {
    const char* name;
    std::string title;
    std::string time;
    std::string line;
  } rows[] = {
      {"24 bytes whole", std::string(24, 'a'), "20260105093000", " " + std::string(24, 'a') + "\n"},
      {"25 bytes cut", std::string(25, 'a'), "20260105093000", " " + std::string(24, 'a') + "...\n"},
      {"twelve wide characters whole", twelve.substr(0, 36), "", " " + twelve.substr(0, 36) + "\n"},
      {"thirteen cut to twelve", twelve, "", " " + twelve.substr(0, 36) + "...\n"},
      {"a cut never splits a character", "a" + twelve, "", " a" + twelve.substr(0, 33) + "...\n"},
      {"time of 15 characters", "Maintenance", "202601050930001", "01/05 09:30 Maintenance\n"},
      {"empty title", "", "202612312359590", "12/31 23:59 \n"},
  };
  for (const auto& row : rows) {
    CUpdateEntry entry{row.title, row.time, "https://m.test/", "7"};
    EXPECT_EQ(CMgrKvs::MessageLine(entry), row.line) << row.name;
  }
}
