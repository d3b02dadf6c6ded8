// The demo's trade-edition login, started through the program's own start-up, ends with quotes: the login
// service's login information for the trade identity reaches the user settings as after the quote login, the
// data service adds the exchanges it pushes, and a subscribed symbol's quotes reach a window registered with the
// stock manager. A trade identity the login service entitles to nothing is logged out as a quote user would be,
// and its trade server goes with it.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/KvcMgr.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsServiceFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/MgrHq.h"
#include "services/ServiceConstants.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"

namespace {

constexpr const char* kQuotedSymbol = "2330.TW";

// Records the symbols of the quote notifications the stock manager passes on.
class TradeQuoteWindow : public CWnd {
 public:
  std::set<std::string> quoted;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HQ_DATA_NOTIFY && wParam == HQS_Quote && lParam != 0) {
      quoted.insert(reinterpret_cast<const char*>(lParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The login service's account file in the demo installation's copy.
std::filesystem::path DemoServiceFile(const DemoProgram& program) {
  return program.Install() / "System" / CKvsServiceFile::kFileName;
}

TEST(TradeLoginQuotesTest, TheDemoTradeLoginTakesTheLoginServicesPushExchangesAndQuotesArrive) {
  DemoProgram program{"trade-login-quotes"};
  // The demo's trade identity is entitled as its quote user: the same exchanges pushed.
  CKvsServiceFile service;
  std::string error;
  ASSERT_TRUE(service.Load(DemoServiceFile(program).string(), &error)) << error;
  const KvsAccount* quoteUser = service.FindAccount("demo");
  ASSERT_NE(quoteUser, nullptr);
  ASSERT_EQ(quoteUser->info.count(KVS_INFO_DEF_EXCH_PUSH), 1u);
  const std::string pushed = quoteUser->info.at(KVS_INFO_DEF_EXCH_PUSH);
  std::vector<int> exchanges;
  std::istringstream tokens(pushed);
  for (std::string token; std::getline(tokens, token, ',');) exchanges.push_back(std::atoi(token.c_str()));
  ASSERT_FALSE(exchanges.empty());

  // The start's own trade login, the demo's dialogs answered as a user of the demo answers them.
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  TradeQuoteWindow pane;
  ASSERT_TRUE(pane.CreateHidden("TestTradeQuotePane"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(pane.GetSafeHwnd()));
  // The checks run in their own scope, so that a failed one still leaves the pane unregistered.
  [&] {
    ASSERT_EQ(KvcMgr().GetMgrHV2()->TradeConnState(0), HVP_STATE_CONNECTED);
    ASSERT_TRUE(KVSIsLogin());
    EXPECT_EQ(GetUserSettings().DefExchPush(), pushed);
    ASSERT_TRUE(WaitForDataService());
    EXPECT_EQ(HQTestExchanges(), exchanges);
    ASSERT_NE(HQAddQuote(kQuotedSymbol, HQ_SUB_QUOTE, 0), 0);
    EXPECT_TRUE(PumpMessagesUntil(
        [&] {
          HQTestAdvance(500);
          return pane.quoted.count(kQuotedSymbol) != 0;
        },
        kDemoWaitMs));
  }();
  g_pStockMgr->RemoveNotifyWnd(pane.GetSafeHwnd());
  pane.DestroyWindow();
}

// A trade identity entitled to no exchange whose further login text ends in "/" and one character is logged out
// by the login information's rule, as a quote user is: the trade login does not go on half done. The server is
// disconnected, the dialog idle with the reason in its status box, and the data service is not connected. The
// login service's account file of the installation's copy says so; the login dialog is answered by the test,
// which looks at it before it ends.
TEST(TradeLoginQuotesTest, ATradeIdentityWithoutExchangesIsLoggedOutAndItsServerDisconnected) {
  DemoProgram program{"trade-login-no-exchanges"};
  const std::string serviceFile = DemoServiceFile(program).string();
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file(serviceFile.c_str()));
  pugi::xml_node identity = doc.child("KvsService").child("TradeIdentity");
  ASSERT_TRUE(identity);
  for (pugi::xml_node info = identity.child("Info"); info;) {
    pugi::xml_node next = info.next_sibling("Info");
    const int item = info.attribute("Item").as_int(-1);
    if (item == KVS_INFO_EXCH) identity.remove_child(info);
    if (item == KVS_INFO_FURTHER) info.text().set("VK/T");
    info = next;
  }
  ASSERT_TRUE(doc.save_file(serviceFile.c_str()));

  std::string reason;
  std::string status;
  bool idle = false;
  int tradeState = -1;
  bool serviceLoggedIn = true;
  bool answered = false;
  ASSERT_TRUE(program.Start([&](const ModalRequest& request) {
    auto* dlg = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog);
    if (dlg == nullptr) return AnswerDemoStart(request);
    reason = LoadString(37026);  // the string table the start loaded
    dlg->GetDlgItemAs<CButton>(IDOK)->Click();
    PumpMessagesUntil(
        [&] { return dlg->GetDlgItemText(CLoginBLTTradeDlg::kStatusId).find(reason) != std::string::npos; },
        kDemoWaitMs);
    status = dlg->GetDlgItemText(CLoginBLTTradeDlg::kStatusId);
    idle = dlg->GetDlgItem(IDCANCEL)->IsWindowEnabled() != FALSE;
    tradeState = KvcMgr().GetMgrHV2()->TradeConnState(0);
    serviceLoggedIn = KVSIsLogin() != FALSE;
    answered = true;
    return dlg->IsModalRunning() ? IDCANCEL : dlg->GetEndResult();
  }));
  ASSERT_TRUE(PumpMessagesUntil([&] { return answered; }, kDemoWaitMs)) << "the start opens the trade login";
  ASSERT_FALSE(reason.empty());
  EXPECT_NE(status.find(reason), std::string::npos) << status;
  EXPECT_TRUE(idle);
  EXPECT_EQ(tradeState, HVP_STATE_DISCONNECTED);
  EXPECT_FALSE(serviceLoggedIn);
  EXPECT_NE(KvcMgr().GetMgrHq()->GetConnState(), kConnConnected);
  EXPECT_TRUE(HQTestExchanges().empty());
  // The broker was told of the logout.
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  ASSERT_NE(CDemoBroker::Get(), nullptr);
  EXPECT_EQ(CDemoBroker::Get()->LoginDesk().Logouts().size(), 1u);
}

}  // namespace
