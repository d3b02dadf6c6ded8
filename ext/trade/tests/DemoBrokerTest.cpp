// The demo's broker inside the program: the marker entry of the trade-server list becomes the loopback https
// address of the simulated broker the proxy starts, whose user comes from the demo settings; checked on a
// folder of the test's own and on the demo installation the build lays out.

#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "ext/base/RequestTracker.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TradeUtility.h"
#include "ext/base/KvcUtil.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/Profile.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wnd.h"
#include "sim/broker/SimBroker.h"

namespace {

class DemoBrokerTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    ASSERT_TRUE(m_wnd.CreateHidden("DemoBroker"));
    ASSERT_TRUE(m_tracker.Init(m_wnd.GetSafeHwnd(), 1));
  }
  void TearDown() override {
    m_tracker.Fini();
    m_wnd.DestroyWindow();
    TradeTest::TearDown();
  }
  void LayOut(const std::string& settings) {
    WriteServers(R"(<TradeServers><Server TSID="DEMO" Name="demo" Server="[SimBroker]" Path="trade"/>
                    <Server TSID="REAL" Name="real" Server="broker.example:443" Path="t"/></TradeServers>)");
    dir.Write(HVP_DEMO_SETTINGS_FILE, settings);
    std::filesystem::copy_file(VK_TEST_CERT, dir.Path() + "/" + HVP_DEMO_CERT_FILE);
    std::filesystem::copy_file(VK_TEST_KEY, dir.Path() + "/" + HVP_DEMO_KEY_FILE);
  }
  static std::string Server(const char* tsid) {
    ITSObject* object = Object(tsid);
    ITSConfig* config = nullptr;
    HVP_SERVERINFO info{};
    if (object && object->GetConfig(&config)) {
      config->GetServerInfo(&info);
      config->Release();
    }
    if (object) object->Release();
    return info.server;
  }
  // A login as the program sends it; the result code, or -99 without a result.
  int Login(const char* tsid, const std::string& id, const std::string& password) {
    HVP_LOGIN_INFO record{};
    CopyText(record.loginId, sizeof(record.loginId), id);
    CopyText(record.password, sizeof(record.password), password);
    return Send(
        tsid, [&](ITSObject* object, ITSRequest** request) { return HVPRequest_Login(object, request, &record) != FALSE; },
        [this](ITSResult* result) { KeepTradeKeys(result); });
  }
  // The trade keys a login's answer gave its accounts, which the program's requests carry as their session.
  void KeepTradeKeys(ITSResult* result) {
    ITSResultLogin* login = nullptr;
    if (!HVPResult_Login(result, &login) || login == nullptr) return;
    for (int i = 0; i < login->GetAccCount(); ++i) {
      AccInfo account{};
      if (login->GetAccInfo(i, &account))
        m_keys[RecordFieldText(account.tradeId, sizeof account.tradeId)] =
            RecordFieldText(account.tradeKey, sizeof account.tradeKey);
    }
    login->Release();
  }
  // An account trade query as the program sends it, with the key the login gave the account; the result code,
  // or -99 without a result.
  int Query(const char* tsid, BOOL (*make)(ITSObject*, ITSRequest**), const char* account) {
    HVP_ACCOUNT_INFO info{};
    CopyText(info.tradeId, sizeof(info.tradeId), account);
    CopyText(info.tradeKey, sizeof(info.tradeKey), m_keys[account]);
    return Send(tsid, [&](ITSObject* object, ITSRequest** request) {
      return make(object, request) && (*request)->SetAccInfo(&info);
    });
  }
  // Makes a request of the service, starts it with the tracker's notify parameter and waits for its result code
  // (read, when given, sees the result first).
  int Send(const char* tsid, const std::function<bool(ITSObject*, ITSRequest**)>& make,
           const std::function<void(ITSResult*)>& read = nullptr) {
    ITSObject* object = Object(tsid);
    ITSRequest* request = nullptr;
    int code = -99;
    if (object && make(object, &request) && request->Call(m_tracker.GetNotifyParam()) == 0) {
      int wait = -1;
      ITSResult* result = nullptr;
      if (m_tracker.Wait(request, REQUEST_WAIT_LIMIT, &wait) && wait == 0 && request->GetResult(&result)) {
        code = result->GetResultCode();
        if (read) read(result);
        result->Release();
      }
    }
    if (request) request->Release();
    if (object) object->Release();
    return code;
  }
  CWnd m_wnd;
  CRequestTracker m_tracker;
  std::map<std::string, std::string> m_keys;  // trade id -> the key its login gave
};

TEST_F(DemoBrokerTest, TheMarkerEntryBecomesTheBrokerTheProxyStarted) {
  LayOut("[Trade]\nLoginID=D100\nPassword=demo-pw\nAccounts=1:9801234:王小明;2:F000123:王小明\n");
  Start();
  ASSERT_NE(CDemoBroker::Get(), nullptr);
  EXPECT_EQ(Server("DEMO"), "127.0.0.1:" + std::to_string(CDemoBroker::Get()->Port()));
  EXPECT_EQ(Server("REAL"), "broker.example:443");
  EXPECT_EQ(Login("DEMO", "D100", "demo-pw"), 0);
  EXPECT_EQ(Login("DEMO", "D100", "other"), CSimLoginDesk::kCodeRefused);
  EXPECT_EQ(CDemoBroker::Get()->LoginDesk().LoggedIn(), std::vector<std::string>{"D100"});
  // The proxy's end stops the broker.
  HVFini();
  EXPECT_EQ(CDemoBroker::Get(), nullptr);
}

TEST_F(DemoBrokerTest, TheDemoAccountsHaveTheMessageChannelsTheSettingsName) {
  LayOut("[Trade]\nLoginID=D100\nPassword=demo-pw\nAccounts=1:9801234:王小明:M980;2:F000123:王小明:M981:FK;"
         "1:9805555:王小明\n");
  Start();
  ASSERT_NE(CDemoBroker::Get(), nullptr);
  const struct {
    const char* account;
    bool channel;
    const char* msgId;
    const char* msgKey;
  } cases[] = {
      {"9801234", true, "M980", "9801234"},  // no key: the trade id stands for it
      {"F000123", true, "M981", "FK"},
      {"9805555", false, "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.account);
    std::string msgId, msgKey;
    EXPECT_EQ(CDemoBroker::Get()->LoginDesk().MessageChannelOf(c.account, &msgId, &msgKey), c.channel);
    EXPECT_EQ(msgId, c.msgId);
    EXPECT_EQ(msgKey, c.msgKey);
  }
}

// The entry's page addresses name the broker by the marker too, and the broker checks its signed pages with the
// web key of the program's settings: what the program signs, the broker opens.
TEST_F(DemoBrokerTest, TheEntrysPagesAreTheBrokersAndItChecksThemWithTheProgramsWebKey) {
  LayOut("[Trade]\nLoginID=D100\nPassword=demo-pw\nAccounts=1:9801234:王小明\n");
  WriteServers(R"(<TradeServers><Server TSID="DEMO" Name="demo" Server="[SimBroker]" Path="trade">
      <Value Name="QueryOrder">https://[SimBroker]/report/orders</Value>
      <Value Name="Logout">https://[SimBroker]/report/logout?[SimBroker]</Value></Server>
    <Server TSID="REAL" Name="real" Server="broker.example:443" Path="t">
      <Value Name="QueryOrder">https://[SimBroker]/report/orders</Value></Server></TradeServers>)");
  const std::string settings = dir.Path() + "/" + HVP_DEMO_PROGRAM_SETTINGS;
  dir.Write(HVP_DEMO_PROGRAM_SETTINGS, "[TradeWeb]\nMessageKey=" + CKvcUtil::Base64Enc(std::string(32, 'w')) +
                                           "\nDataKey=" + CKvcUtil::Base64Enc(std::string(32, 'd')) + "\n");
  Start();
  ASSERT_NE(CDemoBroker::Get(), nullptr);
  const std::string address = "127.0.0.1:" + std::to_string(CDemoBroker::Get()->Port());
  const auto value = [](const char* tsid, const char* name) {
    ITSObject* object = Object(tsid);
    ITSConfig* config = nullptr;
    std::string text;
    if (object && object->GetConfig(&config)) {
      config->GetValue(name, &text);
      config->Release();
    }
    if (object) object->Release();
    return text;
  };
  EXPECT_EQ(value("DEMO", "QueryOrder"), "https://" + address + "/report/orders");
  EXPECT_EQ(value("DEMO", "Logout"), "https://" + address + "/report/logout?" + address);
  EXPECT_EQ(value("REAL", "QueryOrder"), "https://[SimBroker]/report/orders") << "another entry keeps its values";

  ASSERT_TRUE(CTradeUtility::LoadKeys(settings));
  std::string first, second, third;
  ASSERT_TRUE(CTradeUtility::EncryptWebMessage("D100", "", "", first, second, third));
  const SimForm values = {{"a", "D100"}, {"b", ""}, {"c", third}, {"d", first}, {"e", second}, {"item", "1"}};
  EXPECT_EQ(CDemoBroker::Get()->WebReports().Check(CSimWebReports::kOrdersPage, values, std::time(nullptr)),
            CSimWebReports::Verdict::Shown);
  // Signed under another key, the same values are refused.
  ASSERT_TRUE(CTradeUtility::SetKeys(std::string(32, 'x'), std::string(32, 'd')));
  ASSERT_TRUE(CTradeUtility::EncryptWebMessage("D100", "", "", first, second, third));
  const SimForm forged = {{"a", "D100"}, {"b", ""}, {"c", third}, {"d", first}, {"e", second}, {"item", "1"}};
  EXPECT_EQ(CDemoBroker::Get()->WebReports().Check(CSimWebReports::kOrdersPage, forged, std::time(nullptr)),
            CSimWebReports::Verdict::BadSignature);
  CTradeUtility::ClearKeys();
}

TEST_F(DemoBrokerTest, WithoutADemoUserTheEntryReachesNothing) {
  LayOut("[Login]\nUser=demo\n");
  Start();
  EXPECT_EQ(CDemoBroker::Get(), nullptr);
  EXPECT_EQ(Server("DEMO"), HVP_DEMO_BROKER_MARKER);
  EXPECT_EQ(Login("DEMO", "D100", "demo-pw"), HVP_RESULT_UNREACHABLE);
}

TEST_F(DemoBrokerTest, TheDemoInstallationLogsInWithItsOwnSettings) {
  const std::string dist = VK_DIST_DIR;
  const std::string settings = dist + "/" + HVP_DEMO_SETTINGS_FILE;
  HVSetProgramFolder(dist);
  Start();
  ASSERT_NE(CDemoBroker::Get(), nullptr);
  ASSERT_GT(HVPGetTSCount(), 0);
  HVP_TSINFO info{};
  ASSERT_TRUE(HVPGetTSInfo(0, &info));
  const std::string id = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "LoginID", "", settings);
  const std::string password = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "Password", "", settings);
  // The build's own certificate verifies the broker.
  EXPECT_EQ(Login(info.tsid, id, password), 0);
  // The entry's plug-in asks the broker for the demo accounts' trades.
  EXPECT_EQ(Query(info.tsid, HVPRequest_QueryTrade, "9801234"), 0);
  EXPECT_EQ(Query(info.tsid, HVPRequest_TFX_QueryTrade, "F000123"), 0);
  EXPECT_EQ(CDemoBroker::Get()->RequestCount("trade/eQueryTrade.aspx"), 1);
  EXPECT_EQ(CDemoBroker::Get()->RequestCount("trade/efQueryTrade.aspx"), 1);
}

}  // namespace
