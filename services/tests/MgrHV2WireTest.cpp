// The trade-server bridge's trade login end to end: the proxy's own https channel to the simulated broker on
// loopback, the server reaching state 2 with its accounts everywhere the program keeps them, the failures a
// login meets (each followed by a retry that succeeds), and the disconnect whose logout the broker records.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "config/Config.h"
#include "config/UserSettings.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/base/RequestTracker.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeSvcAccountVector.h"
#include "services/tests/TestServiceHost.h"
#include "services/tests/TradeLoginTestSupport.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

namespace {

class MgrHV2WireTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTradeLoginTest(dir_.Path());
    if (HasFatalFailure()) return;
    SimLoginUser user;
    user.loginId = "A123456789";
    user.password = "pw1";
    user.uid = "A123456789";
    user.tradeExtra = "MultiUID=2";
    user.accounts = {{1, "9801234", "key1", "王小明", "", 0, 500000, false, ""},
                     {2, "F000123", "key2", "王小明", "", 0, 0, false, ""}};
    sim_.LoginDesk().AddUser(user);
    ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    dir_.Write(HVP_SERVER_FILE, StrFormat("<TradeServers><Server TSID=\"SIMB\" Name=\"模擬券商\" "
                                          "Server=\"127.0.0.1:%d\" Path=\"trade\"><Value Name=\"CAFile\">%s</Value>"
                                          "</Server></TradeServers>",
                                          sim_.Port(), VK_TEST_CERT));
    CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
    trade = CTradeLoginSettings();
    trade.method = kTradeMethodPID;
    trade.pid = "A123456789";
    trade.pidPwd = "pw1";
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    bridge_.SetHost(&host_);
    bridge_.SetMsgMgr(&msg_);
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    SetModalResponder([this](const ModalRequest& request) {
      boxes_.push_back(request.text);
      return IDOK;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    bridge_.TermPre();
    parent_.DestroyWindow();
    sim_.Stop();
    EndTradeLoginTest();
  }

  int ObjectAccounts() {
    ITSObject* object = bridge_.GetServerTSObject(0);
    return object != nullptr ? object->GetAccountCount() : 0;
  }
  void ExpectLoggedIn() {
    EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_CONNECTED);
    EXPECT_EQ(bridge_.TradeUID(0), "A123456789");
    EXPECT_EQ(ObjectAccounts(), 2);
    CTradeSvcAccount* service = g_pTradeSvcAccounts->Find("SIMB");
    ASSERT_NE(service, nullptr);
    ASSERT_NE(service->FindUserAcc("A123456789"), nullptr);
    EXPECT_EQ(service->FindUserAcc("A123456789")->GetAccountCount(), 2);
    EXPECT_EQ(service->GetMultiUID(), 2);
    KVSTradeServiceState state = KVSGetTradeServiceState("SIMB");
    EXPECT_EQ(state.status, 1);
    EXPECT_EQ(state.accounts.size(), 2u);
  }

  TempFolder dir_;
  CSimBroker sim_{""};
  TestServiceHost host_;
  CWnd parent_;
  CMgrMsg msg_;
  CMgrHV2 bridge_;
  std::vector<std::string> boxes_;
};

TEST_F(MgrHV2WireTest, ALoginOverHttpsReachesState2AndTheDisconnectIsRecordedByTheBroker) {
  ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1) << bridge_.GetLastError();
  ExpectLoggedIn();
  EXPECT_EQ(sim_.LoginDesk().LoginCount(), 1);

  ASSERT_EQ(bridge_.Connect(0, FALSE, TRUE), 1);
  EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
  EXPECT_EQ(ObjectAccounts(), 0);
  EXPECT_EQ(g_pTradeSvcAccounts->GetUserCount("SIMB"), 0);
  EXPECT_TRUE(KVSGetTradeServiceState("SIMB").accounts.empty());
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  std::vector<CSimLoginDesk::Logout> logouts = sim_.LoginDesk().Logouts();
  ASSERT_EQ(logouts.size(), 1u);
  EXPECT_EQ(logouts[0].loginId, "A123456789");
  EXPECT_EQ(logouts[0].flag, 1);
}

TEST_F(MgrHV2WireTest, EachFailureLeavesNothingBehindAndARetrySucceeds) {
  enum class Kind { WrongPassword, BrokerStopped, NoAnswer, UserStop };
  struct Row {
    const char* name;
    Kind kind;
    std::string text;  // the last error; empty: only not empty
  };
  const Row rows[] = {
      {"wrong password", Kind::WrongPassword, ""},
      {"broker stopped", Kind::BrokerStopped, ""},
      {"no answer", Kind::NoAnswer, LoadString(IDS_HV_LOGIN_NO_ANSWER)},
      {"the user's stop", Kind::UserStop, LoadString(IDS_HV_LOGIN_STOPPED)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const int port = sim_.Port();
    CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
    trade.pidPwd = row.kind == Kind::WrongPassword ? "bad" : "pw1";
    if (row.kind == Kind::BrokerStopped) sim_.Stop();
    if (row.kind == Kind::NoAnswer || row.kind == Kind::UserStop)
      sim_.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
    if (row.kind == Kind::NoAnswer) CRequestTracker::SetTimeUnitMs(2);
    std::thread click;
    if (row.kind == Kind::UserStop) {
      click = std::thread([&] {
        for (int i = 0; i < 2000 && sim_.HeldCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        bridge_.AbortRequest(kWaitStopped);
      });
    }
    EXPECT_EQ(bridge_.Connect(0, TRUE, TRUE), 0);
    if (click.joinable()) click.join();
    CRequestTracker::SetTimeUnitMs(0);
    if (row.text.empty()) {
      EXPECT_FALSE(bridge_.GetLastError().empty());
    } else {
      EXPECT_EQ(bridge_.GetLastError(), row.text);
    }
    EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
    EXPECT_EQ(ObjectAccounts(), 0);
    EXPECT_EQ(g_pTradeSvcAccounts->GetUserCount("SIMB"), 0);
    // The remembered id and password stay as they were.
    EXPECT_EQ(trade.pid, "A123456789");
    if (row.kind == Kind::NoAnswer || row.kind == Kind::UserStop) {
      // The late answer reaches nobody.
      sim_.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, false);
      sim_.ReleaseHeld();
      EXPECT_TRUE(HVTestWaitChannelIdle(10000));
      EXPECT_EQ(ObjectAccounts(), 0);
      EXPECT_EQ(bridge_.TradeConnState(0), HVP_STATE_DISCONNECTED);
    }
    if (row.kind == Kind::BrokerStopped) { ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY, port)); }
    trade.pidPwd = "pw1";
    ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1) << bridge_.GetLastError();
    ExpectLoggedIn();
    ASSERT_EQ(bridge_.Connect(0, FALSE, TRUE), 1);
    ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  }
}

}  // namespace
