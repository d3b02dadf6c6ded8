// The holdings of the logged-in accounts end to end: the server's worker asks the simulated broker over https
// on loopback through the trade-service plug-in and hands each account's held symbols to the login service; a
// stop while a holdings query is pending cancels it and ends the worker within that query.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include <httplib.h>

#include "config/UserSettings.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeTestSwitch.h"
#include "ext/trade/tests/TradePluginInstall.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "services/TradeLoginConstants.h"
#include "services/TradeSvcKvc2.h"
#include "services/tests/TestServiceHost.h"
#include "services/tests/TradeLoginTestSupport.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr const char* kTsid = "SIMB";
constexpr const char* kPassword = "Hold-Secret-739";
constexpr const char* kStockPage = "trade/eRtPosition.aspx";

class HoldingHandlerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartTradeLoginTest(dir_.Path());
    if (HasFatalFailure()) return;
    InstallTradePlugin(dir_.Path());
    SimLoginUser user;
    user.loginId = "A123456789";
    user.password = kPassword;
    user.uid = "A123456789";
    user.accounts = {{1, "9801234", "key1", "王小明", "", 0, 0, false, ""},
                     {1, "9805678", "key3", "王小明", "", 0, 0, false, ""},
                     {2, "F000123", "key2", "王小明", "", 0, 0, false, ""},
                     {3, "H000777", "key4", "王小明", "", 0, 0, false, ""}};
    sim_.LoginDesk().AddUser(user);
    ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    dir_.Write(HVP_SERVER_FILE, StrFormat("<TradeServers><Server TSID=\"%s\" Name=\"模擬券商\" "
                                          "Server=\"127.0.0.1:%d\" Path=\"trade\"><Value Name=\"Plugin\">tsVELT"
                                          "</Value><Value Name=\"CAFile\">%s</Value></Server></TradeServers>",
                                          kTsid, sim_.Port(), VK_TEST_CERT));
    CTradeLoginSettings& trade = GetUserSettings().TradeLogin();
    trade = CTradeLoginSettings();
    trade.method = kTradeMethodPID;
    trade.pid = "A123456789";
    trade.pidPwd = kPassword;
    ASSERT_TRUE(parent_.CreateHidden("TestFrameMgr"));
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    bridge_.SetHost(&host_);
    bridge_.SetMsgMgr(&msg_);
    ASSERT_TRUE(bridge_.InitPos(&parent_));
    SetModalResponder([](const ModalRequest&) { return IDOK; });
    ASSERT_EQ(bridge_.Connect(0, TRUE, TRUE), 1) << bridge_.GetLastError();
    server_ = bridge_.GetServer(0);
    ASSERT_NE(server_, nullptr);
    ASSERT_TRUE(server_->IsWorkerRunning());
  }
  void TearDown() override {
    sim_.ReleaseHeld();
    SetModalResponder(nullptr);
    bridge_.TermPre();
    parent_.DestroyWindow();
    sim_.Stop();
    EndTradeLoginTest();
  }

  // Books at the broker as its order pages take them (with the account's trade key, the login's session).
  void Book(const std::string& page, const std::string& form) {
    httplib::SSLClient client("127.0.0.1", sim_.Port());
    client.set_ca_cert_path(VK_TEST_CERT);
    client.enable_server_certificate_verification(true);
    auto res = client.Post(("/trade/" + page).c_str(), form, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
  }
  // The holdings the login service keeps for the accounts, once all of them arrived (at most 10 s).
  std::map<std::pair<std::string, int>, std::string> WaitHoldings(std::size_t count) {
    std::map<std::pair<std::string, int>, std::string> held;
    for (int i = 0; i < 1000; ++i) {
      held = KVSGetTradeServiceState(kTsid).holdings;
      if (held.size() >= count) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return held;
  }
  // Whether any file under the folder holds the text.
  bool AnyFileHolds(const std::string& text) {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_.Path())) {
      if (!entry.is_regular_file() || entry.path().extension() == ".so") continue;
      std::ifstream in(entry.path(), std::ios::binary);
      std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      if (data.find(text) != std::string::npos) return true;
    }
    return false;
  }

  TempFolder dir_;
  CSimBroker sim_{VK_TEST_TS_SECRETS};
  TestServiceHost host_;
  CWnd parent_;
  CMgrMsg msg_;
  CMgrHV2 bridge_;
  CTradeSvcKvc2* server_ = nullptr;
};

TEST_F(HoldingHandlerTest, AMarkedMarketHandsEachAccountsHeldSymbolsToTheLoginService) {
  EXPECT_EQ(server_->GetHoldingHandlerCount(), 4);
  Book("eOrder.aspx", "p0=9801234&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580&u1=key1");
  Book("eOrder.aspx", "p0=9801234&p1=0&p3=B&p4=1101&p5=1&p6=L&p7=50&u1=key1");
  sim_.MarketTrade("2330", 575, 2000);
  sim_.MarketTrade("1101", 49, 1000);
  // A long TXF and a spread whose second leg is TXF again: each contract is named once.
  Book("efOrder.aspx", "u0=F000123&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R&u1=key2");
  Book("efOrder.aspx", "u0=F000123&p1=0&p2=MXF&p3=B&p4=L&p5=17000&p6=1&p8=R&p9=TXF&p10=S&u1=key2");
  sim_.FutureTrade("TXF", 16990, 5);
  sim_.FutureTrade("MXF", 16990, 5);
  sim_.SetMarketPrice("00700", 300);
  Book("eHKOrder.aspx", "u0=H000777&p0=00700&p1=310&p2=100&p3=B&u1=key4");

  // The reports mark a market; the trade views hand its account type over as an action code.
  ASSERT_TRUE(bridge_.RefreshHoldings(0, HVP_MARKET_STOCK));
  ASSERT_TRUE(bridge_.RefreshHoldings(0, HVP_MARKET_HK));
  ASSERT_TRUE(bridge_.SignalServers(kTsid, HVP_MARKET_FUTURES));
  const std::map<std::pair<std::string, int>, std::string> expected = {
      {{"9801234", HVP_MARKET_STOCK}, "1101,2330"},
      {{"9805678", HVP_MARKET_STOCK}, ""},  // an account without holdings sends an empty text
      {{"F000123", HVP_MARKET_FUTURES}, "MXF,TXF"},
      {{"H000777", HVP_MARKET_HK}, "00700"},
  };
  EXPECT_EQ(WaitHoldings(expected.size()), expected);
  // Beside the symbols, what each securities holding holds and cost: the lots at the trades' prices, and the
  // broker's fee of 0.1425 % (at least 20).
  std::vector<KVSHeldPosition> positions;
  ASSERT_TRUE(KVSGetAccountPositions(kTsid, "9801234", HVP_MARKET_STOCK, &positions));
  EXPECT_EQ(positions, (std::vector<KVSHeldPosition>{{"1101", 1000, 0, 0, 49000 + 69}, {"2330", 2000, 0, 0, 1150000 + 1638}}));
  ASSERT_TRUE(KVSGetAccountPositions(kTsid, "9805678", HVP_MARKET_STOCK, &positions));
  EXPECT_TRUE(positions.empty());
  EXPECT_FALSE(KVSGetAccountPositions(kTsid, "F000123", HVP_MARKET_FUTURES, &positions))
      << "the futures answer carries no holding records";
  // Each account was asked about once, under its own id; the trade password went nowhere.
  EXPECT_EQ(sim_.RequestCount(kStockPage), 2);
  EXPECT_EQ(sim_.RequestCount("trade/efPosition.aspx"), 1);
  EXPECT_EQ(sim_.RequestCount("trade/eHKRtPosition.aspx"), 1);
  EXPECT_EQ(sim_.LastRequest("trade/eHKRtPosition.aspx").Field("u0"), "H000777");
  for (const CSimBroker::Recorded& posted : sim_.Requests()) {
    EXPECT_EQ(posted.body.find(kPassword), std::string::npos) << posted.page;
    EXPECT_EQ(posted.plainForm.find(kPassword), std::string::npos) << posted.page;
  }
  EXPECT_FALSE(AnyFileHolds(kPassword)) << "the password stands in the clear in a file";
}

TEST_F(HoldingHandlerTest, AStopDuringAPendingHoldingsQueryCancelsItAndEndsTheWorkerWithinThatQuery) {
  sim_.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
  ASSERT_TRUE(bridge_.RefreshHoldings(0, HVP_MARKET_STOCK));
  for (int i = 0; i < 1000 && sim_.HeldCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_EQ(sim_.HeldCount(), 1) << "the first stock account's query is pending";

  const auto start = std::chrono::steady_clock::now();
  EXPECT_TRUE(server_->StopThread());
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_LT(took, std::chrono::milliseconds(2000)) << "the worker waited for the broker instead of its stop";
  EXPECT_FALSE(server_->IsWorkerRunning());
  EXPECT_EQ(server_->GetHoldingHandlerCount(), 0);

  // The late answer changes nothing, and the second stock account was never asked about.
  sim_.ReleaseHeld();
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  EXPECT_TRUE(KVSGetTradeServiceState(kTsid).holdings.empty());
  EXPECT_EQ(sim_.RequestCount(kStockPage), 1);
}

}  // namespace
