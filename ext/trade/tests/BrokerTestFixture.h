#pragma once
// The fixture of the tests that trade with the simulated broker over real https on loopback: the trade-service
// plug-in and its test-only secrets in the program folder, the broker started with its test certificate, one
// trade server entry naming both, and the deal manager with that server active.

#include <cstring>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <httplib.h>

#include "ext/trade/DealMgr.h"
#include "ext/trade/tests/TradePluginInstall.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/SimBroker.h"

// Posts to the broker on loopback as its pages take a form, over verified https (page under "trade/"): the
// answer's body.
inline std::string PostAtBroker(int port, const std::string& page, const std::string& form) {
  httplib::SSLClient client("127.0.0.1", port);
  client.set_ca_cert_path(VK_TEST_CERT);
  client.enable_server_certificate_verification(true);
  auto res = client.Post(("/trade/" + page).c_str(), form, "application/x-www-form-urlencoded");
  EXPECT_TRUE(res);
  if (!res) return std::string();
  EXPECT_EQ(res->status, 200);
  return res->body;
}

// Books at the broker as its order pages take them.
inline void BookAtBroker(int port, const std::string& page, const std::string& form) {
  PostAtBroker(port, page, form);
}

class BrokerTradeTest : public TradeTest {
 public:
  static constexpr const char* kBrokerTsid = "SIMO";

  void SetUp() override {
    TradeTest::SetUp();
    InstallTradePlugin(dir.Path());
    ASSERT_TRUE(sim.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    WriteServers(StrFormat("<TradeServers><Server TSID=\"%s\" Name=\"o\" Server=\"127.0.0.1:%d\" Path=\"trade\">"
                           "<Value Name=\"Plugin\">tsVELT</Value><Value Name=\"CAFile\">%s</Value>"
                           "<Value Name=\"ServiceType\">0x7</Value>%s</Server></TradeServers>",
                           kBrokerTsid, sim.Port(), VK_TEST_CERT, ExtraServerValues().c_str()));
    deal = StartDealMgr();
  }
  void TearDown() override {
    StopDealMgr();
    HVPFini();
    sim.Stop();
    TradeTest::TearDown();
  }

  // Further <Value> elements of the broker's entry in the server list.
  virtual std::string ExtraServerValues() const { return std::string(); }

  // The proxy started for window, the server made active, its accounts added and the server logged in.
  void LogIn(HWND window = nullptr) {
    Start(window);
    ASSERT_TRUE(deal->SetActService(0));
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    AddAccount(object, 1, "A001", "pw");
    AddAccount(object, 2, "F001", "fpw");
    ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
    object->Release();
  }
  void SetState(int state) {
    ITSObject* object = Object(kBrokerTsid);
    ASSERT_NE(object, nullptr);
    ASSERT_TRUE(object->SetState(state));
    object->Release();
  }
  void AddAccount(ITSObject* object, int kind, const char* id, const char* password) {
    sim.AddAccount(id, password);
    AccInfo account{};
    account.kind = kind;
    std::strcpy(account.tradeId, id);
    std::strcpy(account.password, password);
    ASSERT_TRUE(object->AddAccount(&account));
  }

  CSimBroker sim{VK_TEST_TS_SECRETS};
  CDealMgr* deal = nullptr;
};
