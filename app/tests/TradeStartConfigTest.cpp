// The start-up step of a trade edition: the configuration dialog's answer decides whether the start goes on,
// and the trade library then takes the first service of the trade server list as its active one.

#include <gtest/gtest.h>

#include <string>

#include "app/AppServiceHost.h"
#include "app/TradeStartConfig.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "services/tests/TradeLoginTestSupport.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr int kNoRunner = -1;

TEST(TradeStartConfigTest, TheDialogsAnswerDecidesAndTheFirstListedServiceBecomesActive) {
  struct Case {
    const char* name;
    int answer;    // the dialog's answer; kNoRunner: no dialog registered
    bool servers;  // the trade server list has entries
    BOOL started;
    const char* active;
  };
  const Case cases[] = {
      {"no dialog registered", kNoRunner, true, TRUE, "SIMB"},
      {"confirmed", IDYES, true, TRUE, "SIMB"},
      {"declined", IDNO, true, FALSE, ""},
      {"closed", IDCANCEL, true, FALSE, ""},
      {"confirmed without a trade service", IDYES, false, FALSE, ""},
  };
  for (const Case& c : cases) {
    TempFolder dir;
    StartTradeLoginTest(dir.Path());
    if (HasFatalFailure()) return;
    dir.Write(HVP_SERVER_FILE, c.servers ? "<TradeServers><Server TSID=\"SIMB\" Name=\"one\" Server=\"127.0.0.1:1\" "
                                           "Path=\"trade\"/><Server TSID=\"SECOND\" Name=\"two\" "
                                           "Server=\"127.0.0.1:2\" Path=\"trade\"/></TradeServers>"
                                         : "<TradeServers/>");
    ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
    ASSERT_TRUE(HVPInit(nullptr, "trade", 1)) << c.name;
    StopDealMgr();
    CWnd owner;
    CWnd* askedOver = nullptr;
    if (c.answer == kNoRunner) {
      CAppServiceHost::SetTradeConfigUpdateRunner(nullptr);
    } else {
      CAppServiceHost::SetTradeConfigUpdateRunner([&](CWnd* over) {
        askedOver = over;
        return c.answer;
      });
    }
    EXPECT_EQ(RunTradeStartConfig(&owner, nullptr), c.started) << c.name;
    if (c.answer != kNoRunner) {
      EXPECT_EQ(askedOver, &owner) << c.name;
    }
    std::string active = DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
    EXPECT_EQ(active, c.active) << c.name;
    if (c.servers) {
      EXPECT_EQ(CDealMgr::Index2TSID(1), "SECOND") << c.name;
      EXPECT_EQ(CDealMgr::Index2TSID(2), "") << c.name;
    }
    CAppServiceHost::SetTradeConfigUpdateRunner(nullptr);
    StopDealMgr();
    EndTradeLoginTest();
  }
}

}  // namespace
