// The trade-server bridge's trade login over the real trade-service proxy: the login record it sends, the
// answers the trade server gives (as the proxy's own result records, handed back through the proxy's transport
// seam), the connection states, connect and disconnect, and what reaches the login service.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <thread>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/base/RequestTracker.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/login/KvsTrade.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHV2.h"
#include "services/MgrHq.h"
#include "services/MgrMsg.h"
#include "services/PendingLogouts.h"
#include "services/ProxyRef.h"
#include "services/PwdDlgUID.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeSvcAccountVector.h"
#include "services/tests/TestServiceHost.h"
#include "services/tests/TradeLoginTestSupport.h"
#include "testsupport/TempFolder.h"

namespace {

// The trade server's side of the proxy's transport: every request is kept, and a login is answered at once with
// the record `answer` makes (none: the request stays unanswered until the test completes or drops it).
class AnsweringTransport : public ITSTransport {
 public:
  struct Sent {
    TSRequestKind kind;
    std::vector<BYTE> record;
  };
  std::function<CTSResult*()> answer;
  // Requests other than logins and trading dates held unanswered (else answered "logged out" at once).
  bool holdOtherRequests = false;
  // Trading-date requests are answered with these dates (none: held unanswered).
  std::function<CTSResult*()> tdateAnswer;
  std::vector<Sent> sent;
  std::vector<CTSRequest*> pending;
  std::atomic<int> cancels{0};

  ~AnsweringTransport() { DropPending(); }

  int Send(CTSRequest* request) override {
    std::lock_guard<std::mutex> lock(mutex);
    sent.push_back({request->GetKind(), request->GetRecord()});
    if (request->GetKind() == TSRequestKind::TDate) {
      CTSResult* result = tdateAnswer ? tdateAnswer() : nullptr;
      if (result == nullptr) {
        request->AddRef();
        pending.push_back(request);
        return 0;
      }
      request->Complete(result, std::string());
      result->Release();
      return 0;
    }
    if (request->GetKind() != TSRequestKind::Login) {
      if (holdOtherRequests) {
        request->AddRef();
        pending.push_back(request);
        return 0;
      }
      request->Complete(nullptr, "logged out");
      return 0;
    }
    CTSResult* result = answer ? answer() : nullptr;
    if (result == nullptr) {
      request->AddRef();
      pending.push_back(request);
      return 0;
    }
    request->Complete(result, std::string());
    result->Release();
    return 0;
  }
  void Cancel(CTSRequest*) override { ++cancels; }
  // Set while a worker runs: the worker reads the answer under the lock.
  void SetTDateAnswer(std::function<CTSResult*()> make) {
    std::lock_guard<std::mutex> lock(mutex);
    tdateAnswer = std::move(make);
  }
  int Count(TSRequestKind kind) {
    std::lock_guard<std::mutex> lock(mutex);
    int n = 0;
    for (const Sent& s : sent) n += s.kind == kind ? 1 : 0;
    return n;
  }

  std::mutex mutex;  // the workers send from their own threads

  void DropPending() {
    for (CTSRequest* request : pending) request->Release();
    pending.clear();
  }
  const HVP_LOGIN_INFO* LastLogin() const {
    for (auto it = sent.rbegin(); it != sent.rend(); ++it) {
      if (it->kind == TSRequestKind::Login) return reinterpret_cast<const HVP_LOGIN_INFO*>(it->record.data());
    }
    return nullptr;
  }
};

// The frame manager's side: what the bridge told it.
struct LoginHost : TestServiceHost {
  bool tradeEdition = false;
  BOOL appInitDone = FALSE;
  std::vector<std::pair<int, std::string>> states;
  std::vector<std::string> versions;
  int alertDlgs = 0;
  int idUpdateDlgs = 0;
  std::vector<std::string> msgBoardUrls;
  // What the login service knew of the trade service when the trade identity asked to log in.
  std::vector<std::pair<std::string, KVSTradeServiceState>> serviceLogins;
  bool IsTradeEdition() const override { return tradeEdition; }
  BOOL IsAppInitDone() const override { return appInitDone; }
  void OnTradeConnStateChanged(int state, const std::string& tsid) override { states.emplace_back(state, tsid); }
  void CheckAppVersion(const std::string& version) override { versions.push_back(version); }
  void RunLoginAlertDlg() override { ++alertDlgs; }
  void RunLoginIDUpdateDlg(const std::string&) override { ++idUpdateDlgs; }
  void SetMsgBoardUrl(const std::string& url) override { msgBoardUrls.push_back(url); }
  int serviceLoginAnswer = 1;
  int LoginServiceWithTrade(const std::string& uid, const std::string& tsid) override {
    serviceLogins.emplace_back(uid, KVSGetTradeServiceState(tsid.c_str()));
    return serviceLoginAnswer;
  }
};

AccInfo Account(int kind, const char* tradeId, const char* uid, int notice = 0) {
  AccInfo account;
  std::memset(&account, 0, sizeof account);
  account.kind = kind;
  std::strcpy(account.tradeId, tradeId);
  std::strcpy(account.uid, uid);
  std::strcpy(account.dispUid, uid);
  account.noticeFlag = notice;
  if (notice != 0) std::strcpy(account.notice, "Your account needs a visit to the branch.");
  return account;
}

HVP_TDATEINFO TDate(int dateKind, int date) {
  HVP_TDATEINFO record;
  std::memset(&record, 0, sizeof record);
  record.date = date;
  record.nextDate = date + 1;
  record.lastDate = date - 1;
  record.dateKind = dateKind;
  record.nextChange = 2000000000;
  std::strcpy(record.ids, "TXF,,MXF");
  return record;
}

TSLoginResultData LoginData(const std::string& uid, std::vector<AccInfo> accounts) {
  TSLoginResultData data;
  data.tradeUid = uid;
  data.accounts = std::move(accounts);
  data.authKey = "AUTH-1";
  data.tradeExtra = "MultiUID=3";
  data.tdates.push_back({0, TDate(0, 20260105)});
  return data;
}

CTSResult* Answer(int code, TSLoginResultData data, const char* errorCode = "", const char* description = "") {
  return CTSResult::Create(code, errorCode, description, std::move(data));
}

class MgrHV2LoginTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTradeLoginTest(dir_.Path());
    if (HasFatalFailure()) return;
    KVSTestReset();
    HVPSetTransport(&transport_);
    CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
    trade = CTradeLoginSettings();
    trade.method = kTradeMethodPID;
    trade.pid = "A123456789";
    trade.pidPwd = "pid-secret";
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
    dir_.Write(HVP_SERVER_FILE, "<TradeServers><Server TSID=\"VESKA\" Name=\"Veska Securities\" "
                                "Server=\"127.0.0.1:1\" Path=\"trade\"/></TradeServers>");
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    bridge_.SetHost(&host_);
    bridge_.SetMsgMgr(&msg_);
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    ASSERT_TRUE(bridge_.GetServer(0)->InitTSObject(&bridge_));
    SetModalResponder([this](const ModalRequest& request) {
      boxes_.push_back(request.text);
      return boxAnswer_;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    bridge_.TermPre();
    parent_.DestroyWindow();
    HVPSetTransport(nullptr);
    transport_.DropPending();
    EndTradeLoginTest();
  }

  ITSObject* Object() { return bridge_.GetServerTSObject(0); }
  CTradeSvcAccount* Service() { return g_pTradeSvcAccounts->Find("VESKA"); }
  int ObjectAccounts() { return Object()->GetAccountCount(); }

  TempFolder dir_;
  AnsweringTransport transport_;
  LoginHost host_;
  CWnd parent_;
  CMgrMsg msg_;
  CMgrHV2 bridge_;
  std::vector<std::string> boxes_;
  int boxAnswer_ = IDOK;
};

// ---- The login record -----------------------------------------------------------------------------------------

TEST_F(MgrHV2LoginTest, TheLoginRecordCarriesTheIdAndPasswordOfTheLoginMethod) {
  struct Case {
    const char* name;
    DWORD method;
    const char* serial;
    int kind;  // the caller's
    int sentKind;
    const char* loginId;
    const char* password;
  };
  const Case cases[] = {
      {"personal id", kTradeMethodPID, "", -1, 0, "A123456789", "pid-secret"},
      {"account with a serial", kTradeMethodAccount, "-7", -1, 1, "98001234567-7", "acc-secret"},
      {"account", kTradeMethodAccount, "", -1, 1, "98001234567", "acc-secret"},
      {"futures id, branch in front", kTradeMethodFutures, "", -1, 2, "9800F778", ""},
      {"general id", kTradeMethodGeneral, "", -1, 9, "G-1", ""},
      {"explicit futures and options kind", kTradeMethodPID, "", 4, 4, "A123456789", "fo-secret"},
      {"unknown method", 3, "", -1, 0, "", ""},
  };
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  for (const Case& c : cases) {
    CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
    trade.method = c.method;
    trade.bid = "9800";
    trade.ivacno = "1234567";
    trade.pwd = "acc-secret";
    trade.foid = "F778";
    trade.genId = "G-1";
    trade.futOptPass = "fo-secret";
    trade.loginSerial = c.serial;
    ASSERT_NE(bridge_.HandleConn(0, &parent_, 1, c.kind, -1), 0) << c.name << ": " << bridge_.GetLastError();
    const HVP_LOGIN_INFO* sent = transport_.LastLogin();
    ASSERT_NE(sent, nullptr) << c.name;
    EXPECT_EQ(sent->kind, c.sentKind) << c.name;
    EXPECT_STREQ(sent->loginId, c.loginId) << c.name;
    EXPECT_STREQ(sent->password, c.password) << c.name;
    EXPECT_STREQ(sent->branchId, "9800") << c.name;
    EXPECT_EQ(sent->flag, 1) << c.name;  // not a trade edition
  }
}

TEST_F(MgrHV2LoginTest, AKindTheProxyDoesNotKnowSendsNothingAndLeavesTheLastErrorAlone) {
  bridge_.SetLastError("earlier text");
  for (int kind : {5, -2, 8, 10}) {
    EXPECT_EQ(bridge_.HandleConn(0, &parent_, 1, kind, -1), 0) << kind;
    EXPECT_EQ(bridge_.GetLastError(), "earlier text") << kind;
  }
  EXPECT_TRUE(transport_.sent.empty());
}

// ---- The login result -----------------------------------------------------------------------------------------

TEST_F(MgrHV2LoginTest, ASuccessfulLoginKeepsTheAccountsDatesAndIdentityWithThePasswordInTheRecords) {
  TSLoginResultData data = LoginData("  U1 ", {Account(1, "T1", "U1"), Account(2, "F1", "U1"),
                                               Account(1, "N1", "U1", 1)});
  HVP_CAINFO ca;
  std::memset(&ca, 0, sizeof ca);
  ca.type = 1;
  std::strcpy(ca.signer, "CN=U1");
  data.caInfos.push_back(ca);
  transport_.answer = [data] { return Answer(0, data); };
  ASSERT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 1) << bridge_.GetLastError();

  EXPECT_EQ(bridge_.TradeUID(0), "U1");  // blanks trimmed
  // The notice account was shown and not added.
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Your account needs a visit to the branch.");
  ASSERT_EQ(ObjectAccounts(), 2);
  AccInfo kept;
  ASSERT_TRUE(Object()->GetAccount(0, &kept));
  EXPECT_STREQ(kept.password, "pid-secret");
  ASSERT_NE(Service(), nullptr);
  EXPECT_EQ(Service()->UpdateMainUID(), "U1");
  EXPECT_EQ(Service()->GetUID(), "U1");
  EXPECT_EQ(Service()->GetMultiUID(), 3);
  CUserAcc* user = Service()->FindUserAcc("U1");
  ASSERT_NE(user, nullptr);
  EXPECT_EQ(user->GetAccountCount(), 2);
  EXPECT_EQ(user->GetLoggedIn(), 1);
  EXPECT_EQ(user->GetLoginRecordCount(), 1);
  EXPECT_EQ(Service()->GetHttpHeaders("T1", ""),
            "X-YV-UIDMAIN: U1\r\nX-YV-UID: U1\r\nX-YV-AID: T1\r\nX-YV-AUTHKEY: AUTH-1\r\nX-YV-BID: TIRO\r\n");
  // The trading date reached the login service with its ids, the empty one left out.
  KVSTradeServiceState state = KVSGetTradeServiceState("VESKA");
  ASSERT_EQ(state.tdates.count(0), 1u);
  EXPECT_EQ(state.idSubTypes.size(), 2u);
  HVP_TDATE proxyDate;
  ASSERT_TRUE(HVGetTDate("VESKA", 0, 0, &proxyDate));  // the proxy keeps the same date
  EXPECT_EQ(proxyDate.date, state.tdates.at(0).date);
  EXPECT_EQ(KVSGetTradeExtra(), "MultiUID=3");
}

TEST_F(MgrHV2LoginTest, RefusedAndIncompleteAnswersFailWithTheirTexts) {
  struct Case {
    const char* name;
    std::function<CTSResult*()> answer;
    int fresh;
    const char* expectedError;  // null: the general text
    bool shown39003;
  };
  const Case cases[] = {
      {"refused password", [] { return Answer(5, LoginData("U1", {}), "E05", "wrong password"); }, 1,
       "wrong password(E05)", false},
      {"refused without texts", [] { return Answer(5, LoginData("U1", {})); }, 1, "", false},
      {"no trade UID", [] { return Answer(0, LoginData("  ", {Account(1, "T1", "U1")})); }, 1, nullptr, false},
      {"no account", [] { return Answer(0, LoginData("U1", {})); }, 1, nullptr, false},
      {"re-login names another UID", [] { return Answer(0, LoginData("U2", {Account(1, "T1", "U2")})); }, 0,
       nullptr, true},
  };
  for (const Case& c : cases) {
    bridge_.TradeUID(0, "U1");
    boxes_.clear();
    transport_.answer = c.answer;
    EXPECT_EQ(bridge_.HandleConn(0, &parent_, c.fresh, -1, -1), 0) << c.name;
    if (c.expectedError != nullptr) {
      EXPECT_EQ(bridge_.GetLastError(), c.expectedError) << c.name;
    } else {
      EXPECT_NE(bridge_.GetLastError().find("MgrHV"), std::string::npos) << c.name;
    }
    EXPECT_EQ(!boxes_.empty() && boxes_[0] == LoadString(IDS_HV_RELOGIN_OTHER_UID), c.shown39003) << c.name;
    EXPECT_EQ(bridge_.TradeUID(0), "U1") << c.name;  // the server's UID stays
    EXPECT_EQ(ObjectAccounts(), 0) << c.name;
  }
}

TEST_F(MgrHV2LoginTest, ATestAccountLogsInWithoutAccountsAndSkipsThePostConnectSteps) {
  TSLoginResultData data = LoginData("TEST1", {});
  data.testAccount = true;
  transport_.answer = [data] { return Answer(0, data); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1) << bridge_.GetLastError();
  EXPECT_TRUE(GetUserSettings().TradeLogin().testAccount);
  EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_CONNECTED);
  EXPECT_EQ(host_.idUpdateDlgs, 0);
  EXPECT_EQ(host_.alertDlgs, 0);

  // A normal account after it clears the flag and runs them.
  bridge_.DisconnectServer(0);
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  EXPECT_FALSE(GetUserSettings().TradeLogin().testAccount);
  EXPECT_EQ(host_.idUpdateDlgs, 1);
  EXPECT_EQ(host_.alertDlgs, 1);  // no trade settings of the user: the notices are shown
}

TEST_F(MgrHV2LoginTest, TheForcedUpdateCodeHandsItsVersionOnAndFails) {
  TSLoginResultData data = LoginData("U1", {Account(1, "T1", "U1")});
  data.version = "9.1.0";
  transport_.answer = [data] { return Answer(kLoginCodeForceUpdate, data, "17", "new version"); };
  EXPECT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 0);
  EXPECT_EQ(bridge_.GetLastLoginCode(), kLoginCodeForceUpdate);
  EXPECT_EQ(bridge_.GetLastLoginErrNo(), 17);
  EXPECT_EQ(host_.versions, std::vector<std::string>{"9.1.0"});
  EXPECT_EQ(bridge_.GetLastError(), "new version(17)");
}

TEST_F(MgrHV2LoginTest, ADataSetChangeInARunningTradeEditionRefusesThisAndEveryLaterLogin) {
  host_.tradeEdition = true;
  host_.appInitDone = TRUE;
  TSLoginResultData data = LoginData("U1", {Account(1, "T1", "U1")});
  data.hasQuoteAccount = true;
  std::strcpy(data.quoteAccount.exchRights, "TW,HK");
  data.userExtra = "DataSet=Demo";  // the default name (string 10018): no change
  transport_.answer = [&data] { return Answer(0, data); };
  ASSERT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 1) << bridge_.GetLastError();
  EXPECT_EQ(transport_.LastLogin()->flag, 0);  // a trade edition's login
  EXPECT_FALSE(CMgrHV2::IsRestartNeeded());

  data.userExtra = "DataSet=Other";
  EXPECT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 0);
  EXPECT_TRUE(CMgrHV2::IsRestartNeeded());
  EXPECT_EQ(bridge_.GetLastLoginErrNo(), kLoginErrShown);
  data.userExtra = "DataSet=Other";  // the same set again: still refused
  boxes_.clear();
  EXPECT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 0);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], LoadString(IDS_HV_RESTART_NEEDED));

  // An account without any exchange right is refused before.
  CMgrHV2::ResetRestartNeededForTest();
  data.quoteAccount.exchRights[0] = '\0';
  EXPECT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 0);
}

// A trade-edition login hands its quote account to the data side: the servers into the market-data manager's
// server record, the entitlement to the settings and the data service, the user key to the message library, and
// the user extra values RTVer and MsgWebUrl with the pull frequencies.
TEST_F(MgrHV2LoginTest, ATradeEditionLoginHandsTheQuoteAccountToTheDataService) {
  host_.tradeEdition = true;
  CMgrHq hq;
  bridge_.SetDataService(&hq);
  HQTestReset();
  GetUserSettings().Key("USER-KEY-7");
  TSLoginResultData data = LoginData("U1", {Account(1, "T1", "U1")});
  data.hasQuoteAccount = true;
  std::strcpy(data.quoteAccount.exchRights, "1,2");
  std::strcpy(data.quoteAccount.server1, "html.q:80");
  std::strcpy(data.quoteAccount.server2, "db.q:81");
  std::strcpy(data.quoteAccount.server3, "rt.q");
  std::strcpy(data.quoteAccount.server4, std::string(300, 'p').c_str());  // longer than the record's field
  data.quoteAccount.port = 9100;
  std::strcpy(data.quoteAccount.pullFreq, "5,30");
  std::strcpy(data.quoteAccount.settings, "Layout=2");
  data.userExtra = "DataSet=Demo;RTVer=3;MsgWebUrl=https://msg.example/board";
  transport_.answer = [&data] { return Answer(0, data); };
  ASSERT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 1) << bridge_.GetLastError();

  const KVS_HQSINFO& block = *hq.GetHqsBlock();
  EXPECT_STREQ(block.htmlServer, "html.q:80");
  EXPECT_STREQ(block.dbServer, "db.q:81");
  EXPECT_STREQ(block.rtServer, "rt.q");
  EXPECT_EQ(std::string(block.rtServerPull), std::string(sizeof block.rtServerPull - 1, 'p'));
  EXPECT_EQ(block.rtPort, 9100);
  EXPECT_EQ(GetUserSettings().ExchID(), "1,2");
  EXPECT_EQ(GetUserSettings().GetQuoteAccount().settings, "Layout=2");
  EXPECT_EQ(HQTestAuthKey(), "USER-KEY-7");
  EXPECT_EQ(HQTestMsgAuthKey(), "USER-KEY-7");
  EXPECT_EQ(hq.GetRTVersion(), 3);
  EXPECT_EQ(host_.msgBoardUrls, std::vector<std::string>{"https://msg.example/board"});
  std::vector<HQPullFreq> freqs = HQTestPullFreqs();
  ASSERT_EQ(freqs.size(), 2u);
  EXPECT_EQ(freqs[0].exchange, 1);
  EXPECT_EQ(freqs[0].frequency, 5);
  EXPECT_EQ(freqs[1].exchange, 2);
  EXPECT_EQ(freqs[1].frequency, 30);

  // Without an RT version or an address the earlier values stay and the board is not told.
  data.userExtra = "DataSet=Demo";
  ASSERT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 1) << bridge_.GetLastError();
  EXPECT_EQ(hq.GetRTVersion(), 3);
  EXPECT_EQ(host_.msgBoardUrls.size(), 1u);
  bridge_.SetDataService(nullptr);
}

// ---- Waiting for the answer -----------------------------------------------------------------------------------

// The tracker counts its wait in its own time unit (seconds in the program): a password change the broker never
// answers ends at the same limit as a login, not after a thousand times as long.
TEST_F(MgrHV2LoginTest, APasswordChangeTheBrokerNeverAnswersEndsAtTheWaitLimit) {
  CRequestTracker::SetTimeUnitMs(2);  // the whole wait: 240 ms
  transport_.holdOtherRequests = true;
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(bridge_.ChangePwd(0, "New12345", "", 0, "U1"));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  EXPECT_EQ(bridge_.GetLastError(), LoadString(IDS_HV_LOGIN_NO_ANSWER));
  EXPECT_EQ(transport_.cancels, 1);
  CRequestTracker::SetTimeUnitMs(0);
}

TEST_F(MgrHV2LoginTest, AStopOrNoAnswerCancelsTheRequestAndALateAnswerChangesNothing) {
  CRequestTracker::SetTimeUnitMs(2);  // the whole wait: 240 ms
  transport_.answer = nullptr;  // the server does not answer
  EXPECT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 0);
  EXPECT_EQ(bridge_.GetLastError(), LoadString(IDS_HV_LOGIN_NO_ANSWER));
  EXPECT_EQ(transport_.cancels, 1);
  ASSERT_EQ(transport_.pending.size(), 1u);
  // The late answer finds its request cancelled.
  CTSResult* late = Answer(0, LoginData("U1", {Account(1, "T1", "U1")}));
  transport_.pending[0]->Complete(late, std::string());
  late->Release();
  PumpMessagesUntil([] { return false; }, 50);
  EXPECT_EQ(ObjectAccounts(), 0);
  EXPECT_EQ(bridge_.TradeUID(0), "");

  // The user's stop while the wait runs.
  CRequestTracker::SetTimeUnitMs(0);
  std::atomic<bool> posted{false};
  // The stop comes while the wait runs, as the dialog's stop button gives it.
  std::thread clicker([&] {
    while (!bridge_.IsWaitingForRequest()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    posted = bridge_.AbortRequest(kWaitStopped) != FALSE;
  });
  EXPECT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 0);
  clicker.join();
  EXPECT_TRUE(posted);
  EXPECT_EQ(bridge_.GetLastError(), LoadString(IDS_HV_LOGIN_STOPPED));
  EXPECT_EQ(transport_.cancels, 2);

  // A retry that is answered succeeds.
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  EXPECT_EQ(bridge_.HandleConn(0, &parent_, 1, -1, -1), 1);
  EXPECT_EQ(ObjectAccounts(), 1);
}

// ---- Connection states, connect and disconnect ----------------------------------------------------------------

TEST_F(MgrHV2LoginTest, TheStateLivesInTheServersObjectAndIsToldOnlyWhenItChanges) {
  EXPECT_EQ(bridge_.TradeConnState(0), 0);
  bridge_.SetTradeConnState(0, HVP_STATE_LOGGING_IN, FALSE);
  bridge_.SetTradeConnState(0, HVP_STATE_LOGGING_IN, FALSE);  // the same: nothing
  bridge_.SetTradeConnState(0, HVP_STATE_LOGGING_IN, TRUE);   // forced: told again
  int state = -1;
  ASSERT_TRUE(Object()->GetState(&state));
  EXPECT_EQ(state, HVP_STATE_LOGGING_IN);
  EXPECT_EQ(host_.states, (std::vector<std::pair<int, std::string>>{{1, "VESKA"}, {1, "VESKA"}}));
  EXPECT_EQ(bridge_.GetConnState(), 1);
  bridge_.SetConnState(1);  // the slot: no change, nothing told
  EXPECT_EQ(host_.states.size(), 2u);
  for (int bad : {-1, 1, 7}) EXPECT_EQ(bridge_.TradeConnState(bad), 0);
  // In a trade edition the login service shows the trade state as its own.
  host_.tradeEdition = true;
  bridge_.SetTradeConnState(0, HVP_STATE_CONNECTED, FALSE);
  int kvsState = -1;
  ASSERT_TRUE(KVSGetConnState(&kvsState));
  EXPECT_EQ(kvsState, HVP_STATE_CONNECTED);
}

TEST_F(MgrHV2LoginTest, ConnectAndDisconnectReachState2AndBackWithAccountsRegisteredAndCleared) {
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1"), Account(2, "F1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1) << bridge_.GetLastError();
  EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_CONNECTED);
  EXPECT_EQ(ObjectAccounts(), 2);
  EXPECT_EQ(Service()->FindUserAcc("U1")->GetAccountCount(), 2);
  KVSTradeServiceState state = KVSGetTradeServiceState("VESKA");
  EXPECT_EQ(state.status, 1);
  EXPECT_EQ(state.accounts.size(), 2u);
  EXPECT_TRUE(msg_.IsTradeChannelWanted(0));

  // The user answers No: nothing changes.
  boxAnswer_ = IDNO;
  EXPECT_EQ(bridge_.Connect(0, FALSE, FALSE), 0);
  EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_CONNECTED);
  EXPECT_EQ(transport_.Count(TSRequestKind::Logout), 0);

  boxAnswer_ = IDYES;
  boxes_.clear();
  EXPECT_EQ(bridge_.Connect(0, FALSE, FALSE), 1);
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0], "Veska Securities\n" + LoadString(IDS_HV_DISCONNECT_ASK));
  EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
  ASSERT_EQ(transport_.Count(TSRequestKind::Logout), 1);
  const auto* logout = reinterpret_cast<const HVP_LOGOUT_INFO*>(transport_.sent.back().record.data());
  EXPECT_EQ(logout->flag, 1);
  EXPECT_STREQ(logout->loginId, "A123456789");
  EXPECT_EQ(ObjectAccounts(), 0);
  EXPECT_EQ(Service()->GetUserCount(), 0);
  state = KVSGetTradeServiceState("VESKA");
  EXPECT_EQ(state.status, 0);
  EXPECT_TRUE(state.accounts.empty());
  EXPECT_FALSE(msg_.IsTradeChannelWanted(0));
}

// In a trade edition the silent connect logs the trade identity in at the login service, which lets it in only
// on a trade login it knows of: the accounts and the status are there before the identity asks.
TEST_F(MgrHV2LoginTest, ATradeEditionsSilentConnectTellsTheLoginServiceBeforeItsIdentityAsks) {
  host_.tradeEdition = true;
  TSLoginResultData data = LoginData("U1", {Account(1, "T1", "U1"), Account(2, "F1", "U1")});
  data.hasQuoteAccount = true;
  std::strcpy(data.quoteAccount.exchRights, "1");
  data.userExtra = "DataSet=Demo";
  transport_.answer = [&data] { return Answer(0, data); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1) << bridge_.GetLastError();
  ASSERT_EQ(host_.serviceLogins.size(), 1u);
  EXPECT_EQ(host_.serviceLogins[0].first, "U1");
  const KVSTradeServiceState& seen = host_.serviceLogins[0].second;
  EXPECT_EQ(seen.status, KVS_TS_STATUS_LOGGED_IN);
  ASSERT_EQ(seen.accounts.size(), 2u);
  EXPECT_STREQ(seen.accounts[0].uid, "U1");
  // Published once more by the processing start: still the same two accounts.
  EXPECT_EQ(KVSGetTradeServiceState("VESKA").accounts.size(), 2u);

  // A login service that cannot start the login: the connect fails and the service forgets the trade login.
  ASSERT_EQ(bridge_.Connect(0, FALSE, TRUE), 1);
  host_.serviceLoginAnswer = 0;
  EXPECT_EQ(bridge_.Connect(0, TRUE, TRUE), 0);
  ASSERT_EQ(host_.serviceLogins.size(), 2u);
  EXPECT_EQ(host_.serviceLogins[1].second.status, KVS_TS_STATUS_LOGGED_IN);
  EXPECT_EQ(KVSGetTradeServiceState("VESKA").status, 0);
  EXPECT_TRUE(KVSGetTradeServiceState("VESKA").accounts.empty());
}

TEST_F(MgrHV2LoginTest, AFailedLogoutStillEndsTheConnectionLocally) {
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  HVTestSetFail(HvOp::Request, true);
  EXPECT_EQ(bridge_.Connect(0, FALSE, TRUE), 1);
  EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
  EXPECT_EQ(ObjectAccounts(), 0);
  EXPECT_EQ(transport_.Count(TSRequestKind::Logout), 0);
}

TEST_F(MgrHV2LoginTest, AReLoginForcesState2AndKeepsTheUID) {
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  host_.states.clear();
  EXPECT_EQ(bridge_.ReLoginServer("VESKA", 0, &parent_, 0), 1);
  EXPECT_EQ(host_.states, (std::vector<std::pair<int, std::string>>{{2, "VESKA"}}));
  EXPECT_EQ(msg_.GetSubscribedUID("VESKA"), "U1");
  EXPECT_EQ(bridge_.ReLoginServer("NONE", 0, &parent_, 0), 0);
}

// The broker takes requests in parallel: a login sent while the logout before it is on its way could reach it
// first and be ended by that logout. The login waits for the logout's answer.
TEST_F(MgrHV2LoginTest, ALoginWaitsForTheAnswerOfTheLogoutSentBeforeIt) {
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  transport_.holdOtherRequests = true;  // the logout stays at the broker for now
  ASSERT_EQ(bridge_.Connect(0, FALSE, TRUE), 1);
  ASSERT_EQ(transport_.Count(TSRequestKind::Logout), 1);
  std::atomic<bool> logoutAnswered{false};
  std::atomic<bool> loginAfterLogout{false};
  transport_.answer = [&] {
    loginAfterLogout = logoutAnswered.load();
    return Answer(0, LoginData("U1", {Account(1, "T1", "U1")}));
  };
  std::thread broker([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    std::lock_guard<std::mutex> lock(transport_.mutex);
    logoutAnswered = true;
    for (CTSRequest* request : transport_.pending) request->Complete(nullptr, "logged out");
    transport_.DropPending();
  });
  EXPECT_EQ(bridge_.Connect(0, TRUE, TRUE), 1) << bridge_.GetLastError();
  broker.join();
  EXPECT_TRUE(loginAfterLogout) << "the login reached the broker before the logout's answer";
  EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_CONNECTED);
}

TEST_F(MgrHV2LoginTest, ALogoutWithoutAnAnswerHoldsTheLoginOnlyForItsBoundAndIsCancelled) {
  HVP_LOGOUT_INFO record;
  std::memset(&record, 0, sizeof record);
  CPendingLogouts logouts;
  {
    // Answered at once: nothing to wait for.
    CProxyRef<ITSRequest> answered;
    ASSERT_TRUE(HVPRequest_Logout(Object(), answered.Out(), &record));
    ASSERT_EQ(logouts.Start(Object(), answered.Get()), HVP_CALL_OK);
    EXPECT_TRUE(logouts.Settle(Object(), 0));
  }
  transport_.holdOtherRequests = true;
  CProxyRef<ITSRequest> held;
  ASSERT_TRUE(HVPRequest_Logout(Object(), held.Out(), &record));
  ASSERT_EQ(logouts.Start(Object(), held.Get()), HVP_CALL_OK);
  EXPECT_EQ(logouts.Count(Object()), 1);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(logouts.Settle(Object(), 100));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
  EXPECT_EQ(transport_.cancels, 1);
  EXPECT_EQ(logouts.Count(Object()), 0);
  // The broker's late answer finds the request cancelled.
  {
    std::lock_guard<std::mutex> lock(transport_.mutex);
    ASSERT_EQ(transport_.pending.size(), 1u);
    transport_.pending[0]->Complete(nullptr, "logged out");
    transport_.DropPending();
  }
  ITSResult* result = nullptr;
  EXPECT_FALSE(held->GetResult(&result));
  EXPECT_TRUE(logouts.Settle(Object(), 0)) << "nothing is left to wait for";
}

// ---- Secondary identities -------------------------------------------------------------------------------------

TEST_F(MgrHV2LoginTest, AnIdentityOfAnUnknownServiceSendsNothing) {
  int change = 0;
  EXPECT_EQ(bridge_.ConnectUID("NONE", "U2", "pw", &parent_, TRUE, &change), 0);
  EXPECT_EQ(bridge_.ConnectUID("NONE", "U2", "pw", &parent_, FALSE, &change), 0);
  EXPECT_TRUE(transport_.sent.empty());
}

TEST_F(MgrHV2LoginTest, TheMultiAccountLoginOfAnIdentityTakesOnlyItsCertificateRecords) {
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  Service()->AddUserAcc("U2", "U2");
  TSLoginResultData data = LoginData("U2", {Account(1, "T2", "U2")});
  data.accounts[0].changePwd = 1;
  HVP_CAINFO ca;
  std::memset(&ca, 0, sizeof ca);
  ca.type = 1;
  data.caInfos.push_back(ca);
  transport_.answer = [data] { return Answer(0, data); };
  int change = 0;
  ASSERT_EQ(bridge_.ConnectUID("VESKA", "U2", "u2-pw", &parent_, TRUE, &change), 1) << bridge_.GetLastError();
  EXPECT_EQ(change, 1);
  const HVP_LOGIN_INFO* sent = transport_.LastLogin();
  EXPECT_EQ(sent->flag, 1);
  EXPECT_EQ(sent->kind, 0);
  EXPECT_STREQ(sent->loginId, "U2");
  EXPECT_STREQ(sent->password, "u2-pw");
  CUserAcc* user = Service()->FindUserAcc("U2");
  EXPECT_EQ(user->GetLoginRecordCount(), 1);
  EXPECT_EQ(user->GetAccountCount(), 0);
  EXPECT_EQ(ObjectAccounts(), 1);  // the main identity's only

  // The identity list's login takes the accounts in; the logout drops them and keeps the identity.
  ASSERT_EQ(bridge_.LoginUIDWithPrompt("VESKA", "U2", "u2-pw", TRUE, &parent_), 1);
  EXPECT_EQ(user->GetAccountCount(), 1);
  // Its accounts trade with its own password, not the main login's.
  EXPECT_STREQ(user->GetAccount(0)->password, "u2-pw");
  EXPECT_EQ(user->GetLoggedIn(), 1);
  EXPECT_TRUE(bridge_.LoginUIDWithPrompt("VESKA", "U2", "", FALSE, &parent_));
  EXPECT_EQ(user->GetAccountCount(), 0);
  EXPECT_EQ(user->GetLoggedIn(), 0);
  EXPECT_EQ(Service()->FindUserAcc("U2"), user);
}

TEST_F(MgrHV2LoginTest, APasswordPromptIsShownAgainAfterEachFailureUntilCancelled) {
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  transport_.answer = [] { return Answer(3, LoginData("U2", {}), "E03", "wrong password"); };
  std::vector<std::string> typed = {"", "bad-1", "bad-2"};
  size_t prompt = 0;
  int cancelled = 0;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes_.push_back(request.text);
      return IDOK;
    }
    auto* dialog = static_cast<CDialog*>(request.dialog);
    EXPECT_EQ(dialog->GetDlgItemText(IDC_PWD_UID_IDENTITY), "U2");
    if (prompt == typed.size()) {
      ++cancelled;
      return IDCANCEL;
    }
    dialog->SetDlgItemText(IDC_PWD_UID_PASSWORD, typed[prompt++]);
    ::SendMessage(dialog->GetSafeHwnd(), WM_COMMAND, IDOK, 0);
    // An empty password keeps the prompt open: the user then cancels it.
    if (dialog->IsModalRunning()) return IDCANCEL;
    return IDOK;
  });
  EXPECT_EQ(bridge_.LoginUIDWithPrompt("VESKA", "U2", "", TRUE, &parent_), 0);
  // The empty password ended the first prompt without a try.
  EXPECT_EQ(prompt, 1u);
  EXPECT_EQ(transport_.Count(TSRequestKind::Login), 1);
  EXPECT_TRUE(boxes_.empty());

  typed = {"bad-1", "bad-2"};
  prompt = 0;
  EXPECT_EQ(bridge_.LoginUIDWithPrompt("VESKA", "U2", "", TRUE, &parent_), 0);
  EXPECT_EQ(transport_.Count(TSRequestKind::Login), 3);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"wrong password(E03)", "wrong password(E03)"}));
  EXPECT_EQ(cancelled, 1);
  EXPECT_STREQ(transport_.LastLogin()->password, "bad-2");

  // A right password on the next prompt ends the loop with success.
  transport_.answer = [] { return Answer(0, LoginData("U2", {Account(1, "T2", "U2")})); };
  typed = {"good"};
  prompt = 0;
  cancelled = 0;
  EXPECT_EQ(bridge_.LoginUIDWithPrompt("VESKA", "U2", "", TRUE, &parent_), 1);
  EXPECT_EQ(cancelled, 0);
}

TEST_F(MgrHV2LoginTest, SwitchingTheIdentityPutsItsAccountsInTheServersObject) {
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  transport_.answer = [] { return Answer(0, LoginData("U2", {Account(1, "T2", "U2"), Account(2, "F2", "U2")})); };
  ASSERT_EQ(bridge_.LoginUIDWithPrompt("VESKA", "U2", "u2-pw", TRUE, &parent_), 1);
  EXPECT_EQ(bridge_.SwitchUID("VESKA", "U2"), 1);
  EXPECT_EQ(Service()->GetUID(), "U2");
  EXPECT_EQ(ObjectAccounts(), 2);
  EXPECT_EQ(msg_.GetSubscribedUID("VESKA"), "U2");
  EXPECT_EQ(KVSGetTradeServiceState("VESKA").accounts.size(), 2u);
  EXPECT_EQ(bridge_.SwitchUID("NONE", "U2"), 0);
}

TEST_F(MgrHV2LoginTest, TheServerMenuOffersConnectAndDisconnectOfEachServerWithAnObject) {
  CMenu menu;
  ASSERT_TRUE(menu.CreateMenu());
  EXPECT_TRUE(bridge_.BuildServerMenu(&menu));
  ASSERT_EQ(menu.GetMenuItemCount(), 1);
  EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), "Veska Securities");
  CMenu* popup = menu.GetSubMenu(0);
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->GetMenuItemID(0), 1950u);
  EXPECT_EQ(popup->GetMenuItemID(1), 1975u);
  EXPECT_EQ(popup->GetMenuString(0, MF_BYPOSITION), LoadString(IDS_HV_MENU_CONNECT));
  EXPECT_EQ(bridge_.GetServer(0)->disconnectCmdId, 1975);
}

// ---- Certificates -------------------------------------------------------------------------------------------

TEST_F(MgrHV2LoginTest, CertificateSetUpAnswers1AndShowsNothingAndTheResetKeepsTheRecords) {
  TSLoginResultData data = LoginData("U1", {Account(1, "T1", "U1"), Account(1, "T2", "U1")});
  HVP_CAINFO ca;
  std::memset(&ca, 0, sizeof ca);
  ca.type = 1;
  std::strcpy(ca.plugin, "NoSuchPlugin");
  data.caInfos.push_back(ca);
  transport_.answer = [data] { return Answer(0, data); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  boxes_.clear();
  EXPECT_EQ(bridge_.SetupCA(0), 1);
  EXPECT_TRUE(boxes_.empty());
  bridge_.ResetCA(0);  // a plug-in that cannot be loaded is skipped
  HVP_CAINFO kept;
  EXPECT_TRUE(Object()->GetCAInfo(1, "U1", &kept));
  EXPECT_STREQ(kept.plugin, "NoSuchPlugin");
  EXPECT_EQ(bridge_.SetupCA(5), 1);  // no server of that index: nothing to set up
}

// ---- The server's worker --------------------------------------------------------------------------------------

TEST_F(MgrHV2LoginTest, TheWorkerRequestsTheDatesOnADateChangeAndAStopCancelsItsPendingRequest) {
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  CTradeSvcKvc2* server = bridge_.GetServer(0);
  ASSERT_TRUE(server->IsWorkerRunning());

  // A date change: the worker asks for the dates and takes the answer in.
  transport_.SetTDateAnswer([] {
    TSTDateResultData data;
    data.tdates.push_back({0, TDate(0, 20260106)});
    return CTSResult::Create(0, "", "", data);
  });
  EXPECT_TRUE(bridge_.SignalDateChange(""));
  ASSERT_TRUE(PumpMessagesUntil([&] {
    HVP_TDATEINFO record;
    return server->GetTDateRecord(0, 0, &record) && record.date == 20260106;
  }, 5000));
  EXPECT_FALSE(bridge_.SignalDateChange("NONE"));
  EXPECT_FALSE(bridge_.SignalServers("NONE", 3));
  EXPECT_TRUE(bridge_.SignalServers("", 3));
  EXPECT_EQ(server->GetAction(), 3);
  EXPECT_FALSE(bridge_.RefreshHoldings(4, 1));

  // The next request stays unanswered; the stop cancels it and the worker ends at once.
  transport_.SetTDateAnswer(nullptr);
  int cancelsBefore = transport_.cancels.load();
  int requestsBefore = transport_.Count(TSRequestKind::TDate);
  EXPECT_TRUE(bridge_.SignalDateChange("VESKA"));
  ASSERT_TRUE(PumpMessagesUntil([&] { return transport_.Count(TSRequestKind::TDate) > requestsBefore; }, 5000));
  auto started = std::chrono::steady_clock::now();
  EXPECT_TRUE(server->StopThread());
  auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started);
  EXPECT_LT(took.count(), 1000);
  EXPECT_FALSE(server->IsWorkerRunning());
  EXPECT_EQ(transport_.cancels.load(), cancelsBefore + 1);
}

TEST_F(MgrHV2LoginTest, WithAnotherTradeBarTypeTheAccountsAreRegisteredButNoWorkerRuns) {
  TempFolder data;
  data.Write(CDealMgr::kSettingFile, "<TradeSetting TradeBarType='1'/>");
  ASSERT_TRUE(StartDealMgr()->LoadSetting(data.Path()));
  transport_.answer = [] { return Answer(0, LoginData("U1", {Account(1, "T1", "U1")})); };
  GetUserSettings().TradeLogin().testAccount = FALSE;
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1);
  EXPECT_EQ(KVSGetTradeServiceState("VESKA").accounts.size(), 1u);
  EXPECT_FALSE(bridge_.GetServer(0)->IsWorkerRunning());
  StopDealMgr();
}

}  // namespace
