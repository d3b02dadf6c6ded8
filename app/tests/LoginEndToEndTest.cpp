// The whole road of a login in one run: the program's managers start, the demo user logs in through the login
// dialog (driven by control ids on the offscreen platform), the data service connects and syncs the user's
// exchanges, a subscribed symbol's quotes reach a registered window, the user logs out and everything shuts
// down in order. The login service reads the demo installation's own account file and stored login.
// The trade login the same way in both editions: the demo's trade user logs in to the broker the program starts
// inside itself (https on loopback) through the trade login dialog, and the disconnect's logout reaches it.

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "platform/core/tests/TempDir.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "services/MgrHq.h"
#include "services/MgrKvs.h"
#include "services/ServiceConstants.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"
#include "app/AppConstants.h"
#include "app/tests/DemoLoginSupport.h"
#include "controls/tests/WindowPicture.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "ext/ui/HtmlMessageWnd.h"
#include "frame/RefreshSysFirstDlg.h"
#include "services/LoginAlertDlg.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"
#include "services/TradeConfigUpdateDlg.h"
#include "services/TradeLogoCtrl.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"
#include "sim/broker/SimBroker.h"

namespace {

// A pane in miniature: registered with the stock manager, it records the symbols of the quote notifications.
class QuoteWindow : public CWnd {
 public:
  std::set<std::string> quoted;
  int loginStates = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HQ_DATA_NOTIFY && wParam == HQS_Quote && lParam != 0) {
      quoted.insert(reinterpret_cast<const char*>(lParam));
      return 0;
    }
    if (message == WM_KVS_NOTIFY) {
      ++loginStates;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(LoginEndToEndTest, DemoUserLogsInReceivesQuotesAndLogsOut) {
  TempDir dir;
  std::string password;
  PrepareDemoLogin(dir.path() + "/reg", password);
  if (HasFatalFailure()) return;

  std::vector<std::string> boxes;
  bool dialogSeen = false;
  ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return IDOK;
    }
    auto* dlg = dynamic_cast<CLoginDlg*>(request.dialog);
    if (dlg == nullptr) return IDCANCEL;
    dialogSeen = true;
    SubmitDemoLogin(dlg, password);
    return IDCANCEL;
  });

  // Start: the managers' first phase on the service thread, the frame manager and every second phase.
  StartDemoManagers();
  if (HasFatalFailure()) return;
  CFrameMgr frameMgr;
  ASSERT_TRUE(frameMgr.Init(0));
  ASSERT_NE(g_pStockMgr, nullptr);
  CMgrKvs* kvs = KvcMgr().GetMgrKvs();
  CMgrHq* hq = KvcMgr().GetMgrHq();
  QuoteWindow pane;
  ASSERT_TRUE(pane.CreateHidden("TestQuotePane"));
  ASSERT_TRUE(g_pStockMgr->AddNotifyWnd(pane.GetSafeHwnd()));

  // Log in through the dialog.
  ASSERT_TRUE(kvs->Connect(TRUE, 0));
  EXPECT_TRUE(dialogSeen);
  EXPECT_TRUE(KVSIsLogin());
  EXPECT_EQ(GetServiceConnState(), kConnLoggedIn);
  EXPECT_EQ(GetUserSettings().LoginName(), "demo");
  EXPECT_GT(pane.loginStates, 0);  // the stock manager passed the login state on

  // The data service connects: state 3 and the user's push exchanges added.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(100);
        return hq->GetConnState() == kConnConnected;
      },
      20000));
  EXPECT_TRUE(HQTestIsRTConnected());
  EXPECT_FALSE(HQTestExchanges().empty());

  // Quotes of a subscribed symbol reach the registered window.
  ASSERT_NE(HQAddQuote("2330.TW", HQ_SUB_QUOTE, 0), 0);
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        HQTestAdvance(500);
        return pane.quoted.count("2330.TW") != 0;
      },
      20000));

  // Log out: the login service and both data connections.
  ASSERT_TRUE(Disconnect(1));
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_FALSE(KVSIsLogin());
  EXPECT_EQ(GetServiceConnState(), 0);
  EXPECT_EQ(hq->GetConnState(), kConnDisconnected);
  EXPECT_FALSE(HQTestIsRTConnected());

  // Shut down in order: the frame manager's end stops every manager; the stock manager goes with it.
  g_pStockMgr->RemoveNotifyWnd(pane.GetSafeHwnd());
  pane.DestroyWindow();
  frameMgr.DestroyWindow();
  EXPECT_TRUE(kvs->IsTerminated());
  EXPECT_TRUE(hq->IsTerminated());
  EXPECT_EQ(KVSApCount(""), 0);  // the program is no longer registered with the login service
  EXPECT_EQ(g_pStockMgr, nullptr);

  SetModalResponder(previous);
  EndDemoLogin();
}

// ---- The trade login ------------------------------------------------------------------------------------

constexpr const char* kDemoTSID = "VELTSIM";

int ObjectAccounts(CMgrHV2* bridge) {
  ITSObject* object = bridge->GetServerTSObject(0);
  return object != nullptr ? object->GetAccountCount() : 0;
}

// Both editions: the trade user of the demo settings logs in through the trade login dialog, which the settings
// filled; the server reaches state 2 with its accounts and trading dates everywhere the program keeps them; the
// disconnect's logout reaches the broker and clears them all. A trade edition starts with its configuration
// dialog, connects through the connection switch and takes the trade identity at the login service; another
// edition connects the server through its menu command alone.
void RunDemoTradeLogin(bool tradeEdition) {
  TempDir dir;
  std::string password;
  PrepareDemoLogin(dir.path() + "/reg", password);
  if (::testing::Test::HasFatalFailure()) return;
  PrepareDemoTrade(dir.path());
  const std::string settings = std::string(VK_BINARY_DIR) + "/dist/" + HVP_DEMO_SETTINGS_FILE;
  const std::string demoId = GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "LoginID", "", settings);
  ASSERT_FALSE(demoId.empty());

  CFrameMgr frameMgr;
  std::vector<std::string> boxes;
  int configResult = -1;
  int loginDialogs = 0;
  int alertDialogs = 0;
  std::string typedId;
  bool logoShown = false;
  std::string noticeShown;
  ModalResponder previous = SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes.push_back(request.text);
      return (request.type & MB_YESNO) == MB_YESNO ? IDYES : IDOK;
    }
    if (auto* config = dynamic_cast<CTradeConfigUpdateDlg*>(request.dialog)) {
      EXPECT_TRUE(PumpMessagesUntil([&] { return !config->IsModalRunning(); }, kDemoWaitMs));
      configResult = config->GetEndResult();
      return configResult;
    }
    if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog)) {
      ++loginDialogs;
      // The demo settings filled the dialog; the broker's logo came from the server's plug-in.
      typedId = login->GetDlgItemText(CLoginBLTTradeDlg::kLoginIdEditId);
      logoShown = login->GetLogo() != nullptr && login->GetLogo()->PictureWidth() > 0;
      // The broker's login notice of the server's configuration loads before the dialog is pictured.
      CHtmlMessageWnd* notice = login->GetNotice();
      EXPECT_NE(notice, nullptr);
      if (notice != nullptr) {
        bool loaded = false;
        notice->SetLoadHandler([&loaded](BOOL ok) { loaded = ok != FALSE; });
        EXPECT_TRUE(PumpMessagesUntil([&] { return loaded; }, kDemoWaitMs));
        noticeShown = notice->GetShownHtml();
        PumpMessagesUntil([] { return false; }, 300);  // the page paints
      }
      WindowPicture picture(login);
      EXPECT_TRUE(picture.ok);
      const std::string png = (std::filesystem::current_path() /
                               (tradeEdition ? "trade-login-dialog.png" : "trade-login-dialog-quote-edition.png"))
                                  .string();
      EXPECT_TRUE(picture.bitmap.SaveToFile(png));
      EXPECT_GT(std::filesystem::file_size(png), 0u);
    }
    if (dynamic_cast<LoginAlertDlg*>(request.dialog) != nullptr) ++alertDialogs;
    // Sent as the demo filled it, the first refresh run, the alert confirmed: as in every demo login.
    return AnswerDemoTradeDialogs(request);
  });

  StartDemoManagers(tradeEdition ? TradeEditionVersionModule() : QuoteEditionVersionModule());
  if (::testing::Test::HasFatalFailure()) return;
  ASSERT_EQ(IsTradeEdition(), tradeEdition);
  ASSERT_TRUE(frameMgr.Init(0));
  ASSERT_TRUE(theApp.KvcInitPos(&frameMgr));
  // A trade edition's start sets every trade server up in its configuration dialog, which ends with 6.
  EXPECT_EQ(configResult, tradeEdition ? 6 : -1);
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  ASSERT_NE(bridge, nullptr);
  ASSERT_EQ(bridge->GetTSID(0), kDemoTSID);
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);

  // The login: the connection switch of a trade edition, the server's menu command elsewhere.
  if (tradeEdition) {
    // The login service is reached by the address a user types when the installation lists none.
    CMgrKvs* kvs = KvcMgr().GetMgrKvs();
    if (kvs->GetServerCount() == 0) {
      kvs->SetSelectedIndex(-1);
      kvs->SetTypedAddress("127.0.0.1");
    }
    frameMgr.SendMessage(WM_COMMAND, ID_CMD_CONNECT, 0);
  } else {
    frameMgr.SendMessage(WM_COMMAND, ID_CMD_TRADE_CONNECT_FIRST, 0);
  }
  EXPECT_EQ(loginDialogs, 1);
  EXPECT_EQ(typedId, demoId);
  EXPECT_TRUE(logoShown);
  EXPECT_NE(noticeShown.find("模擬券商"), std::string::npos) << noticeShown;
  EXPECT_EQ(alertDialogs, 1);
  EXPECT_TRUE(boxes.empty()) << boxes.front();

  const std::string uid = bridge->TradeUID(0);
  EXPECT_EQ(uid, GetPrivateProfileStringA(HVP_DEMO_SETTINGS_SECTION, "UID", "", settings));
  EXPECT_EQ(bridge->TradeConnState(0), HVP_STATE_CONNECTED);
  EXPECT_EQ(ObjectAccounts(bridge), 2);
  CTradeSvcAccount* service = g_pTradeSvcAccounts->Find(kDemoTSID);
  ASSERT_NE(service, nullptr);
  ASSERT_NE(service->FindUserAcc(uid), nullptr);
  EXPECT_EQ(service->FindUserAcc(uid)->GetAccountCount(), 2);
  ASSERT_NE(bridge->GetLoginAccount(0), nullptr);
  KVSTradeServiceState state = KVSGetTradeServiceState(kDemoTSID);
  EXPECT_EQ(state.status, KVS_TS_STATUS_LOGGED_IN);
  EXPECT_EQ(state.accounts.size(), 2u);
  EXPECT_FALSE(state.tdates.empty());  // the trading dates
  // A trade edition's login service took the trade identity; another edition's was not asked.
  EXPECT_EQ(KVSIsLogin() != FALSE, tradeEdition);
  if (tradeEdition) {
    EXPECT_EQ(GetUserSettings().LoginName(), uid);
    EXPECT_EQ(GetServiceConnState(), HVP_STATE_CONNECTED);
  }
  EXPECT_EQ(broker->LoginDesk().LoggedIn(), std::vector<std::string>{demoId});
  // The holdings of each account reach the login service once their markets are due.
  for (int market : {HVP_MARKET_STOCK, HVP_MARKET_FUTURES}) ASSERT_TRUE(bridge->RefreshHoldings(0, market));
  const std::set<std::pair<std::string, int>> heldAccounts = {{"9801234", HVP_MARKET_STOCK},
                                                              {"F000123", HVP_MARKET_FUTURES}};
  std::set<std::pair<std::string, int>> held;
  PumpMessagesUntil(
      [&] {
        held.clear();
        for (const auto& entry : KVSGetTradeServiceState(kDemoTSID).holdings) held.insert(entry.first);
        return held == heldAccounts;
      },
      kDemoWaitMs);
  EXPECT_EQ(held, heldAccounts);

  // The disconnect: its question answered yes, the broker records the logout and everything is cleared.
  frameMgr.SendMessage(WM_COMMAND, tradeEdition ? ID_CMD_DISCONNECT : ID_CMD_TRADE_DISCONNECT_FIRST, 0);
  EXPECT_EQ(boxes.size(), 1u);
  EXPECT_EQ(bridge->TradeConnState(0), HVP_STATE_DISCONNECTED);
  EXPECT_EQ(ObjectAccounts(bridge), 0);
  EXPECT_EQ(g_pTradeSvcAccounts->GetUserCount(kDemoTSID), 0);
  EXPECT_EQ(bridge->GetLoginAccount(0), nullptr);
  EXPECT_TRUE(KVSGetTradeServiceState(kDemoTSID).accounts.empty());
  EXPECT_FALSE(KVSIsLogin());
  ASSERT_TRUE(HVTestWaitChannelIdle(10000));
  std::vector<CSimLoginDesk::Logout> logouts = broker->LoginDesk().Logouts();
  ASSERT_EQ(logouts.size(), 1u);
  EXPECT_EQ(logouts[0].loginId, demoId);

  frameMgr.DestroyWindow();
  SetModalResponder(previous);
  EndDemoTrade();
  EndDemoLogin();
}

TEST(LoginEndToEndTest, ATradeEditionLogsInThroughTheTradeLoginDialogAndTheLoginServiceTakesTheTradeIdentity) {
  RunDemoTradeLogin(true);
}

TEST(LoginEndToEndTest, AnotherEditionConnectsTheTradeServerThroughItsMenuCommand) { RunDemoTradeLogin(false); }

}  // namespace
