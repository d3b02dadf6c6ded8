// The proxy's own channel over real https to the simulated broker on loopback: the login with its records,
// the failures a login can meet (each followed by a retry that succeeds), the logout the broker records, and
// the trading dates.

#include <chrono>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "ext/base/RequestTracker.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wnd.h"
#include "plugins/interface/ITSObj.h"
#include "sim/broker/SimBroker.h"

namespace {

constexpr UINT kUserStop = WM_USER + 93;
constexpr const char* kTsid = "SIMB";

// The window the tracker is bound to; a posted kUserStop stands for the user's second click during a wait.
class StopWnd : public CWnd {
 public:
  std::function<void()> onStop;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kUserStop) {
      if (onStop) onStop();
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class TradeWireTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    SimLoginUser user;
    user.loginId = "A123456789";
    user.password = "pw1";
    user.uid = "A123456789";
    user.tradeExtra = "MultiUID=3";
    user.accounts = {{1, "9801234", "key1", "王小明", "", 0, 500000, false, ""},
                     {2, "F000123", "key2", "王小明", "", 1, 0, false, ""}};
    user.accounts[0].serviceKind = 4;
    m_sim.LoginDesk().AddUser(user);
    ASSERT_TRUE(m_sim.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    WriteServer(StrFormat("127.0.0.1:%d", m_sim.Port()), VK_TEST_CERT);
    Start();
    ASSERT_TRUE(m_wnd.CreateHidden("TradeWire"));
    ASSERT_TRUE(m_tracker.Init(m_wnd.GetSafeHwnd(), 1));
    m_object = Object(kTsid);
    ASSERT_NE(m_object, nullptr);
  }
  void TearDown() override {
    CRequestTracker::SetTimeUnitMs(1000);
    if (m_object) m_object->Release();
    m_tracker.Fini();
    m_wnd.DestroyWindow();
    m_sim.Stop();
    TradeTest::TearDown();
  }
  void WriteServer(const std::string& server, const std::string& caFile) {
    std::string value = caFile.empty() ? "" : "<Value Name=\"CAFile\">" + caFile + "</Value>";
    WriteServers("<TradeServers><Server TSID=\"SIMB\" Name=\"模擬券商\" Server=\"" + server +
                 "\" Path=\"trade\">" + value + "<Value Name=\"ServiceType\">0x13</Value></Server></TradeServers>");
  }

  struct Outcome {
    int call = -99;
    int wait = -99;
    CTSResult* result = nullptr;  // owned by the outcome
    std::string error;
    ~Outcome() {
      if (result) result->Release();
    }
    const TSLoginResultData* Login() const {
      return result ? std::get_if<TSLoginResultData>(&result->GetPayload()) : nullptr;
    }
  };

  // One request as the program sends it: started with the tracker's notify parameter and waited for.
  template <class Record>
  void Run(BOOL (*make)(ITSObject*, ITSRequest**, const Record*), const Record& record, Outcome* out,
           int limit = REQUEST_WAIT_LIMIT) {
    ITSRequest* request = nullptr;
    ASSERT_TRUE(make(m_object, &request, &record));
    out->call = request->Call(m_tracker.GetNotifyParam());
    if (out->call == HVP_CALL_OK) {
      ASSERT_TRUE(m_tracker.Wait(request, limit, &out->wait));
    }
    ITSResult* result = nullptr;
    if (request->GetResult(&result)) out->result = dynamic_cast<CTSResult*>(result);
    out->error = request->GetErrorText();
    m_lastRequest.reset();
    m_lastRequest = std::shared_ptr<ITSRequest>(request, [](ITSRequest* r) { r->Release(); });
  }
  void Login(const std::string& id, const std::string& password, Outcome* out, int limit = REQUEST_WAIT_LIMIT) {
    HVP_LOGIN_INFO record{};
    CopyText(record.loginId, sizeof(record.loginId), id);
    CopyText(record.password, sizeof(record.password), password);
    Run(HVPRequest_Login, record, out, limit);
  }
  void ExpectLoggedIn(const Outcome& out) {
    EXPECT_EQ(out.wait, REQUEST_WAIT_COMPLETED);
    ASSERT_NE(out.Login(), nullptr);
    EXPECT_EQ(out.result->GetResultCode(), 0);
    EXPECT_EQ(out.Login()->tradeUid, "A123456789");
  }

  CSimBroker m_sim{""};
  StopWnd m_wnd;
  CRequestTracker m_tracker;
  ITSObject* m_object = nullptr;
  std::shared_ptr<ITSRequest> m_lastRequest;
};

TEST_F(TradeWireTest, LoginBringsTheRecordsOfTheLogin) {
  Outcome out;
  Login("A123456789", "pw1", &out);
  ExpectLoggedIn(out);
  const TSLoginResultData& login = *out.Login();
  ASSERT_EQ(login.accounts.size(), 2u);
  EXPECT_EQ(login.accounts[0].kind, 1);
  EXPECT_STREQ(login.accounts[0].tradeId, "9801234");
  EXPECT_STREQ(login.accounts[0].name, "王小明");  // through the broker's Big5
  EXPECT_STREQ(login.accounts[0].password, "");   // the program puts the stored password in, not the proxy
  EXPECT_EQ(login.accounts[1].changePwd, 1);
  EXPECT_EQ(login.tradeExtra, "MultiUID=3");
  EXPECT_EQ(login.permission, "Y");
  EXPECT_FALSE(login.testAccount);
  EXPECT_FALSE(login.authKey.empty());
  EXPECT_GT(login.serverTime, 0);
  EXPECT_TRUE(login.hasQuoteAccount);
  EXPECT_STREQ(login.quoteAccount.exchRights, "TW");
  EXPECT_EQ(login.authData.count(0), 1u);
  ASSERT_EQ(login.tdates.size(), 3u);
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  EXPECT_EQ(login.tdates[0].second.date, (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday);
  EXPECT_GT(login.tdates[0].second.nextChange, now);
  EXPECT_EQ(login.accTdates.size(), 1u);
  // What reached the broker: the login id, and the right password (the broker keeps none).
  CSimBroker::Recorded rec = m_sim.LastRequest("trade/TradeLogin.aspx");
  EXPECT_EQ(rec.Field("LoginID"), "A123456789");
  EXPECT_TRUE(rec.passwordOk);
}

TEST_F(TradeWireTest, TheBrokersSwitchesReachTheLoginResult) {
  struct Row {
    const char* name;
    SimLoginSwitch which;
    const char* value;
    int code;
    std::size_t accounts;
    bool test;
    const char* uid;
  } rows[] = {
      {"forced update", SimLoginSwitch::ForceUpdate, "9.1.0", 17, 0, false, ""},
      {"test account", SimLoginSwitch::TestAccount, "", 0, 0, true, "A123456789"},
      {"notice account", SimLoginSwitch::NoticeAccount, "", 0, 3, false, "A123456789"},
      {"another UID", SimLoginSwitch::OtherUid, "B987654321", 0, 2, false, "B987654321"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_sim.LoginDesk().SetSwitch(row.which, true, row.value);
    Outcome out;
    Login("A123456789", "pw1", &out);
    m_sim.LoginDesk().SetSwitch(row.which, false);
    EXPECT_EQ(out.wait, REQUEST_WAIT_COMPLETED);
    ASSERT_NE(out.Login(), nullptr);
    EXPECT_EQ(out.result->GetResultCode(), row.code);
    EXPECT_EQ(out.Login()->accounts.size(), row.accounts);
    EXPECT_EQ(out.Login()->testAccount, row.test);
    EXPECT_EQ(out.Login()->tradeUid, row.uid);
    if (row.code == 17) {
      EXPECT_EQ(out.Login()->version, "9.1.0");
    }
    if (row.accounts >= 2) {
      EXPECT_EQ(out.Login()->accounts[0].serviceKind, 4) << "the account's service kind";
      EXPECT_EQ(out.Login()->accounts[1].serviceKind, 0);
    }
    if (row.accounts == 3) {
      EXPECT_EQ(out.Login()->accounts[2].noticeFlag, 1);
      EXPECT_STRNE(out.Login()->accounts[2].notice, "");
    }
  }
}

TEST_F(TradeWireTest, EachFailureEndsTheLoginAndARetrySucceeds) {
  enum class Kind { WrongPassword, BrokerStopped, NoAnswer, UserStop };
  struct Row {
    const char* name;
    Kind kind;
    int wait;
    int code;         // of the result; 0: no result
    const char* text; // in the description
  } rows[] = {
      {"wrong password", Kind::WrongPassword, REQUEST_WAIT_COMPLETED, 1, "密碼錯誤"},
      {"broker stopped", Kind::BrokerStopped, REQUEST_WAIT_COMPLETED, HVP_RESULT_UNREACHABLE, "無法連線到交易主機"},
      {"no answer", Kind::NoAnswer, REQUEST_WAIT_TIMED_OUT, 0, ""},
      {"the user's stop", Kind::UserStop, REQUEST_ABORT_BY_USER, 0, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int port = m_sim.Port();
    int limit = REQUEST_WAIT_LIMIT;
    std::string password = "pw1";
    m_wnd.onStop = nullptr;
    if (row.kind == Kind::WrongPassword) password = "bad";
    if (row.kind == Kind::BrokerStopped) m_sim.Stop();
    if (row.kind == Kind::NoAnswer || row.kind == Kind::UserStop) {
      m_sim.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
    }
    if (row.kind == Kind::NoAnswer) {
      // The 120 s bound in a shortened unit.
      CRequestTracker::SetTimeUnitMs(2);
    }
    std::thread click;
    if (row.kind == Kind::UserStop) {
      // The second click comes once the broker holds the login.
      m_wnd.onStop = [&] { m_tracker.Abort(REQUEST_ABORT_BY_USER); };
      click = std::thread([&] {
        for (int i = 0; i < 2000 && m_sim.HeldCount() == 0; ++i) {
          std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ::PostMessage(m_wnd.GetSafeHwnd(), kUserStop, 0, 0);
      });
    }
    Outcome failed;
    Login("A123456789", password, &failed, limit);
    if (click.joinable()) click.join();
    CRequestTracker::SetTimeUnitMs(1000);
    EXPECT_EQ(failed.call, HVP_CALL_OK);
    EXPECT_EQ(failed.wait, row.wait);
    if (row.code != 0) {
      ASSERT_NE(failed.result, nullptr);
      EXPECT_EQ(failed.result->GetResultCode(), row.code);
      EXPECT_NE(failed.result->GetDescription().find(row.text), std::string::npos) << failed.result->GetDescription();
      EXPECT_EQ(failed.error, failed.result->GetDescription());
    } else {
      // Given up on: cancelled, no result now, and the broker's late answer changes nothing.
      EXPECT_EQ(failed.result, nullptr);
      m_sim.ReleaseHeld();
      EXPECT_TRUE(HVTestWaitChannelIdle(10000));
      EXPECT_GE(m_sim.LoginDesk().LoginCount(), 1);
      ITSResult* late = nullptr;
      EXPECT_FALSE(m_lastRequest->GetResult(&late));
      EXPECT_EQ(m_lastRequest->Cancel(), HVP_CALL_FAILED);  // no longer running
    }
    if (row.kind == Kind::BrokerStopped) {
      int type = 0;
      std::string code, description;
      ASSERT_TRUE(HVGetLastError(&type, &code, &description));
      EXPECT_EQ(type, HV_ERROR_NETWORK);
      EXPECT_EQ(code, StrFormat("%d", HVP_RESULT_UNREACHABLE));
      ASSERT_TRUE(m_sim.Start(true, VK_TEST_CERT, VK_TEST_KEY, port));
    }
    Outcome retry;
    Login("A123456789", "pw1", &retry);
    ExpectLoggedIn(retry);
  }
}

TEST_F(TradeWireTest, LogoutIsSentWithoutWaitingAndTheBrokerRecordsIt) {
  Outcome out;
  Login("A123456789", "pw1", &out);
  ExpectLoggedIn(out);
  HVP_LOGOUT_INFO logout{};
  logout.flag = 1;
  CopyText(logout.loginId, sizeof(logout.loginId), "A123456789");
  ITSRequest* request = nullptr;
  ASSERT_TRUE(HVPRequest_Logout(m_object, &request, &logout));
  EXPECT_EQ(request->CallNoWait(), HVP_CALL_OK);
  request->Release();  // the caller lets go at once; the post runs on
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  std::vector<CSimLoginDesk::Logout> logouts = m_sim.LoginDesk().Logouts();
  ASSERT_EQ(logouts.size(), 1u);
  EXPECT_EQ(logouts[0].loginId, "A123456789");
  EXPECT_EQ(logouts[0].flag, 1);
  EXPECT_TRUE(m_sim.LoginDesk().LoggedIn().empty());
}

TEST_F(TradeWireTest, TradingDatesOfAKindComeFromTheServer) {
  Outcome out;
  Run(HVPRequest_TDate, HVP_TDATE_REQUEST{3}, &out);
  EXPECT_EQ(out.wait, REQUEST_WAIT_COMPLETED);
  ASSERT_NE(out.result, nullptr);
  ITSResultTDate* dates = nullptr;
  ASSERT_TRUE(HVPResult_TDate(out.result, &dates));
  EXPECT_GT(dates->GetServerTime(), 0);
  ASSERT_EQ(dates->GetTDateCount(), 1);
  int kind = -1;
  HVP_TDATEINFO date{};
  ASSERT_TRUE(dates->GetTDate(0, &kind, &date));
  EXPECT_EQ(kind, 3);
  EXPECT_EQ(date.dateKind, 3);
  EXPECT_LT(date.lastDate, date.date);
  EXPECT_GT(date.nextDate, date.date);
  EXPECT_EQ(dates->GetAccTDateCount(), 1);
  EXPECT_FALSE(dates->GetTDate(1, &kind, &date));
  dates->Release();
  ITSResultLogin* notLogin = nullptr;
  EXPECT_FALSE(HVPResult_Login(out.result, &notLogin));
  EXPECT_EQ(m_sim.LastRequest("trade/TradeDate.aspx").Field("DateKind"), "3");
}

TEST_F(TradeWireTest, AnAnswerThatCannotBeUsedCompletesWithItsOwnCode) {
  struct Row {
    const char* name;
    CSimBroker::Failure failure;
    int code;
    int type;
  } rows[] = {
      {"server error", CSimBroker::Failure::Status500, HVP_RESULT_BAD_STATUS, HV_ERROR_SERVER},
      {"not XML", CSimBroker::Failure::NonXml, HVP_RESULT_BAD_ANSWER, HV_ERROR_SERVER},
      {"no login element", CSimBroker::Failure::ErrorElement, HVP_RESULT_BAD_ANSWER, HV_ERROR_SERVER},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    m_sim.SetFailure("trade/TradeLogin.aspx", row.failure);
    Outcome out;
    Login("A123456789", "pw1", &out);
    EXPECT_EQ(out.wait, REQUEST_WAIT_COMPLETED);
    ASSERT_NE(out.result, nullptr);
    EXPECT_EQ(out.result->GetResultCode(), row.code);
    EXPECT_FALSE(out.result->GetDescription().empty());
    EXPECT_EQ(out.Login(), nullptr);
    int type = 0;
    ASSERT_TRUE(HVGetLastError(&type, nullptr, nullptr));
    EXPECT_EQ(type, row.type);
  }
}

TEST_F(TradeWireTest, OnlyAVerifiedHttpsServerIsSpokenTo) {
  struct Row {
    const char* name;
    std::string server;
    std::string caFile;
  } rows[] = {
      {"certificate not trusted", StrFormat("127.0.0.1:%d", m_sim.Port()), ""},
      {"plain http named", StrFormat("http://127.0.0.1:%d", m_sim.Port()), VK_TEST_CERT},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    HVPFini();
    WriteServer(row.server, row.caFile);
    ASSERT_TRUE(HVPInit(nullptr, "trade proxy", 1));
    m_object->Release();
    m_object = Object(kTsid);
    Outcome out;
    Login("A123456789", "pw1", &out);
    EXPECT_EQ(out.wait, REQUEST_WAIT_COMPLETED);
    ASSERT_NE(out.result, nullptr);
    EXPECT_EQ(out.result->GetResultCode(), HVP_RESULT_UNREACHABLE);
  }
  EXPECT_EQ(m_sim.RequestCount("trade/TradeLogin.aspx"), 0);
}

TEST_F(TradeWireTest, TheLogoIsThePictureOfThePluginTheEntryNames) {
  EXPECT_EQ(HVLoadBitmap(kTsid), nullptr);  // the entry names no plug-in
  HVPFini();
  std::filesystem::copy_file(VK_TEST_TS_PLUGIN, dir.Path() + "/libtsVELT.so");
  WriteServers(R"(<TradeServers><Server TSID="SIMB" Name="n" Server="127.0.0.1:1" Path="t">
                  <Value Name="Plugin">tsVELT</Value></Server>
                  <Server TSID="GONE" Name="n" Server="127.0.0.1:1" Path="t">
                  <Value Name="Plugin">tsGONE</Value></Server></TradeServers>)");
  ASSERT_TRUE(HVPInit(nullptr, "trade proxy", 1));
  std::unique_ptr<TSBitmap> logo(HVLoadBitmap(kTsid));
  ASSERT_NE(logo, nullptr);
  EXPECT_GT(logo->width, 0);
  EXPECT_EQ(logo->pixels.size(), static_cast<std::size_t>(logo->width) * static_cast<std::size_t>(logo->height));
  EXPECT_EQ(HVLoadBitmap("GONE"), nullptr);
  int type = 0;
  ASSERT_TRUE(HVGetLastError(&type, nullptr, nullptr));
  EXPECT_EQ(type, HV_ERROR_MODULE);
  EXPECT_EQ(HVLoadBitmap("NONE"), nullptr);
}

TEST_F(TradeWireTest, ServiceTypesAndTradingDatesTheProgramHandsBack) {
  int mask = -1;
  ASSERT_TRUE(HVGetTSServiceType(kTsid, &mask));
  EXPECT_EQ(mask, 0x13);  // from the server list
  ASSERT_TRUE(HVSetTSServiceType(kTsid, HV_SERVICE_SECURITIES | HV_SERVICE_FUTURES));
  ASSERT_TRUE(HVGetTSServiceType(kTsid, &mask));
  EXPECT_EQ(mask, 0x3);
  EXPECT_FALSE(HVGetTSServiceType("NONE", &mask));
  EXPECT_EQ(mask, 0);
  EXPECT_FALSE(HVSetTSServiceType("NONE", 1));

  HVP_TDATE date{};
  date.date = 1766000000;
  date.value = 4;
  date.subType = 2;
  ASSERT_TRUE(HVSetTDate(kTsid, 0, &date));
  ASSERT_TRUE(HVSetID2SubTT(kTsid, "2330", 0, 2));
  ASSERT_TRUE(HVSetSubTT2Session(kTsid, 2, 5));
  HVP_TDATE back{};
  ASSERT_TRUE(HVGetTDate(kTsid, 0, 2, &back));
  EXPECT_EQ(back.date, date.date);
  EXPECT_EQ(back.value, 4);
  EXPECT_FALSE(HVGetTDate(kTsid, 0, 0, &back));
  int subType = 0, session = 0;
  EXPECT_TRUE(HVGetID2SubTT(kTsid, "2330", 0, &subType));
  EXPECT_EQ(subType, 2);
  EXPECT_TRUE(HVGetSubTT2Session(kTsid, 2, &session));
  EXPECT_EQ(session, 5);
  // Clearing the maps keeps the dates.
  ASSERT_TRUE(HVTDateClearSubTTMap(kTsid));
  EXPECT_FALSE(HVGetID2SubTT(kTsid, "2330", 0, &subType));
  EXPECT_FALSE(HVGetSubTT2Session(kTsid, 2, &session));
  EXPECT_TRUE(HVGetTDate(kTsid, 0, 2, &back));
}

}  // namespace
