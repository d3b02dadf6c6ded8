// What the start-up path links into the main frames for their trade panes: after orders were sent, the login
// service's automatic-trade flag is read and kept as the user's "AutoTrade" setting.
#include <gtest/gtest.h>

#include <string>

#include "app/TradeViewLink.h"
#include "config/SettingsValues.h"
#include "config/UserSettings.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/MainFrameServices.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace {

class TradeViewLinkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVSTestReset();
    SetRegistryFolder(std::string(dir_.Path()) + "/Config");
    CRegConfig::SetProgramKey("Maker", "Product", "APP");
    LinkTradeView(services_);
  }
  void TearDown() override {
    GetUserSettings().SetLoginInfoInt(kUserInfoAutoTrade, 0);
    KVSTestReset();
    SetRegistryFolder("");
  }
  static std::string Stored() { return CSettingsValues("Settings").ReadRaw("AutoTrade").value_or("<missing>"); }

  TempFolder dir_;
  MainFrameServices services_;
};

}  // namespace

TEST_F(TradeViewLinkTest, TheAutomaticTradeFlagOfTheLoginServiceIsKeptAsTheUsersSetting) {
  ASSERT_TRUE(services_.trade.autoTradeInfo);
  ASSERT_TRUE(services_.trade.saveAutoTrade);
  const struct {
    const char* given;  // null: the login service has none
    int value;
  } kCases[] = {{nullptr, 0}, {"1", 1}, {"0", 0}, {"7", 7}};
  for (const auto& c : kCases) {
    if (c.given != nullptr) { ASSERT_TRUE(KVSSetUserInfo(kUserInfoAutoTrade, c.given, "")); }
    const int value = services_.trade.autoTradeInfo();
    EXPECT_EQ(value, c.value) << (c.given ? c.given : "none");
    services_.trade.saveAutoTrade(value);
    EXPECT_EQ(GetUserSettings().GetLoginInfoInt(kUserInfoAutoTrade), c.value);
    // Read back from the store, not from the settings object.
    GetUserSettings().SetLoginInfoInt(kUserInfoAutoTrade, -1);
    GetUserSettings().ExchangeAutoTrade(TRUE);
    EXPECT_EQ(GetUserSettings().GetLoginInfoInt(kUserInfoAutoTrade), c.value) << Stored();
  }
}
